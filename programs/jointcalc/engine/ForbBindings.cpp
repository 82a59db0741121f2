/*
 * Connects the spread columns of the user interface to columns of the calculation's records. A
 * binding takes the run record as root source and one record or list as main source, then maps its
 * columns; a few columns go to a second record instead. When the run or a needed record is absent,
 * the bind returns false before it changes anything. The fastener bindings share one base that
 * maps the common columns and then those of the record's kind, and that swaps the latter when the
 * record is replaced. A profile name typed on a section can also link a profile from the open
 * tables.
 */
#include "ForbBindings.h"

#include "ForbKrefterRec.h"
#include "ForbTypes.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreForbindelVxRec.h"
#include "TreTveGeomRec.h"
#include "TreTverrBerRec.h"
#include "framework/data/VxRecord.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfil.h"

namespace jointcalc {

using namespace Forb;

namespace {
// The capacity slots of the common results: formula, capacity and rope part, three columns each.
constexpr int kCapacities = 6;
// Capacity i has its formula in common column 38+3i and its capacity in 39+3i, so the last one (i
// = 5) uses 53 and 54.
constexpr int kFirstFormulaColumn = 38;
// The utilisations lie side by side in a load case's result, one column per capacity: 12 to 17.
constexpr int kFirstCaseUtilisation = 12;
// Material column 20 (kmod-related factor of the EN materials) is bound only where it exists.
constexpr int kMaterialColumn20 = 20;
}  // namespace

bool CTreForbBerInfo::BindRecord(CTreForbindelVxRec* run) {
    CVxRecord* settings = run != nullptr ? run->GetCalculationSettings() : nullptr;
    if (settings == nullptr) return false;
    SetRootSource(run);
    SetMainSource(settings);
    MapColumn(0, TVERRBER_CHOOSE);
    return true;
}

bool CTreForbUtsInfo::BindRecord(CTreForbindelVxRec* run) {
    CVxRecord* print = run != nullptr ? run->GetPrintSettings() : nullptr;
    if (print == nullptr) return false;
    SetRootSource(run);
    SetMainSource(print);
    for (int column = 0; column < kBlocks; ++column) MapColumn(column, column);
    return true;
}

// Width, thickness and name come from the section, the other three columns from the member. Both
// are looked up first, so a part lacking either is left unbound rather than half mapped.
bool CTreGeomVxInfo::BindRecord(CTreForbindelVxRec* run) {
    CTreTveGeomRec* section = run != nullptr ? run->GetSection(m_part) : nullptr;
    CTreForStavElem* member = run != nullptr ? run->GetMember(m_part) : nullptr;
    if (section == nullptr || member == nullptr) return false;
    SetRootSource(run);
    SetMainSource(section);
    MapColumn(0, 0);
    MapColumn(3, FGEO_WIDTH);
    MapColumn(4, FGEO_THICKNESS);
    MapColumnToSource(5, FSTAV_OVERHANG, member);
    MapColumnToSource(6, FSTAV_OBLIQUE, member);
    MapColumnToSource(7, FSTAV_ANGLE, member);
    return true;
}

// The base class stores the name first, and a refused write links nothing. Pasted text and writes
// that do not come from a control remain plain names. The result tells only whether the name was
// stored, not whether a profile was found.
bool CTreGeomVxInfo::SetString(const std::string& v, std::uint32_t flags,
                               CVxDataDestination* sender, int spreadColumn, int row) {
    if (!CVxSpreadInfo::SetString(v, flags, sender, spreadColumn, row)) return false;
    if (spreadColumn == 0 && (flags & VXC_FROM_CONTROL) != 0 && (flags & VXC_PASTED) == 0)
        LinkNamedProfile(v);
    return true;
}

// Recovers the run from the root source set at binding. Without a run the section stays null and
// the first test returns; material kinds outside softwood to glulam are left alone too.
void CTreGeomVxInfo::LinkNamedProfile(const std::string& name) {
    auto* run = AsTreForbindelVxRec(GetRootSource());
    CTreTveGeomRec* section = run != nullptr ? run->GetSection(m_part) : nullptr;
    const int kind = run != nullptr ? run->GetMaterialKind(m_part) : -1;
    if (section == nullptr || kind < CTreNasjonalDefault::kSolidSoftwood ||
        kind > CTreNasjonalDefault::kGlulam)
        return;
    CProLibProfil* linked = section->GetProfil();
    // Retyping the name of the profile already linked ends here, with no search and no second
    // link.
    if (linked != nullptr && linked->GetText(PROFIL_NAME) == name) return;
    // The linked profile's origin goes along as the table to prefer, or an empty string when
    // nothing is linked. The cast gives null both for no match and for a profile of another class,
    // and the typed name then stands alone.
    auto* profil = dynamic_cast<CTreProfil*>(CProLibOpenTables::FindProfilNamed(
        name, linked != nullptr ? linked->GetOrigin() : std::string()));
    if (profil == nullptr) return;
    // The section takes the type of the profile's table kind; a new type puts a record of it in
    // the section's place.
    if (const int type = profil->GetSectionType();
        type >= 0 && section->GetInt(TGEOM_TYPE) != type) {
        // The section must be fetched again after this change, because the old pointer may refer
        // to the record that was replaced. A negative type skips the change and keeps the section
        // as it is.
        section->ChangeInt(type, VXC_AFTER, nullptr, TGEOM_TYPE);
        section = run->GetSection(m_part);
    }
    if (section != nullptr) section->SetProfil(profil);
}

// The main source is set before the mapping because MapColumn names no source of its own. The kind
// is remembered so that Rebind knows which columns to remove.
bool CForbKindInfo::Bind(CTreForbindelVxRec* run, CVxRecord* record) {
    if (run == nullptr || record == nullptr) return false;
    SetRootSource(run);
    SetMainSource(record);
    MapCommonColumns(run);
    m_kind = KindOf(record);
    for (const KindColumn& k : KindColumns(m_kind)) MapColumn(k.spread, k.column);
    return true;
}

// The order matters: the unmapping needs the old m_kind, so it runs before the new kind is read.
// Going from nails to bolts, spread columns 7 to 11 are unmapped and 14 is mapped to record column
// 15. Root source and common columns stay as Bind left them.
bool CForbKindInfo::Rebind(CVxRecord* record) {
    if (record == nullptr) return false;
    for (const KindColumn& k : KindColumns(m_kind)) UnmapColumn(k.spread);
    SetMainSource(record);
    m_kind = KindOf(record);
    for (const KindColumn& k : KindColumns(m_kind)) MapColumn(k.spread, k.column);
    return true;
}

bool CTreForbFGeoInfo::BindRecord(CTreForbindelVxRec* run) {
    return Bind(run, run != nullptr ? run->GetFastenerGeometry() : nullptr);
}

void CTreForbFGeoInfo::MapCommonColumns(CTreForbindelVxRec* run) {
    MapColumnToSource(0, FORBINDEL_SHEAR_PLANES, run);
    for (int s = 1; s <= 6; ++s) MapColumn(s, FGEOM_KIND + s - 1);
}

int CTreForbFGeoInfo::KindOf(CVxRecord* record) const {
    return record != nullptr ? record->GetInt(FGEOM_KIND) : -1;
}

// A spread column keeps its meaning across kinds, but a record column does not: column 16 is the
// shank profile for nails, the head diameter for screws and the crown width for staples. An
// unknown kind, including -1, adds no columns.
std::vector<CForbKindInfo::KindColumn> CTreForbFGeoInfo::KindColumns(int kind) const {
    // Spread 7 length, 8 shank, 9 head diameter, 10 two-sided, 11 staggered, 12 crown width,
    // 13 theta, 14 du, 15 lef, 16 kd.
    switch (kind) {
        case kNails:
            return {{7, 15}, {8, 16}, {9, 17}, {10, 18}, {11, 19}};
        case kBolts:
            return {{14, 15}};
        case kScrews:
            return {{7, 15}, {9, 16}, {10, 17}, {15, 18}, {16, 19}};
        case kDowels:
            return {{7, 15}};
        case kStaples:
            return {{7, 15}, {10, 18}, {12, 16}, {13, 17}};
        default:
            return {};
    }
}

bool CTreForbFMatInfo::BindRecord(CTreForbindelVxRec* run) {
    return Bind(run, run != nullptr ? run->GetFastenerMaterial() : nullptr);
}

void CTreForbFMatInfo::MapCommonColumns(CTreForbindelVxRec*) {
    for (int s = 0; s <= 4; ++s) MapColumn(s, FMAT_KIND + s);
}

int CTreForbFMatInfo::KindOf(CVxRecord* record) const {
    return record != nullptr ? record->GetInt(FMAT_KIND) : -1;
}

// Record column 10 holds the predrilled flag for nails but rho_a for screws, whose flag is in
// column 11. Bolts and dowels fall to the default and show the common columns only.
std::vector<CForbKindInfo::KindColumn> CTreForbFMatInfo::KindColumns(int kind) const {
    // Spread 5 f.ax.k, 6 f.head.k, 7 predrilled, 8 compute f.ax.k, 9 compute f.head.k,
    // 10 rho_a.
    switch (kind) {
        case kNails:
            return {{5, 8}, {6, 9}, {7, 10}, {8, 11}, {9, 12}};
        case kScrews:
            return {{5, 8}, {6, 9}, {10, 10}, {7, 11}};
        case kStaples:
            return {{5, 8}, {6, 9}};
        default:
            return {};
    }
}

bool CTreTverrMatInfo::BindRecord(CTreForbindelVxRec* run) {
    CVxRecord* material = run != nullptr ? run->GetMaterial(m_part) : nullptr;
    if (material == nullptr) return false;
    SetRootSource(run);
    return Rebind(run);
}

// A material passed in is used directly; otherwise the part's current one is fetched from the run.
// Everything is unmapped first, so that spread column 16 does not survive a change to a material
// without column 20.
bool CTreTverrMatInfo::Rebind(CTreForbindelVxRec* run, CVxRecord* material) {
    if (material == nullptr && run != nullptr) material = run->GetMaterial(m_part);
    if (material == nullptr) return false;
    UnmapAllColumns();
    SetMainSource(material);
    for (int s = 0; s <= 15; ++s) MapColumn(s, 3 + s);
    if (material->GetColInfo(kMaterialColumn20) != nullptr) MapColumn(16, kMaterialColumn20);
    return true;
}

bool CTTreTverrKapSnittInfo::BindRecord(CTreForbindelVxRec* run) {
    CVxRecordList* forces = run != nullptr ? run->GetForceSets() : nullptr;
    if (forces == nullptr) return false;
    SetRootSource(run);
    SetMainSource(forces);
    MapColumn(0, FKRAFT_FORCE);
    MapColumn(1, FKRAFT_DIRECTION);
    MapColumn(2, FKRAFT_DURATION);
    return true;
}

// Record columns 24 to 30 are skipped, hence the offset of 7 from spread column 24 on: the first
// capacity's formula, column 38, appears in spread column 31.
bool CTResTreForbFellInfo::BindRecord(CTreForbindelVxRec* run) {
    CTreForFellResult* common = run != nullptr ? run->GetCommonResults() : nullptr;
    if (common == nullptr) return false;
    SetRootSource(run);
    SetMainSource(common);
    for (int s = 0; s <= 23; ++s) MapColumn(s, s);
    for (int s = 24; s <= 50; ++s) MapColumn(s, s + 7);
    return true;
}

bool CTResTreTverrSnittInfo::BindRecord(CTreForbindelVxRec* run) {
    CVxRecordList* results = run != nullptr ? run->GetLoadCaseResults() : nullptr;
    if (results == nullptr) return false;
    SetRootSource(run);
    SetMainSource(results);
    MapColumn(0, 3);
    for (int s = 1; s <= 6; ++s) MapColumn(s, 11 + s);
    MapColumn(7, 1);
    MapColumn(8, 2);
    return true;
}

// Can be called again to move between a single load case and the whole list, which is why old
// mappings are cleared. Formulas and capacities come from the common results, utilisations from
// the load case.
bool CTTreTverrResSnittInfo::BindRecord(CTreForbindelVxRec* run, CVxRecord* result) {
    CVxRecordList* results = run != nullptr ? run->GetLoadCaseResults() : nullptr;
    CTreForFellResult* common = run != nullptr ? run->GetCommonResults() : nullptr;
    if (results == nullptr || common == nullptr) return false;
    SetRootSource(run);
    UnmapAllColumns();
    // The cast gives both branches a common pointer type, since a record and a list are different
    // classes.
    SetMainSource(result != nullptr ? static_cast<CVxDataSource*>(result) : results);
    for (int s = 0; s <= 10; ++s) MapColumn(s, s + 1);
    for (int i = 0; i < kCapacities; ++i) {
        // For i = 5 the three spread columns are 26, 27 and 28, mapped to common column 53, case
        // column 17 and common column 54; spread column 29 follows directly after.
        MapColumnToSource(11 + 3 * i, kFirstFormulaColumn + 3 * i, common);
        MapColumn(12 + 3 * i, kFirstCaseUtilisation + i);
        MapColumnToSource(13 + 3 * i, kFirstFormulaColumn + 1 + 3 * i, common);
    }
    MapColumn(29, 18);
    return true;
}

}  // namespace jointcalc
