#include "programs/beamcalc/engine/TreGeomKBRec.h"

#include <array>
#include <cmath>
#include <exception>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/VxPrintFile.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "statics/ReportTable.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProject.h"
#include "timber/TreProfil.h"

VX_IMPLEMENT_SERIAL(CTreGeomKBRec, CTreGeomVxRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr int kArea = TREGEOMKB_AREA;
constexpr int kLastValue = TREGEOMKB_IN_PLANE_MODULUS;
constexpr int kFirstTimberType = 28;
constexpr int kLastTimberType = 31;
constexpr int kLastRotation = 3;
// The binding column that shows the rotation.
constexpr int kRotationBindingColumn = 13;
// Pasted values are written as a paste's notifications.
constexpr std::uint32_t kPasted = VXC_PASTED | VXC_AFTER;

// The geometry binding over one record: binding column 0 the name, 2-6 the values, 13 the
// rotation. Its column order is the order of the clipboard row.
class CGeometryRow : public CVxSpreadInfo {
public:
    explicit CGeometryRow(CVxRecord* geometry) {
        SetMainSource(geometry);
        MapColumn(0, TGEOM_NAME);
        for (int c = kArea; c <= kLastValue; ++c) MapColumn(c, c);
        MapColumn(kRotationBindingColumn, PROLIBGEOM_ROTATION);
    }
};

// The geometry's group: its form, drawing pane and the heading and rotation texts of its print.
constexpr const char* kFormView = "CTreGeometriKBView";
constexpr const char* kDrawingView = "CTverrGeomKBGrafView";
constexpr unsigned kProfilHeading = 3209;  // "Treprofil"
constexpr unsigned kRotationLabel = 3186;  // "Rotert om X-aksen"
constexpr unsigned kRotationTexts = 3187;  // "0", "90", "180", "270"

bool IsTimberModel(const CVxRecord* record) {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetTekRun(record));
    return run != nullptr && run->IsDesignProgram() != 0;
}

bool FloatFits(CVxRecord& record, int column, float v) {
    const CVxColInfo* info = record.GetColInfo(column);
    return std::isfinite(v) && v >= 0.0f && info != nullptr && info->IsFloatValid(v);
}

void FillProfil(C_Rekt_Tre_Profil& profil, const TreProfilClipboard::ProfilBody& body) {
    profil.SetString(body.name, PROFIL_NAME);
    profil.SetDescription(body.text, body.origin);
    profil.SetInt(body.kind, PROFIL_KIND);
    for (int c = REKT_H; c <= REKT_WZ; ++c) profil.SetFloat(body.values[c - REKT_H], c);
}

// The values columns 2-6 take from a profile turned by the rotation (mm2, mm4, mm3 from the
// profile's m2, m4, m3). Column 4 is about the axis of in-plane bending: the profile's axis 2
// unless turned.
std::array<double, 5> ValuesOfProfil(CTreProfil& p, int rotation) {
    const bool turned = rotation == 1 || rotation == 3;
    const int inPlane = turned ? 3 : 2;
    const int other = turned ? 2 : 3;
    return {p.GetArea() * 1.0e6, p.GetSecondMoment(other) * 1.0e12,
            p.GetSecondMoment(inPlane) * 1.0e12, p.GetSectionModulus(other) * 1.0e9,
            p.GetSectionModulus(inPlane) * 1.0e9};
}

}  // namespace

// ---- column rules ----

bool CTreGeomKBRec::IsDerivedColumn(int column) const {
    return column >= kArea && column <= kLastValue;
}

bool CTreGeomKBRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                   int column) {
    const bool after = (flags & VXC_AFTER) != 0;
    CVxRecordList* list = GetOwnerList();
    switch (column) {
        case TGEOM_NAME:
            if (list != nullptr && value != nullptr) {
                const auto& name = *static_cast<std::string*>(value);
                if ((flags & VXC_VALIDATE) != 0 && (flags & VXC_FROM_CONTROL) != 0)
                    return list->IsTextUnique(this, TGEOM_NAME, name);
                // A stored name is checked again to tell the user, but not while a calculation
                // runs: sizing gives geometries their profiles' names, and two may meet.
                CPxtDocument* doc = GetDocument();
                const bool calculating = doc != nullptr && doc->m_calculating;
                if (after && !calculating) list->IsTextUnique(this, TGEOM_NAME, name);
            }
            break;
        case TGEOM_FLAG:
            if (after && GetInt(TGEOM_FLAG) != 0)
                CTGeomVxRec::ClearOtherDefaults(GetOwnerList(), this);
            break;
        case kArea:
            if (after)
                if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetTekRun()))
                    beam->UpdateSelfWeightForGeometry(this);
            break;
        default:
            break;
    }
    return CTreGeomVxRec::OnColumnChange(value, flags, sender, column);
}

void CTreGeomKBRec::OnReplaced(CVxRecord* replaced) {
    CTreGeomVxRec::OnReplaced(replaced);
    if (replaced == nullptr) return;
    SetInt(replaced->GetInt(TGEOM_FLAG), TGEOM_FLAG);
    SetInt(replaced->GetInt(PROLIBGEOM_ROTATION), PROLIBGEOM_ROTATION);
    RefreshNodeImages(false);
    if (CPxtDocument* doc = GetDocument()) doc->UpdateAllViews(nullptr, WM_VX_OBJECTSELECTED, this);
}

int CTreGeomKBRec::TakeProfilName(CProLibProfil* profil, std::uint32_t flags,
                                  CVxDataDestination* sender) {
    CTreGeomVxRec::TakeProfilName(profil, flags, sender);
    CopyFromProfil(profil);
    return 1;
}

int CTreGeomKBRec::Validate() {
    CProLibProfil* profil = GetProfil();
    return profil != nullptr && profil->IsKindOf(GetProfilClass()) ? 0 : kNoTimberProfil;
}

const CRuntimeClass* CTreGeomKBRec::GetProfilClass() const {
    return RUNTIME_CLASS(CTreProfil);
}

int CTreGeomKBRec::GetTreeImage(int sectionType) {
    return sectionType == kSectionType ? 20 : 3 * sectionType - 37;
}

// ---- the project tree ----

CVxChangeView* CTreGeomKBRec::GetChangeView(int number, bool existingOnly) {
    const bool existed = CTreGeomVxRec::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreGeomVxRec::GetChangeView(number, existingOnly);
    if (group == nullptr || number != 0) return group;
    if (!existed) {
        group->SetFormView(kFormView, group->GetFlags());
        group->SetDetailView(kDrawingView, group->GetDetailFlags());
        group->SetLabelEditable(false);
        if (CDidArevezVxRec* run = AsDidArevezVxRec(GetTekRun())) {
            // The group takes the one-geometry format only: the list's group takes the list.
            const std::vector<unsigned> formats = run->GetGeometryFormats();
            if (formats.size() == 2) group->AddClipboardFormat(formats[1]);
        }
    }
    group->SetImage(GetTreeImage(GetInt(TGEOM_TYPE)));
    return group;
}

CVxDisplayingNode* CTreGeomKBRec::CreateTreeNode(CVxChangeView*) {
    return MakeTimberTreeNode("CPxtListItemNode");
}

void CTreGeomKBRec::UpdateGroupImage() {
    if (CVxChangeView* group = CTreGeomVxRec::GetChangeView(0, true))
        group->SetImage(GetTreeImage(GetInt(TGEOM_TYPE)));
}

void CTreGeomKBRec::ColumnChanged(CVxRecord* record, std::uint32_t flags,
                                  CVxDataDestination* sender, int column, int row, bool rejected) {
    CTreGeomVxRec::ColumnChanged(record, flags, sender, column, row, rejected);
    if (column == TGEOM_TYPE && !rejected) UpdateGroupImage();
}

bool CTreGeomKBRec::CanCopyNode(CVxChangeView*) {
    return IsTimberModel(this);
}

bool CTreGeomKBRec::CanPasteNode(CVxChangeView*) {
    return IsTimberModel(this) && GetOwnerList() != nullptr;
}

std::unique_ptr<CVxDataObject> CTreGeomKBRec::CreateClipboardData(CVxChangeView*) {
    if (!IsTimberModel(this)) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatOneProfileSection), CreateClipboardData());
    return data;
}

bool CTreGeomKBRec::PasteFrom(const CVxDataObject& data) {
    auto* list = dynamic_cast<CTreGeomKBList*>(GetOwnerList());
    return list != nullptr && list->PasteFrom(data);
}

// ---- print and drawing ----

int CTreGeomKBRec::Print(CVxPrintFile& pf) {
    CProLibProfil* profil = GetProfil();
    if (profil == nullptr) return 0;
    pf.WriteHeadingId(kProfilHeading, 2);
    pf.WriteLineFeeds(1);
    CGeometryRow row(this);
    PrintReportGroup(pf, row, 0, {{kRotationBindingColumn, kRotationLabel, 0, 0, kRotationTexts}});
    // The profile's own report: its constants (with its name when the geometry is named
    // otherwise), then its drawing.
    profil->PrintConstants(pf, GetText(TGEOM_NAME) != profil->GetText(PROFIL_NAME));
    if (profil->Draw(pf, profil->GetText(PROFIL_NAME)) == 0) pf.EndFigure();
    return 1;
}

CProLibProfil* CTreGeomKBRec::GetSketchInfo() {
    return GetProfil();
}

// ---- values from the profile ----

int CTreGeomKBRec::CopyFromProfil(CProLibProfil* profil) {
    auto* p = dynamic_cast<CTreProfil*>(profil != nullptr ? profil : GetProfil());
    if (p == nullptr) return 0;
    const std::array<double, 5> values = ValuesOfProfil(*p, GetInt(PROLIBGEOM_ROTATION));
    for (int c = kArea; c <= kLastValue; ++c)
        ChangeFloat(static_cast<float>(values[c - kArea]), VXC_AFTER, nullptr, c);
    RefreshNodeImages(false);
    // A profile of another kind comes with a new section type, stored without notification
    // when the record was replaced for it: the image follows here.
    UpdateGroupImage();
    return 1;
}

// ---- clipboard ----

void CTreGeomKBRec::WriteClipboardBody(CArchive& ar) {
    CGeometryRow(this).CopyRows(ar);
    ar.WriteInt32(GetInt(TGEOM_TYPE));
    auto* copy = dynamic_cast<C_Rekt_Tre_Profil*>(GetProfil());
    if (copy == nullptr) return;
    // The table's own profile carries the table's key; the project's copy has the same values.
    auto* library = dynamic_cast<C_Rekt_Tre_Profil*>(GetTableProfil());
    TreProfilClipboard::WriteProfilBody(ar, library != nullptr ? *library : *copy);
}

std::optional<CTreGeomKBRec::Body> CTreGeomKBRec::ParseBody(CArchive& ar, IProLibProject* project) {
    Body body;
    try {
        if (ar.ReadInt32() != 1) return std::nullopt;
        CGeometryRow row(this);
        for (std::uint16_t spreadColumn : row.GetColumnOrder()) {
            const int column = row.GetSourceColumn(spreadColumn);
            if (column == TGEOM_NAME) {
                body.name = ar.ReadString();
            } else if (column == PROLIBGEOM_ROTATION) {
                body.rotation = ar.ReadInt32();
                if (body.rotation < 0 || body.rotation > kLastRotation) return std::nullopt;
            } else {
                const float v = ar.ReadFloat();
                if (!FloatFits(*this, column, v)) return std::nullopt;
                body.values[column - kArea] = v;
            }
        }
        body.sectionType = ar.ReadInt32();
        if (body.sectionType < kFirstTimberType || body.sectionType > kLastTimberType)
            return std::nullopt;
        if (ar.BytesLeft() == 0) return body;
        // A profile follows; it needs a project to go into.
        if (project == nullptr) return std::nullopt;
        body.profil = TreProfilClipboard::ReadProfilBody(ar);
        if (ar.BytesLeft() != 0) return std::nullopt;
        // A rectangular section whose constants follow from its height and width.
        if (!TreProfilClipboard::IsRectangle(*body.profil)) return std::nullopt;
        C_Rekt_Tre_Profil pasted;
        FillProfil(pasted, *body.profil);
        // And the values the geometry takes from it fit the geometry's columns.
        const std::array<double, 5> taken = ValuesOfProfil(pasted, body.rotation);
        for (int c = kArea; c <= kLastValue; ++c)
            if (!FloatFits(*this, c, static_cast<float>(taken[c - kArea]))) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return body;
}

void CTreGeomKBRec::ApplyBody(const Body& body) {
    CProLibProfil* copy = nullptr;
    if (body.profil) {
        C_Rekt_Tre_Profil made;
        FillProfil(made, *body.profil);
        CPxtDocument* doc = GetDocument();
        CVxUndoSuspension suspended(doc != nullptr ? &doc->GetUndoList() : nullptr);
        copy = GetProLibProject(this)->FindOrAddProfil(&made);
    }
    // The profile first: linking it writes its name and values, which the pasted ones follow.
    ChangeLink(copy, kPasted, nullptr, PROLIBGEOM_PROFIL);
    ChangeString(body.name, kPasted, nullptr, TGEOM_NAME);
    for (int c = kArea; c <= kLastValue; ++c)
        ChangeFloat(body.values[c - kArea], kPasted, nullptr, c);
    ChangeInt(body.rotation, kPasted, nullptr, PROLIBGEOM_ROTATION);
    if (GetInt(TGEOM_TYPE) != body.sectionType) SetInt(body.sectionType, TGEOM_TYPE);
}

bool CTreGeomKBRec::ReadClipboardBody(CArchive& ar) {
    const std::optional<Body> body = ParseBody(ar, GetProLibProject(this));
    if (!body) return false;
    ApplyBody(*body);
    return true;
}

std::vector<std::uint8_t> CTreGeomKBRec::CreateClipboardData() {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        ar.WriteInt32(GetInt(TGEOM_TYPE));
        WriteClipboardBody(ar);
        ar.Close();
    }
    return memory.Detach();
}

bool CTreGeomKBRec::CopyToClipboard() {
    CVxClipboard& clipboard = Clipboard();
    return clipboard.SetData(clipboard.RegisterFormat(kFormatOneProfileSection),
                             CreateClipboardData());
}

bool CTreGeomKBRec::PasteFrom() {
    auto* list = dynamic_cast<CTreGeomKBList*>(GetOwnerList());
    CVxClipboard& clipboard = Clipboard();
    auto data = clipboard.GetData(clipboard.RegisterFormat(kFormatOneProfileSection));
    return list != nullptr && data && list->PasteGeometry(*data);
}
