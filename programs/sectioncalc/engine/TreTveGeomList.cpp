#include "programs/sectioncalc/engine/TreTveGeomList.h"

#include <cmath>
#include <exception>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxUndoList.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/ClipboardRowCheck.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreGeomVxInfo.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "statics/TGeomVxRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TreProfilClipboard.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr std::int32_t kFirstSectionType = 28, kLastSectionType = 31;
constexpr int kTypeColumn = 1;
constexpr unsigned kPasteAction = 27455;  // "Lim inn"
// How far a pasted constant may lie from the one its sizes give (relative).
constexpr double kConstantTolerance = 1e-3;

// The profile a body describes, as a rectangular section; its constants as the body gives them.
void FillProfil(C_Rekt_Tre_Profil& profil, const TreProfilClipboard::ProfilBody& body) {
    profil.m_name = body.name;
    profil.SetDescription(body.text, body.origin);
    profil.m_kind = body.kind;
    for (int i = 0; i < 9; ++i) profil.m_values[i] = body.values[i];
}

// Whether the body is a section of positive finite sizes whose constants are those of the sizes.
bool IsSoundProfil(const TreProfilClipboard::ProfilBody& body) {
    for (float v : body.values)
        if (!std::isfinite(v)) return false;
    const float h = body.values[REKT_H - REKT_H], b = body.values[REKT_B - REKT_H];
    if (!(h > 0.0f) || !(b > 0.0f)) return false;
    C_Rekt_Tre_Profil computed;
    computed.m_values[0] = h;
    computed.m_values[1] = b;
    computed.Recalculate();
    for (int i = 2; i < 9; ++i) {
        const double want = computed.m_values[i], got = body.values[i];
        if (std::fabs(got - want) > kConstantTolerance * std::fabs(want)) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> CTreTveGeomList::WriteClipboardData() {
    auto* geometry = dynamic_cast<CTreTveGeomRec*>(GetHead());
    if (geometry == nullptr) return {};
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        ar.WriteInt32(geometry->GetInt(kTypeColumn));
        geometry->WriteClipboardBody(ar);
        ar.Close();
    }
    return memory.Detach();
}

bool CTreTveGeomList::CopyToClipboard() {
    std::vector<std::uint8_t> data = WriteClipboardData();
    if (data.empty()) return false;
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatGeometry), std::move(data));
}

bool CTreTveGeomList::CheckData(const std::vector<std::uint8_t>& data) {
    CTreGeomVxInfo info;
    if (!info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()))) return false;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        const std::int32_t type = ar.ReadInt32();
        if (type < kFirstSectionType || type > kLastSectionType) return false;
        // Every section type of the program is the same record class: the first geometry's
        // columns are those the pasted row goes to.
        if (!CheckBindingRows(ar, info, 1)) return false;
        ar.ReadInt32();  // the table kind, informative only
        if (ar.BytesLeft() != 0) {
            const TreProfilClipboard::ProfilBody body = TreProfilClipboard::ReadProfilBody(ar);
            if (!IsSoundProfil(body)) return false;
        }
        return ar.BytesLeft() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool CTreTveGeomList::PasteData(const std::vector<std::uint8_t>& data) {
    if (!CheckData(data)) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    CPxtDocument* doc = GetDocument();
    try {
        CVxUndoActionScope action(doc != nullptr ? &doc->GetUndoList() : nullptr, kPasteAction);
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(doc);
        // The section type first: a new type puts a record of that type in the geometry's place.
        const std::int32_t type = ar.ReadInt32();
        CVxRecord* geometry = GetHead();
        if (geometry->GetInt(kTypeColumn) != type)
            geometry = geometry->ChangeRecordType(type, kTypeColumn);
        auto* target = dynamic_cast<CTreTveGeomRec*>(geometry);
        if (target == nullptr) throw CUserException();
        CTreGeomVxInfo info;
        info.BindRecord(run);
        info.SetMainSource(target);
        // A new member length carries the buckling lengths along (each keeps its ratio to L), and
        // the row may come with L after them: it is written twice, so that the second pass leaves
        // L as it is and gives every length its pasted value.
        {
            CMemFile first{std::vector<std::uint8_t>(data)};
            CArchive again(&first, CArchive::load);
            again.SetDocument(doc);
            again.ReadInt32();
            info.PasteRowsFrom(again, 1, false);
        }
        info.PasteRowsFrom(ar, 1, false);
        ar.ReadInt32();
        if (ar.BytesLeft() != 0) {
            C_Rekt_Tre_Profil pasted;
            FillProfil(pasted, TreProfilClipboard::ReadProfilBody(ar));
            if (target->SetProfil(&pasted) == 0) throw CUserException();
        }
    } catch (const std::exception&) {
        // The action was rolled back as the exception left it.
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    if (doc != nullptr) doc->UpdateAllViews(nullptr, WM_VX_PROFILECHANGED, nullptr);
    return true;
}

bool CTreTveGeomList::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    std::optional<std::vector<std::uint8_t>> data =
        clip.GetData(clip.RegisterFormat(kFormatGeometry));
    if (!data) return false;
    return PasteData(*data);
}

int CTreTveGeomList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateGeometry) : 0;
}

void CTreTveGeomList::OnUndoApplied(CVxUndoItem* item, int kind) {
    CVxRecordList::OnUndoApplied(item, kind);
    if (kind != VXU_REPLACE) return;
    CVxRecord* geometry = GetHead();
    if (geometry == nullptr) return;
    geometry->RefreshNodeImages(false);
    geometry->ColumnChanged(geometry, VXC_UNDO, nullptr, PROLIBGEOM_PROFIL, -1, false);
}

CVxChangeView* CTreTveGeomList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    SetGroupViews(group, kViewGeometry, 0, kViewGeometryGraphic, {kFormatGeometry});
    CVxRecord* first = GetHead();
    group->SetImage(GeometryImage(first != nullptr ? first->GetInt(TGEOM_TYPE) : 28));
    return group;
}

}  // namespace sectioncalc
