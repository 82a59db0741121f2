#include "statics/TGeomVxRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CTGeomVxRec, CVxElemData, 510 | VERSIONABLE_SCHEMA)

namespace {
// Files from this version hold the flag column; files before the next one are read column by
// column.
constexpr int kFlagVersion = 602;
}  // namespace

void CTGeomVxRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareString(dx, m_name, TGEOM_NAME, 0, 0, "");
    DeclareInt(dx, m_type, TGEOM_TYPE, VXF_DEFAULT | VXF_NOCOPY | VXF_RECORDTYPE, 0, nullptr,
               m_nDefaultSectionType, 0, 0, 0, 0);
    for (int i = 0; i < 6; ++i)
        DeclareFloat(dx, m_dims[i], TGEOM_DIM1 + i, 0, 0, "%f", 0, 0, 0, 0, 0);
    DeclareBool(dx, m_flag, TGEOM_FLAG, VXF_DEFAULT, 0, 0);
    if (CTekKjoringRec* run = ::GetTekRun(this)) run->DeclareTypeColumns(dx, this, kListGeometries);
}

bool CTGeomVxRec::OnColumnChange(void*, std::uint32_t, CVxDataDestination*, int) {
    OnGeometryChanged(nullptr);
    return true;
}

void CTGeomVxRec::OnAttached(bool openingOrUndoing) {
    CVxElemData::OnAttached(openingOrUndoing);
    // A new record takes its class's type; one read from a file or given back by undo keeps the
    // stored type when its class serves it, so a reopened document shows what it showed before.
    if (!openingOrUndoing || !ServesSectionType(m_type)) SetInt(m_nDefaultSectionType, TGEOM_TYPE);
}

void CTGeomVxRec::ClearOtherDefaults(CVxRecordList* list, const CVxRecord* keep) {
    ForEachRecord(list, [&](CVxRecord* other) {
        // Told as a change: a form showing the other section shows its box cleared.
        if (other != keep && other->GetInt(TGEOM_FLAG) != 0)
            other->ChangeInt(0, 0, nullptr, TGEOM_FLAG);
    });
}

bool CTGeomVxRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxElemData::GetLoadFlags(ar, flags)) return false;
    m_fileVersion = ArchiveFileVersion(ar);
    if (m_fileVersion <= kFlagVersion - 1) {
        flags |= 2;
        return true;
    }
    return !IsNewerThanProgram(ar);
}

bool CTGeomVxRec::IsColumnInFile(int column) {
    if (column == TGEOM_FLAG && m_fileVersion < kFlagVersion) return false;
    return CVxElemData::IsColumnInFile(column);
}

double CTGeomVxRec::GetSpacingBase() {
    return 0.0;
}
int CTGeomVxRec::OnGeometryChanged(CObject*) {
    return 1;
}
int CTGeomVxRec::Validate() {
    return 0;
}
