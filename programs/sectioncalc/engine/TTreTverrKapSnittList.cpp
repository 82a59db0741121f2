/*
 * Moves whole load-set grids between the list and the clipboard, and supplies the list's input
 * check, status and tree group. Copying and dragging both take their bytes from WriteRows, and
 * both ways of pasting end in PasteRows, so the format and its checks are the same on every route.
 * The grid binding sets the column order for writing as well as for the checks on pasted rows.
 */
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "timber/GridRowsClipboard.h"
#include "timber/ListRecordColumns.h"
#include "timber/TreKapStavRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
// The tree image of the load-set group.
constexpr int kLoadSetImage = 26;
// Load-duration classes: 0 permanent to 4 instantaneous.
constexpr std::int32_t kLastDurationClass = 4;

// The values of a load-set row as the info, bound here to the list's run record, copies them,
// with the ranges they must lie in; none when the info cannot be bound.
std::vector<GridRowValue> PastedLoadSetRow(CVxRecordList* list, CTTreTverrKapSnittInfo& info) {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(list->GetRunRecord());
    // BindRecord refuses a null run, so run can be dereferenced after this test.
    if (!info.BindRecord(run)) return {};
    CVxRecordList* companions = run->GetMemberCheckInputList();
    // The record and column each value of a row goes to: the load set's forces and the
    // companion's duration class, Leff/L and zg.
    std::vector<GridRowValue> row;
    // The entries must follow the grid's column order, because the values in the data are matched
    // to them by position.
    for (std::uint16_t sc : info.GetColumnOrder()) {
        const CVxSpreadInfoColData* d = info.FindColumn(sc);
        if (d == nullptr) return {};
        // A column mapped through a link has its target in m_nOtherColumn. Spread column 6 thus
        // resolves to KAPSTAV_DURATION in the companions, while spread column 0 resolves to
        // KAPTVERR_N in this list.
        const bool companion = d->m_nOtherColumn >= 0;
        const int column = companion ? d->m_nOtherColumn : d->m_nMainColumn;
        const CVxColInfo* c = ColumnOfListRecords(companion ? companions : list, column);
        // The duration class is a code, so it gets the explicit range 0 to 4; the other values
        // pass just their column description.
        if (companion && column == KAPSTAV_DURATION)
            row.push_back({c, 0.0, kLastDurationClass});
        else
            row.push_back({c});
    }
    return row;
}
}  // namespace

int CTTreTverrKapSnittList::CheckInput() const {
    return GetCount() == 0 ? static_cast<int>(kTextNoLoadSets) : 0;
}

int CTTreTverrKapSnittList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateLoadSets) : 0;
}

std::vector<std::uint8_t> CTTreTverrKapSnittList::WriteRows() {
    CTTreTverrKapSnittInfo info;
    if (!info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()))) return {};
    return WriteGridRows(info, GetDocument());
}

bool CTTreTverrKapSnittList::CopyToClipboard() {
    std::vector<std::uint8_t> rows = WriteRows();
    // WriteRows also returns an empty vector when the binding fails; the clipboard then keeps what
    // it had.
    if (rows.empty()) return false;
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatLoadSets), std::move(rows));
}

bool CTTreTverrKapSnittList::PasteRows(const std::vector<std::uint8_t>& data) {
    CTTreTverrKapSnittInfo info;
    // PastedLoadSetRow binds info while the arguments are evaluated, so info is already bound when
    // PasteGridRows starts to use it. If binding fails, the row description is empty.
    return PasteGridRows(info, GetDocument(), data, PastedLoadSetRow(this, info));
}

bool CTTreTverrKapSnittList::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    std::optional<std::vector<std::uint8_t>> data =
        clip.GetData(clip.RegisterFormat(kFormatLoadSets));
    if (!data) return false;
    return PasteRows(*data);
}

CVxChangeView* CTTreTverrKapSnittList::GetChangeView(int number, bool existingOnly) {
    // Looked up before the group can be created, so that an existing group keeps the views it has.
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    SetGroupViews(group, kViewLoadSets, 0, kViewGeometryGraphic, {kFormatLoadSets});
    group->SetImage(kLoadSetImage);
    return group;
}

std::unique_ptr<CVxDataObject> CTTreTverrKapSnittList::CreateClipboardData(CVxChangeView*) {
    std::vector<std::uint8_t> rows = WriteRows();
    // No data object is made for an empty result, so the caller gets null rather than an object
    // without content.
    if (rows.empty()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatLoadSets), std::move(rows));
    return data;
}

bool CTTreTverrKapSnittList::PasteFrom(const CVxDataObject& data) {
    std::optional<std::vector<std::uint8_t>> rows =
        data.GetData(Clipboard().RegisterFormat(kFormatLoadSets));
    if (!rows) return false;
    return PasteRows(*rows);
}

}  // namespace sectioncalc
