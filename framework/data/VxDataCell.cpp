/*
 * Passes reads and changes of one value on to the record, adding the cell's column, so the cell
 * holds no copy of the value. Except for the row lookup, these calls need a non-null record that
 * is still alive.
 */
#include "framework/data/VxDataCell.h"

#include "framework/data/VxRecord.h"

int CVxDataCell::GetRow() const {
    // Any negative row means not yet known. The row found is kept, so a cell that found row 3
    // still answers 3 after its record moves to 5, until SetRow(-1) makes it look again.
    if (m_nRow < 0) m_nRow = m_pRecord != nullptr ? m_pRecord->GetIndex() : 0;
    return m_nRow;
}

int CVxDataCell::GetType() const {
    return m_pRecord->GetColumnType(m_nColumn);
}
std::uint16_t CVxDataCell::GetStatusMask() const {
    return m_pRecord->GetStatusMask(m_nColumn);
}
bool CVxDataCell::IsOverUtilised() const {
    return m_pRecord->IsOverUtilised(m_nColumn);
}
std::int32_t CVxDataCell::GetInt() const {
    return m_pRecord->GetInt(m_nColumn);
}
float CVxDataCell::GetFloat() const {
    return m_pRecord->GetFloat(m_nColumn);
}
double CVxDataCell::GetDouble() const {
    return m_pRecord->GetDouble(m_nColumn);
}
std::string CVxDataCell::GetText() const {
    return m_pRecord->GetText(m_nColumn);
}
std::string CVxDataCell::Format(int formatFlags, int idBase) const {
    return m_pRecord->FormatValue(m_nColumn, formatFlags, idBase);
}

// Can be const because only the record changes, not the cell's pointer to it.
void CVxDataCell::ChangeInt(std::int32_t value, std::uint32_t flags,
                            CVxDataDestination* sender) const {
    m_pRecord->ChangeInt(value, flags, sender, m_nColumn);
}
void CVxDataCell::ChangeFloat(float value, std::uint32_t flags, CVxDataDestination* sender) const {
    m_pRecord->ChangeFloat(value, flags, sender, m_nColumn);
}
void CVxDataCell::ChangeDouble(double value, std::uint32_t flags,
                               CVxDataDestination* sender) const {
    m_pRecord->ChangeDouble(value, flags, sender, m_nColumn);
}
void CVxDataCell::ChangeString(const std::string& value, std::uint32_t flags,
                               CVxDataDestination* sender) const {
    m_pRecord->ChangeString(value, flags, sender, m_nColumn);
}
