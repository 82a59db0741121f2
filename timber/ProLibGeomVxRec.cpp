#include "timber/ProLibGeomVxRec.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "statics/StaticsRun.h"
#include "timber/ProLibKjorLayer.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/VxProLibBasisDoc.h"

VX_IMPLEMENT_SERIAL(CProLibGeomVxRec, CTGeomVxRec, 510 | VERSIONABLE_SCHEMA)

void CProLibGeomVxRec::DeclareColumns(CVxDataExchange& dx) {
    CTGeomVxRec::DeclareColumns(dx);
    DeclareLink(dx, m_profil, PROLIBGEOM_PROFIL, 0);
    DeclareInt(dx, m_rotation, PROLIBGEOM_ROTATION, VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
}

CVxRecord* CProLibGeomVxRec::ResolveLink(int column, int storedIndex) {
    if (column == PROLIBGEOM_PROFIL) return ResolveInRunList(this, kListUsedProfiles, storedIndex);
    return CTGeomVxRec::ResolveLink(column, storedIndex);
}

CProLibProfil* CProLibGeomVxRec::GetProfil() {
    return dynamic_cast<CProLibProfil*>(GetLink(PROLIBGEOM_PROFIL));
}

bool CProLibGeomVxRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                      int column) {
    if ((flags & VXC_AFTER) != 0 && column == PROLIBGEOM_PROFIL) {
        if (CProLibProfil* profil = GetProfil()) return TakeProfilName(profil, flags, sender) != 0;
        return true;
    }
    if ((flags & VXC_AFTER) != 0 && column == PROLIBGEOM_ROTATION)
        return TakeProfilName(nullptr, flags, sender) != 0;
    return CTGeomVxRec::OnColumnChange(value, flags, sender, column);
}

int CProLibGeomVxRec::TakeProfilName(CProLibProfil* profil, std::uint32_t, CVxDataDestination*) {
    if (profil != nullptr)
        ChangeString(profil->GetText(PROFIL_NAME), VXC_AFTER, nullptr, TGEOM_NAME);
    return 1;
}

void CProLibGeomVxRec::OnDataChanged(CVxRecord* record, std::uint32_t flags,
                                     CVxDataDestination* sender, int column, int row) {
    if (column == PROLIBGEOM_PROFIL)
        if (CPxtDocument* doc = GetDocument())
            doc->UpdateAllViews(nullptr, WM_VX_PROFILECHANGED, GetProfil());
    CTGeomVxRec::OnDataChanged(record, flags, sender, column, row);
}

int CProLibGeomVxRec::SetProfil(CProLibProfil* profil) {
    IProLibProject* run = GetProLibProject(this);
    CProLibProfil* copy = run != nullptr ? run->FindOrAddProfil(profil) : nullptr;
    if (copy == nullptr) return 0;
    ChangeLink(copy, VXC_AFTER, nullptr, PROLIBGEOM_PROFIL);
    return 1;
}

CProLibProfil* CProLibGeomVxRec::GetTableProfil() {
    IProLibProject* run = GetProLibProject(this);
    CProLibProfil* copy = GetProfil();
    if (run == nullptr || copy == nullptr) return nullptr;
    return run->FindTableProfil(copy);
}

int CProLibGeomVxRec::GetProfilTableKind() {
    CProLibProfil* library = GetTableProfil();
    auto* table =
        library != nullptr ? dynamic_cast<CProLibProfilTabell*>(library->GetOwnerList()) : nullptr;
    return table != nullptr ? table->GetTableKind() : -1;
}

int CProLibGeomVxRec::NextProfil() {
    if (GetProfil() == nullptr) return 0;
    CProLibProfil* library = GetTableProfil();
    CPxtDocument* doc = GetDocument();
    if (library == nullptr) {
        // Told even while dimensioning has the warnings off; the switch is left as it was.
        if (doc != nullptr) {
            const bool enabled = doc->AreWarningsEnabled();
            doc->EnableWarnings(true);
            doc->WarnOnce(kWarnNoTableToStep, true, 0);
            doc->EnableWarnings(enabled);
        }
        return 0;
    }
    CVxRecordList* table = library->GetOwnerList();
    const int index = table != nullptr ? table->IndexOf(library) : -1;
    if (index < 0) return 0;
    // The next profile of the table that is not one of those before it once more: a table that
    // holds a profile twice would find the first of the two for the second, and the step would
    // lead back there, round and round for a section that does not hold. Each step goes further
    // down the table, so sizing ends at its last profile.
    IProLibProject* run = GetProLibProject(this);
    for (int i = index + 1; i < table->GetCount(); ++i) {
        auto* next = dynamic_cast<CProLibProfil*>(table->GetAt(i));
        if (next == nullptr) return 0;
        if (run != nullptr && run->FindTableProfil(next, next->GetTableKey()) != next) continue;
        if (SetProfil(next) == 0) return 0;
        if (doc != nullptr) doc->UpdateAllViews(nullptr, WM_VX_DATAREDRAW, nullptr);
        return 1;
    }
    return 0;
}
