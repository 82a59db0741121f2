// The binding of one data-aware control to one cell of a spread info (a spreadsheet column at a
// row; row 0 for the controls of a form). It forwards typed reads and writes, installs the
// control's change receiver for the column, reports the column's status mask to the host, and
// after a commit sends the hints that make other views follow.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/data/VxSpreadInfo.h"
#include "platform/message.h"

class CVxControlSource : public CObject {
public:
    // `host`: the control's host (its explicit host, else its parent); it also becomes the spread
    // info's window when that has none.
    CVxControlSource(CVxSpreadInfo* info, int spreadColumn, int row, CVxMessageTarget* control,
                     CVxMessageTarget* host, bool installsDestination = true);
    ~CVxControlSource() override;
    CVxControlSource(const CVxControlSource&) = delete;
    CVxControlSource& operator=(const CVxControlSource&) = delete;

    // Installs the control's receiver when the cell needs one and none is installed, then tells
    // the host the column's status mask when the cell has a record. False without a main source.
    virtual bool Register();
    bool IsRegistered() const { return m_bRegistered; }

    CVxSpreadInfo* GetInfo() const { return m_pInfo; }
    int GetColumn() const { return m_nColumn; }
    int GetRow() const { return m_nRow; }
    CVxMessageTarget* GetControl() const { return m_pControl; }
    CVxMessageTarget* GetHost() const { return m_pHost; }

    // The cell's record and its column (null when the cell has none), and the main record's own
    // column that leads to it.
    CVxRecord* GetCellRecord(int& column) const;
    CVxRecord* GetMainSourceRecord(int& column) const;
    int GetCellType() const;
    std::string FormatCell() const { return m_pInfo->FormatCell(m_nColumn, m_nRow, 0, 0); }
    // Whether the cell is a result the document does not hold as calculated (its column's
    // status bits are not all valid): it formats as nothing, and the control says why.
    bool IsNotCalculated() const;

    bool GetBool(std::int32_t& v) const { return m_pInfo->GetBool(v, m_nColumn, m_nRow); }
    bool GetInt(std::int32_t& v) const { return m_pInfo->GetInt(v, m_nColumn, m_nRow); }
    bool GetFloat(float& v) const { return m_pInfo->GetFloat(v, m_nColumn, m_nRow); }
    bool GetDouble(double& v) const { return m_pInfo->GetDouble(v, m_nColumn, m_nRow); }
    bool GetText(std::string& v) const { return m_pInfo->GetText(v, m_nColumn, m_nRow); }
    bool IsOverUtilised(bool& v) const { return m_pInfo->IsOverUtilised(v, m_nColumn, m_nRow); }
    bool SetByte(std::uint8_t v, std::uint32_t flags, CVxDataDestination* sender) {
        return m_pInfo->SetByte(v, flags, sender, m_nColumn, m_nRow);
    }
    bool SetBool(std::int32_t v, std::uint32_t flags, CVxDataDestination* sender) {
        return m_pInfo->SetBool(v, flags, sender, m_nColumn, m_nRow);
    }
    bool SetInt(std::int32_t v, std::uint32_t flags, CVxDataDestination* sender) {
        return m_pInfo->SetInt(v, flags, sender, m_nColumn, m_nRow);
    }
    bool SetFloat(float v, std::uint32_t flags, CVxDataDestination* sender) {
        return m_pInfo->SetFloat(v, flags, sender, m_nColumn, m_nRow);
    }
    bool SetDouble(double v, std::uint32_t flags, CVxDataDestination* sender) {
        return m_pInfo->SetDouble(v, flags, sender, m_nColumn, m_nRow);
    }
    bool SetString(const std::string& v, std::uint32_t flags, CVxDataDestination* sender) {
        return m_pInfo->SetString(v, flags, sender, m_nColumn, m_nRow);
    }
    // The destination the control installed (the sender of its own writes), or null.
    CVxDataDestination* GetInstalledDestination() const { return m_pInstalled; }

    // After the control wrote a value: the refresh hint when the binding asks for it, then
    // WM_VX_VALUEWRITTEN, both with the control as hint object.
    bool NotifyAfterCommit();
    // WM_VX_COMMITTED (1, control) to the host.
    bool NotifyHostCommitted();
    // The common reaction of a control to WM_VX_DATACHANGED: nothing (0) while the host commits
    // all its controls; else `show` is called with true for a notice about the control's own
    // cell, with whether the cell still has a record for one about the main record's link, not
    // at all for other cells; then the host hears that a value was committed (1).
    LRESULT HandleDataChanged(const CVxDataCell& changed,
                              const std::function<void(bool hasRecord)>& show);

protected:
    CVxSpreadInfo* m_pInfo;
    int m_nColumn;
    int m_nRow;
    CVxMessageTarget* m_pControl;
    CVxMessageTarget* m_pHost;
    bool m_bRegistered = false;
    bool m_bInstalls;  // whether the control needs a receiver of its own (tree items do not)
    CVxDataDestination* m_pInstalled = nullptr;
};

// The binding of a project-tree item: the node hears of changes through its data-group node, so
// no window destination is installed.
class CVxTreeNodeSource : public CVxControlSource {
public:
    CVxTreeNodeSource(CVxSpreadInfo* info, int spreadColumn, int row, CVxMessageTarget* treeView,
                      CVxMessageTarget* host)
        : CVxControlSource(info, spreadColumn, row, treeView, host, false) {}
};
