/*
 * Shows the beam's nodes as rows of a support grid, decides which cells are open, and edits the
 * list from it. SetRootSource has to come first: it makes the node list the main source that the
 * row lookups, locks and inserts read. NodeAt turns a row outside the list into null, and the
 * type, name and link methods rely on that. Inserting from the grid moves support data between the
 * new and the active node, and links to column geometries are set by name.
 */
#include "statics/KnuteOpplVKBInfo.h"

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteVxElem.h"
#include "statics/RecordBindingInfo.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StaticsRun.h"

namespace {

constexpr std::uint32_t kExchangeFlags = VXC_VALIDATE | VXC_AFTER;
constexpr std::uint32_t kAssignFlags = 0x83800;

using SupportData = CKnuteOpplKBElem::SupportData;

SupportData ReadSupport(CVxRecord* node) {
    auto* n = DynamicDowncast<CKnuteOpplKBElem>(node);
    return n != nullptr ? n->GetSupportData() : SupportData{};
}

void WriteSupport(CVxRecord* node, const SupportData& data) {
    if (auto* n = DynamicDowncast<CKnuteOpplKBElem>(node))
        n->ChangeSupportData(data, kExchangeFlags);
}

}  // namespace

void CKnuteOpplVKBInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(RunListOf(source, kListNodes));
    // A second root only rebinds the node list; the mapping, with the column geometry list taken
    // from the first root, stays.
    if (GetMappedColumnCount() != 0) return;
    CVxRecordList* columns = RunListOf(source, kListColumnGeometries);
    MapColumn(0, KNUTE_X);
    MapColumn(1, KNOPP_TYPE);
    MapColumn(2, KNOPP_BELOW, VX_LIST_INDEX, columns);
    MapColumn(3, KNOPP_ABOVE, VX_LIST_INDEX, columns);
    MapColumn(4, KNOPP_WIDTH);
    MapColumn(5, KNOPP_OFFSET);
    MapColumn(6, KNOPP_MEMBER);
    MapColumn(7, KNOPP_BELOW);
    MapColumn(8, KNOPP_ABOVE);
}

CVxRecord* CKnuteOpplVKBInfo::NodeAt(int row) const {
    CVxDataSource* nodes = GetMainSource();
    return nodes != nullptr && row >= 0 && row < nodes->GetCount() ? nodes->GetAt(row) : nullptr;
}

int CKnuteOpplVKBInfo::GetSupportType(int row) const {
    CVxRecord* node = NodeAt(row);
    return node != nullptr ? node->GetInt(KNOPP_TYPE) : -1;
}

bool CKnuteOpplVKBInfo::IsCellLocked(int spreadColumn, int row) {
    const int count = GetMainSource() != nullptr ? GetMainSource()->GetCount() : 0;
    const bool end = row == 0 || row == count - 1;
    // Indexed by grid column, so the order must follow MapColumn above; the range test below keeps
    // the index within 2 to 5.
    static constexpr int kNodeColumns[] = {KNUTE_X,     KNOPP_TYPE,  KNOPP_BELOW,
                                           KNOPP_ABOVE, KNOPP_WIDTH, KNOPP_OFFSET};
    if (spreadColumn == 0) return true;
    if (spreadColumn < 2 || spreadColumn > 5) return false;
    return CKnuteOpplKBElem::IsSupportFieldLocked(kNodeColumns[spreadColumn], GetSupportType(row),
                                                  end);
}

bool CKnuteOpplVKBInfo::CanRemoveAt(int index) const {
    // With 4 nodes the indices 0 to 2 can be removed and 3 cannot; an empty or unbound list allows
    // none, as count - 1 is then -1.
    const int count = GetMainSource() != nullptr ? GetMainSource()->GetCount() : 0;
    return index >= 0 && index < count - 1;
}

bool CKnuteOpplVKBInfo::FromGrid(const CVxDataDestination* sender) const {
    return sender != nullptr && GetWindow() != nullptr && sender->GetTarget() == GetWindow();
}

bool CKnuteOpplVKBInfo::InsertRow(int kind, int row, std::uint32_t flags,
                                  CVxDataDestination* sender) {
    CVxDataSource* nodes = GetMainSource();
    if (nodes == nullptr) return false;
    const int count = nodes->GetCount();
    const bool existing = row >= 0 && row < count;
    if (kind == -1 && existing && FromGrid(sender)) {
        CVxRecord* active = NodeAt(row);
        const bool last = row == count - 1;
        // Taken before the insertion, so the end's support stays known whatever the insertion
        // changes on the node.
        const SupportData end = ReadSupport(active);
        CVxRecord* added = nodes->InsertNewAt(row, false, flags, sender);
        if (added == nullptr) return true;
        // The first node keeps its end conditions: the new support comes in behind it.
        if (row == 0) return true;
        // The two nodes swap supports: with A, B, C and B active, the new support N ends up on B's
        // node and B's support on the added one, giving A, N, B, C.
        const SupportData before = ReadSupport(active);
        WriteSupport(active, ReadSupport(added));
        WriteSupport(added, before);
        if (last) {
            // The new node is the end of the beam now: it takes the old end's support whole,
            // and the node that came inside keeps no offset.
            WriteSupport(added, end);
            active->ChangeFloat(0, kExchangeFlags, nullptr, KNOPP_OFFSET);
            if (CKnuteOpplKBElem::IsEndOnlyType(active->GetInt(KNOPP_TYPE)))
                active->ChangeInt(kSupportFree, kExchangeFlags, nullptr, KNOPP_TYPE);
        }
        return true;
    }
    // Requests with another kind answer true without adding a row; -1 gets here when it did not
    // come from the grid or the row is outside the list.
    const bool baseInsert = kind == -1 || kind == 1 || kind == 4 || kind == 5;
    if (!baseInsert) return true;
    if (existing && !CanInsertAt(row)) return false;  // before the first node
    return CVxSpreadInfo::InsertRow(kind, row, flags, sender);
}

std::string CKnuteOpplVKBInfo::GetLinkedName(int nodeColumn, int row) const {
    CVxRecord* node = NodeAt(row);
    CVxRecord* linked = node != nullptr ? node->GetLink(nodeColumn) : nullptr;
    return linked != nullptr ? linked->GetText(SOYL_NAME) : std::string();
}

int CKnuteOpplVKBInfo::AssignByName(int which, const std::string& text, int activeRow,
                                    CVxDataDestination* sender) {
    CVxRecord* node = NodeAt(activeRow);
    CVxRecordList* columns = RunListOf(GetRootSource(), kListColumnGeometries);
    if (text.empty() || node == nullptr || columns == nullptr) return -1;
    POSITION pos = nullptr;
    if (CVxRecord* geometry = columns->FindRecordByText(SOYL_NAME, text, pos))
        node->ChangeLink(geometry, kAssignFlags, sender, which == 2 ? KNOPP_BELOW : KNOPP_ABOVE);
    return -1;
}
