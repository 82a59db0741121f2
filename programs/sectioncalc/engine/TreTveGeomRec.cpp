/*
 * Gives a cross-section geometry its clipboard body, its printed block and its section-data
 * dialog. Copying and printing both bind a CTreGeomVxInfo to the run record and then make this
 * geometry its main source before any row is used. The linked profile supplies the rest: table
 * kind and body for the clipboard, constants and drawing for print. A geometry with no profile
 * still copies and prints its own values.
 */
#include "programs/sectioncalc/engine/TreTveGeomRec.h"

#include "framework/output/VxPrintFile.h"
#include "platform/archive.h"
#include "programs/sectioncalc/engine/TreGeomVxInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TreProfil.h"
#include "timber/TreProfilClipboard.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomRec, CTreGeomVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreTveGeom_REKT_Rec, CTreTveGeomRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr unsigned kTextGeometry = 1192;
constexpr unsigned kTextConstants = 1193;  // "Tverrsnittskonstanter"

// One printed row: spread column, label, symbol and unit.
struct Row {
    int spread;
    unsigned label, symbol, unit;
};

}  // namespace

// The class of the linked object decides, so a link to something other than a timber profile also
// counts as no section.
int CTreTveGeomRec::CheckSection() {
    return dynamic_cast<CTreProfil*>(GetLink(PROLIBGEOM_PROFIL)) != nullptr ? 0 : kTextNoSection;
}

void CTreTveGeomRec::WriteClipboardBody(CArchive& ar) {
    CTreGeomVxInfo info;
    if (info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()))) {
        info.SetMainSource(this);
        info.CopyRows(ar);
    } else {
        // An int32 0 takes the place of the rows when the binding fails, so the table kind still
        // has an int32 before it.
        ar.WriteInt32(0);
    }
    ar.WriteInt32(GetProfilTableKind());
    // Only a rectangular timber profile adds a body; for another class the data end after the
    // table kind.
    if (auto* profil = dynamic_cast<C_Rekt_Tre_Profil*>(GetProfil()))
        TreProfilClipboard::WriteProfilBody(ar, *profil);
}

int CTreTveGeomRec::Print(CVxPrintFile& pf, bool constants) {
    CTreGeomVxInfo info;
    // Tested before AddGroup, so a result of 0 leaves nothing half printed.
    if (!info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()))) return 0;
    info.SetMainSource(this);
    const int group = pf.AddGroup(&info, kTextGeometry, 0, 0, 0, 0, 0, 1);
    pf.AddGroupColumn(group, kGeomName, 21732, 0, 0, 0, nullptr);
    pf.AddGroupColumn(group, kGeomLength, 1200, 1202, 1203, 0, nullptr);
    // A buckling length is printed only when its check is made.
    static constexpr std::pair<int, Row> kChecked[] = {
        {kGeomBucklingY, {kGeomLengthY, 1208, 1210, 1211}},
        {kGeomBucklingZ, {kGeomLengthZ, 1216, 1218, 1219}},
        {kGeomLateral, {kGeomLengthLt, 1224, 1226, 1227}},
    };
    // With only kGeomBucklingY set, the group gets the name, the length and kGeomLengthY with
    // label 1208, and neither of the other two lengths.
    for (const auto& [check, row] : kChecked)
        if (info.IsChecked(check))
            pf.AddGroupColumn(group, row.spread, row.label, row.symbol, row.unit, 0, nullptr);
    pf.PrintGroups();
    CProLibProfil* profil = GetProfil();
    // The geometry's group is already printed here, so a missing profile still answers 1.
    if (profil == nullptr) return 1;
    // The constants are a block of their own under the geometry, headed and listed in the
    // contents as the other blocks are.
    if (constants)
        profil->PrintConstants(pf, GetText(PROFIL_NAME) != profil->GetText(PROFIL_NAME),
                               kTextConstants);
    if (profil->Draw(pf, profil->GetText(PROFIL_NAME)) == 0) pf.EndFigure();
    return 1;
}

// The caller owns the dialog.
std::unique_ptr<IProLibProfilDialog> CTreTveGeomRec::GetProfilDialog() {
    CProLibProfil* profil = GetProfil();
    return profil != nullptr ? profil->CreateGeometryDialog(GetDocument()) : nullptr;
}

}  // namespace sectioncalc
