// A handle of one value: record, column and row, passed with change notices. The row is found on
// first request (the record's index in its list, 0 outside lists). Two cells are the same cell
// when record and column agree.
#pragma once

#include <cstdint>
#include <string>

class CVxDataDestination;
class CVxRecord;

class CVxDataCell {
public:
    CVxDataCell(CVxRecord* record, int column, int row = -1)
        : m_pRecord(record), m_nColumn(column), m_nRow(row) {}

    CVxRecord* GetRecord() const { return m_pRecord; }
    int GetColumn() const { return m_nColumn; }
    int GetRow() const;
    // Sets the row; -1 makes the cell find it again from its record's place.
    void SetRow(int row) { m_nRow = row; }
    bool operator==(const CVxDataCell& o) const {
        return m_pRecord == o.m_pRecord && m_nColumn == o.m_nColumn;
    }

    int GetType() const;
    std::uint16_t GetStatusMask() const;
    bool IsOverUtilised() const;
    std::int32_t GetInt() const;
    float GetFloat() const;
    double GetDouble() const;
    std::string GetText() const;
    std::string Format(int formatFlags = 0, int idBase = 0) const;

    void ChangeInt(std::int32_t value, std::uint32_t flags, CVxDataDestination* sender) const;
    void ChangeFloat(float value, std::uint32_t flags, CVxDataDestination* sender) const;
    void ChangeDouble(double value, std::uint32_t flags, CVxDataDestination* sender) const;
    void ChangeString(const std::string& value, std::uint32_t flags,
                      CVxDataDestination* sender) const;

private:
    CVxRecord* m_pRecord;
    int m_nColumn;
    mutable int m_nRow;
};
