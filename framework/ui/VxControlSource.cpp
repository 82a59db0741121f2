/*
 * Links one control to a cell of a spread info, given by column and row. Registration may install
 * a destination that leads the column's changes to the control and tells the host the cell's
 * state. After that, HandleDataChanged decides whether a changed cell concerns this control, and
 * the two notify methods report a commit to the document's views and to the host. Records are
 * looked up afresh on each call, not kept.
 */
#include "framework/ui/VxControlSource.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxWndDestination.h"

CVxControlSource::CVxControlSource(CVxSpreadInfo* info, int spreadColumn, int row,
                                   CVxMessageTarget* control, CVxMessageTarget* host,
                                   bool installsDestination)
    : m_pInfo(info),
      m_nColumn(spreadColumn),
      m_nRow(row),
      m_pControl(control),
      m_pHost(host),
      m_bInstalls(installsDestination) {
    // The first source to come sets the window; later ones leave it alone.
    if (m_pInfo->GetWindow() == nullptr) m_pInfo->SetWindow(host != nullptr ? host : control);
    Register();
}

CVxControlSource::~CVxControlSource() {
    // Only the receiver this source installed goes; the column stays mapped for the others.
    if (m_bRegistered && m_pInstalled != nullptr)
        m_pInfo->RemoveColumnDestination(m_nColumn, m_pInstalled);
}

// May be called again: without a main source it does nothing and returns false, and an installed
// destination is not installed twice. The host gets the cell's state even when the column could
// not be registered, provided the cell has a record.
bool CVxControlSource::Register() {
    if (m_pInfo->GetMainSource() == nullptr) return false;
    if (!m_pInfo->IsCellWithoutDestination(m_nColumn, m_nRow)) {
        if (m_bInstalls && m_pInstalled == nullptr) {
            auto destination = std::make_unique<CVxWndDestination>(m_pControl, m_nColumn);
            // The info takes ownership; the raw pointer is kept only so that the destructor can
            // name which destination to remove.
            m_pInstalled = destination.get();
            m_pInfo->SetColumnDestination(m_nColumn, std::move(destination));
        }
        m_bRegistered = true;
    }
    int column = -1;
    CVxRecord* record = GetCellRecord(column);
    if (record == nullptr || m_pHost == nullptr) return m_bRegistered;
    m_pHost->OnMessage(WM_VX_CELLSTATE, record->GetStatusMask(column), 0);
    return m_bRegistered;
}

CVxRecord* CVxControlSource::GetCellRecord(int& column) const {
    return m_pInfo->GetCellRecord(m_nColumn, m_nRow, column);
}

// True when the cell has a record with a nonzero status mask but its column is not available; a
// cell without a record gives false.
bool CVxControlSource::IsNotCalculated() const {
    int column = -1;
    CVxRecord* record = GetCellRecord(column);
    return record != nullptr && record->GetStatusMask(column) != 0 &&
           !record->IsColumnAvailable(column);
}

// The column is -1 when the spread column is not mapped, so check it along with the record.
CVxRecord* CVxControlSource::GetMainSourceRecord(int& column) const {
    const CVxSpreadInfoColData* d = m_pInfo->FindColumn(m_nColumn);
    column = d != nullptr ? d->m_nMainColumn : -1;
    return m_pInfo->GetMainRecord(m_nColumn, m_nRow);
}

int CVxControlSource::GetCellType() const {
    int column = -1;
    CVxRecord* record = GetCellRecord(column);
    return record != nullptr ? record->GetColumnType(column) : -1;
}

// The refresh goes out before the written message, and its flag is then cleared so that one
// request gives one refresh. Without a document there is nobody to tell, which still counts as
// success.
bool CVxControlSource::NotifyAfterCommit() {
    CPxtDocument* doc = m_pInfo->GetDocument();
    if (doc == nullptr) return true;
    if (m_pInfo->GetRefreshFlag()) {
        doc->UpdateAllViews(nullptr, WM_VX_REFRESH, m_pControl);
        m_pInfo->SetRefreshFlag(false);
    }
    doc->UpdateAllViews(nullptr, WM_VX_VALUEWRITTEN, m_pControl);
    return true;
}

bool CVxControlSource::NotifyHostCommitted() {
    if (m_pHost != nullptr) m_pHost->OnMessage(WM_VX_COMMITTED, 1, SenderArg::Pack(m_pControl));
    return true;
}

// While the host is busy the change is dropped: nothing is shown and 0 is returned. Otherwise the
// host is notified and 1 returned, even when the changed cell is neither this control's own nor
// its main source's.
LRESULT CVxControlSource::HandleDataChanged(const CVxDataCell& changed,
                                            const std::function<void(bool hasRecord)>& show) {
    if (m_pHost != nullptr && m_pHost->OnMessage(WM_VX_ISBUSY, 0, 0) != 0) return 0;
    int column = -1;
    CVxRecord* own = GetCellRecord(column);
    int mainColumn = -1;
    CVxRecord* main = GetMainSourceRecord(mainColumn);
    if (own != nullptr && changed.GetRecord() == own && changed.GetColumn() == column) {
        show(true);
    } else if (main != nullptr && changed.GetRecord() == main &&
               changed.GetColumn() == mainColumn) {
        // After a change in the main source the cell's record is looked up again, as it may now be
        // another or none; show then gets false.
        int again = -1;
        show(GetCellRecord(again) != nullptr);
    }
    NotifyHostCommitted();
    return 1;
}
