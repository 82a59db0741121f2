#include "timber/C_Rekt_Tre_Profil.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/data/VxChangeView.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxPrintFile.h"
#include "platform/clipboard.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/TekKjoringRec.h"
#include "timber/ProLibDrawColours.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfilClipboard.h"
#include "timber/TreProfilInfo_REKT.h"
#include "timber/TreProfilTree.h"

VX_IMPLEMENT_SERIAL(C_Rekt_Tre_Profil, CTreProfil, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr std::uint32_t kRecalcFlags = VXC_VALIDATE | VXC_AFTER;
constexpr unsigned kNoSectionSize = 22470;
// The largest height and width a table takes, m: above the deepest glulam beam made, so that a
// size typed in mm (198 for 0.198) is refused instead of being taken as metres. Declared as the
// columns' maximum, it holds wherever the declared limits are checked: the grid and the forms,
// a paste, a text file read and a table file opened.
constexpr float kMaxSide = 3.0f;
}  // namespace

void C_Rekt_Tre_Profil::DeclareColumns(CVxDataExchange& dx) {
    CTreProfil::DeclareColumns(dx);
    struct Column {
        int id;
        std::uint16_t flags;
        const char* format;
        float max;
    };
    // h and b: 0 (a new profile's empty side) or up to kMaxSide, never below 0.
    static constexpr Column kColumns[] = {
        {REKT_H, 0xF, "%.3f", kMaxSide},     {REKT_B, 0xF, "%.3f", kMaxSide},
        {REKT_SURFACE, 0x1, "%.4f", 0.0f},   {REKT_AREA, 0x1, "%.3e", 0.0f},
        {REKT_HALF_AREA, 0x1, "%.2f", 0.0f}, {REKT_IY, 0x1, "%.3e", 0.0f},
        {REKT_IZ, 0x1, "%.3e", 0.0f},        {REKT_WY, 0x1, "%.3e", 0.0f},
        {REKT_WZ, 0x1, "%.3e", 0.0f},
    };
    for (const Column& c : kColumns)
        DeclareFloat(dx, m_values[c.id - REKT_H], c.id, c.flags, 0, c.format, 0.0f, 0.0f, c.max,
                     0.0f, 0.0f);
    if (CTekKjoringRec* run = GetTekRun()) run->DeclareTypeColumns(dx, this, 721);
}

bool C_Rekt_Tre_Profil::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                       int column) {
    const bool userAfter =
        (flags & (VXC_AFTER | VXC_FROM_CONTROL)) == (VXC_AFTER | VXC_FROM_CONTROL);
    if (userAfter && (column == REKT_H || column == REKT_B)) {
        Recalculate();
        return true;
    }
    // A height or width of no section is refused before it is stored, as a paste refuses it: 0
    // (which the column's limits let a new profile hold until it is given), below 0 or above
    // the largest the table takes. While the other side is still 0 (a new profile) the value is
    // held against itself.
    const bool validating = (flags & (VXC_VALIDATE | VXC_AFTER)) == VXC_VALIDATE;
    if (validating && (column == REKT_H || column == REKT_B)) {
        const double typed = *static_cast<const float*>(value);
        const double other = GetFloat(column == REKT_H ? REKT_B : REKT_H);
        const bool fits = column == REKT_H ? IsSectionSize(typed, other > 0.0 ? other : typed)
                                           : IsSectionSize(other > 0.0 ? other : typed, typed);
        if (!fits) {
            VxMessageBox(VxFormat(LoadString(kNoSectionSize), VxFormat("%g", kMaxSide)),
                         MB_OK | MB_ICONSTOP);
            return false;
        }
    }
    return CTreProfil::OnColumnChange(value, flags, sender, column);
}

bool C_Rekt_Tre_Profil::IsSectionSize(double h, double b) {
    // Compared as the columns store them (float), against the maximum they declare.
    const auto fits = [](double side) {
        return std::isfinite(side) && side > 0.0 && static_cast<float>(side) <= kMaxSide;
    };
    return fits(h) && fits(b);
}

std::optional<float> C_Rekt_Tre_Profil::DerivedConstant(int column) {
    const long double h = GetFloat(REKT_H);
    const long double b = GetFloat(REKT_B);
    const long double a = b * h;
    switch (column) {
        case REKT_AREA:
            return static_cast<float>(a);
        case REKT_SURFACE:
            return static_cast<float>(2 * (b + h));
        case REKT_HALF_AREA:
            return static_cast<float>(1000 * a * 0.5L);
        case REKT_WY:
            return static_cast<float>(b * h * h / 6);
        case REKT_WZ:
            return static_cast<float>(h * b * b / 6);
        case REKT_IY:
            return static_cast<float>(b * h * h * h / 12);
        case REKT_IZ:
            return static_cast<float>(h * b * b * b / 12);
        default:
            return std::nullopt;
    }
}

void C_Rekt_Tre_Profil::Recalculate() {
    for (int column : {REKT_AREA, REKT_SURFACE, REKT_HALF_AREA, REKT_WY, REKT_WZ, REKT_IY, REKT_IZ})
        ChangeFloat(*DerivedConstant(column), kRecalcFlags, nullptr, column);
}

bool C_Rekt_Tre_Profil::HoldsDerivedValue(int column) {
    const std::optional<float> derived = DerivedConstant(column);
    return derived && static_cast<float>(GetFloat(column)) == *derived;
}

double C_Rekt_Tre_Profil::GetRadiusOfGyration(int axis) {
    const double a = GetArea();
    if (!(a > 0.0)) return 0.0;
    return std::sqrt(GetSecondMoment(axis) / a);
}

double C_Rekt_Tre_Profil::GetSectionModulus(int axis) {
    return GetFloat(axis == 2 ? REKT_WY : REKT_WZ);
}

double C_Rekt_Tre_Profil::GetSecondMoment(int axis) {
    return GetFloat(axis == 2 ? REKT_IY : REKT_IZ);
}

double C_Rekt_Tre_Profil::GetArea() {
    return GetFloat(REKT_AREA);
}

double C_Rekt_Tre_Profil::GetTorsionModulus() {
    const double h = GetFloat(REKT_H);
    const double b = GetFloat(REKT_B);
    const double t = std::min(h, b);
    const double c = std::max(h, b);
    if (!(t > 0.0)) return 0.0;
    return t * t * c / (3.0 * (1.0 + 0.6 * t / c));
}

double C_Rekt_Tre_Profil::GetHeight() {
    return GetFloat(REKT_H);
}

double C_Rekt_Tre_Profil::GetWidth() {
    return GetFloat(REKT_B);
}

double C_Rekt_Tre_Profil::GetKShape() {
    const double b = GetFloat(REKT_B);
    if (!(b > 0.0)) return 1.0;
    return std::min(1.0 + 0.15 * GetFloat(REKT_H) / b, 2.0);
}

int C_Rekt_Tre_Profil::CalcStresses(CVxRecord* forces, CVxRecord* stresses,
                                    CTreMaterVxRec* factors) {
    if (forces == nullptr || stresses == nullptr) return 0;
    const double a = GetArea();
    const double wy = GetSectionModulus(2);
    const double wz = GetSectionModulus(3);
    const double wt = GetTorsionModulus();
    if (!(a > 0.0) || !(wy > 0.0) || !(wz > 0.0) || !(wt > 0.0)) return 0;
    // Shear is checked on the cracked width b_ef = k_cr b at every section point, bending or not.
    double kcr = factors != nullptr ? factors->GetKcr() : 1.0;
    if (!(kcr > 0.0)) kcr = 1.0;
    const double n = forces->GetFloat(FORCE_N);
    const double mz = forces->GetFloat(FORCE_MZ);
    const double my = forces->GetFloat(FORCE_MY);
    const double vz = forces->GetFloat(FORCE_VZ);
    const double vy = forces->GetFloat(FORCE_VY);
    const double t = forces->GetFloat(FORCE_T);
    auto write = [&](double v, int column) {
        stresses->ChangeFloat(static_cast<float>(v), 0, nullptr, column);
    };
    write(n / a / 1000.0, STRESS_AXIAL);
    write(std::fabs(my / wy) / 1000.0, STRESS_BENDING_Y);
    write(std::fabs(mz / wz) / 1000.0, STRESS_BENDING_Z);
    write(1.5 * std::fabs(vy) / (a * kcr) / 1000.0, STRESS_SHEAR_Y);
    write(1.5 * std::fabs(vz) / (a * kcr) / 1000.0, STRESS_SHEAR_Z);
    write(std::fabs(t / wt) / 1000.0, STRESS_TORSION);
    return 1;
}

double C_Rekt_Tre_Profil::GetDifference12(CVxRecord* record) {
    return record != nullptr ? static_cast<double>(record->GetFloat(STRESS_AXIAL)) -
                                   record->GetFloat(STRESS_BENDING_Y)
                             : 0.0;
}

double C_Rekt_Tre_Profil::GetDifference13(CVxRecord* record) {
    return record != nullptr ? static_cast<double>(record->GetFloat(STRESS_AXIAL)) -
                                   record->GetFloat(STRESS_BENDING_Z)
                             : 0.0;
}

int C_Rekt_Tre_Profil::CalcLateralBuckling(CTreMaterVxRec* material, double effectiveLength,
                                           double* lambda, double* kcrit) {
    if (material == nullptr) return 0;
    const double h = GetFloat(REKT_H);
    const double b = GetFloat(REKT_B);
    const double den = 1000.0 * b * b * material->GetFloat(TREMAT_E005);
    const double num = 1.3 * h * material->GetFloat(TREMAT_FMK) * effectiveLength;
    if (!(den > 0.0) || !(num >= 0.0)) return 0;
    const double l = std::sqrt(num / den);
    const double k = KcritOf(l);
    if (lambda != nullptr) *lambda = l;
    if (kcrit != nullptr) *kcrit = k;
    return 1;
}

bool C_Rekt_Tre_Profil::CreateClipboardData() {
    return TreProfilClipboard::CopyProfil(*this);
}

int C_Rekt_Tre_Profil::PrintConstants(CVxPrintFile& pf, bool withName, unsigned title) {
    // (column, label, symbol, unit): the symbol and the unit follow the label's string id at +2
    // and +3; the name row has the blank unit 21759.
    struct Row {
        int column;
        unsigned label, symbol, unit;
    };
    static constexpr Row kName = {PROFIL_NAME, 21732, 21734, 21759};
    static constexpr Row kRows[] = {
        {REKT_H, 21700, 21702, 21703},       {REKT_B, 21704, 21706, 21707},
        {REKT_SURFACE, 21712, 21714, 21715}, {REKT_AREA, 21708, 21710, 21711},
        {REKT_IY, 21716, 21718, 21719},      {REKT_IZ, 21720, 21722, 21723},
        {REKT_WY, 21724, 21726, 21727},      {REKT_WZ, 21728, 21730, 21731}};
    CTreProfilInfo_REKT info(this);
    constexpr int kSubHeading = 1;
    const int group = pf.AddGroup(&info, title, kSubHeading, 0, 0, 0, 0, title != 0 ? 1 : 0);
    if (withName)
        pf.AddGroupColumn(group, kName.column, kName.label, kName.symbol, kName.unit, 0, nullptr);
    for (const Row& r : kRows)
        pf.AddGroupColumn(group, r.column, r.label, r.symbol, r.unit, 0, nullptr);
    pf.PrintGroups();
    return 1;
}

ProLibDialogMaker C_Rekt_Tre_Profil::geometryDialogMaker;
ProLibDialogMaker C_Rekt_Tre_Profil::inputDialogMaker;

std::unique_ptr<IProLibProfilDialog> C_Rekt_Tre_Profil::CreateGeometryDialog(CPxtDocument* doc) {
    return geometryDialogMaker ? geometryDialogMaker(this, doc) : nullptr;
}

std::unique_ptr<IProLibProfilDialog> C_Rekt_Tre_Profil::CreateInputDialog(CPxtDocument* doc) {
    return inputDialogMaker ? inputDialogMaker(this, doc) : nullptr;
}

std::unique_ptr<CVxSpreadInfo> C_Rekt_Tre_Profil::CreateProfilInfo() {
    return std::make_unique<CTreProfilInfo_REKT>(this);
}

void C_Rekt_Tre_Profil::DrawSketch(CVxDrawing& dc) {
    DrawRektSketch(dc, GetFloat(REKT_H), GetFloat(REKT_B));
}

void C_Rekt_Tre_Profil::DrawLabelled(CVxDrawing& dc, const std::string& name) {
    DrawRektLabelled(dc, GetFloat(REKT_H), GetFloat(REKT_B), name);
}

namespace {
// A size below 0 is drawn as 0: the figure then has the extent of its margins only.
float Size(float v) {
    return v > 0.0f ? v : 0.0f;
}
}  // namespace

void DrawRektSketch(CVxDrawing& dc, float h, float b) {
    h = Size(h);
    b = Size(b);
    const float e = 0.1f * std::max(h, b);
    dc.BeginFigureRotated(700, 700, 40, 40, 3 * e, e, b + 4 * e, h + 3 * e, 52);
}

void DrawRektLabelled(CVxDrawing& dc, float h, float b, const std::string& name) {
    h = Size(h);
    b = Size(b);
    const float e = 0.1f * std::max(h, b);
    dc.SelectPen(PS_SOLID, 1, ProLibDrawColour(kColourSectionLines), true);
    dc.SelectSolidBrush(ProLibDrawColour(kColourTimber), true);
    dc.RectangleRotated(0.0f, 0.0f, b, h);
    dc.RestoreBrush();
    dc.RestorePen();
    dc.SelectPen(PS_SOLID, 0, ProLibDrawColour(kColourDimensionLines), true);
    dc.SetTextColor(ProLibDrawColour(kColourDimensionText), true);
    dc.DrawDimensionRotated(-2 * e, 0.0f, -2 * e, h, 1000.0f * h, "h = %.0f", 35);
    dc.DrawDimensionRotated(0.0f, h + e, b, h + e, 1000.0f * b, "b = %.0f", 35);
    dc.SetBkMode(TRANSPARENT, true);
    dc.TextOutRelative(5 * e, 5 * e, name);
    dc.RestoreBkMode();
    dc.RestoreTextColor();
    dc.RestorePen();
}

CVxChangeView* C_Rekt_Tre_Profil::GetChangeView(int number, bool existingOnly) {
    const bool made = !existingOnly && CTreProfil::GetChangeView(number, true) == nullptr;
    CVxChangeView* group = CTreProfil::GetChangeView(number, existingOnly);
    if (group == nullptr || !made) return group;
    const int kind = GetTableKind();
    group->SetFormView(TreProfilTree::kProfilForm, 0);
    group->SetDetailView(TreProfilTree::kProfilDetail, 0);
    group->SetTreeFlags(VX_TREE_HAND_OVER_GROUP, true);
    group->AddClipboardFormat(Clipboard().RegisterFormat(TreProfilClipboard::ProfilFormat(kind)));
    group->SetImage(TreProfilTree::ProfilImage(kind));
    return group;
}
