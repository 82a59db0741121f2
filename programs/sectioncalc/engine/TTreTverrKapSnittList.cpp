#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"

#include <cmath>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "timber/ListRecordColumns.h"
#include "timber/TreKapStavRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
// The tree image of the load-set group.
constexpr int kLoadSetImage = 26;
// Load-duration classes: 0 permanent to 4 instantaneous.
constexpr std::int32_t kLastDurationClass = 4;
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
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        info.CopyRows(ar);
        ar.Close();
    }
    return memory.Detach();
}

bool CTTreTverrKapSnittList::CopyToClipboard() {
    std::vector<std::uint8_t> rows = WriteRows();
    if (rows.empty()) return false;
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatLoadSets), std::move(rows));
}

bool CTTreTverrKapSnittList::CheckRows(const std::vector<std::uint8_t>& data) {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    CTTreTverrKapSnittInfo info;
    if (!info.BindRecord(run)) return false;
    CVxRecordList* companions = run->GetMemberCheckInputList();
    // The record and column each value of a row goes to.
    struct Target {
        const CVxColInfo* column;
        bool duration;
    };
    std::vector<Target> targets;
    for (std::uint16_t sc : info.GetColumnOrder()) {
        const CVxSpreadInfoColData* d = info.FindColumn(sc);
        if (d == nullptr) return false;
        const bool companion = d->m_nOtherColumn >= 0;
        const int column = companion ? d->m_nOtherColumn : d->m_nMainColumn;
        const CVxColInfo* c = ColumnOfListRecords(companion ? companions : this, column);
        if (c == nullptr || (c->m_type != VXCOL_FLOAT && c->m_type != VXCOL_INT)) return false;
        targets.push_back({c, companion && column == KAPSTAV_DURATION});
    }
    try {
        CMemFile memory(data);
        CArchive ar(&memory, CArchive::load);
        const std::int32_t count = ar.ReadInt32();
        // Every value is four bytes: the rows must be exactly what the data hold.
        const std::uint64_t rowBytes = 4 * targets.size();
        if (count < 0 || ar.BytesLeft() != rowBytes * static_cast<std::uint64_t>(count))
            return false;
        for (std::int32_t r = 0; r < count; ++r) {
            for (const Target& t : targets) {
                if (t.column->m_type == VXCOL_FLOAT) {
                    const float v = ar.ReadFloat();
                    if (!std::isfinite(v) || !t.column->IsFloatValid(v)) return false;
                } else {
                    const std::int32_t v = ar.ReadInt32();
                    if (!t.column->IsIntValid(v)) return false;
                    if (t.duration && (v < 0 || v > kLastDurationClass)) return false;
                }
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool CTTreTverrKapSnittList::PasteRows(const std::vector<std::uint8_t>& data) {
    if (!CheckRows(data)) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    CTTreTverrKapSnittInfo info;
    info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()));
    try {
        CMemFile memory(data);
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(GetDocument());
        // Replaces the rows in one undo action ("Lim inn"), rolled back if anything fails.
        info.PasteRowsFrom(ar, 0, true);
    } catch (const std::exception&) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    return true;
}

bool CTTreTverrKapSnittList::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    std::optional<std::vector<std::uint8_t>> data =
        clip.GetData(clip.RegisterFormat(kFormatLoadSets));
    if (!data) return false;
    return PasteRows(*data);
}

CVxChangeView* CTTreTverrKapSnittList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    SetGroupViews(group, kViewLoadSets, 0, kViewGeometryGraphic, {kFormatLoadSets});
    group->SetImage(kLoadSetImage);
    return group;
}

std::unique_ptr<CVxDataObject> CTTreTverrKapSnittList::CreateClipboardData(CVxChangeView*) {
    std::vector<std::uint8_t> rows = WriteRows();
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
