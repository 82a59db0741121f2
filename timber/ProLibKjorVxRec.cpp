/*
 * Gives the run record a list of used profiles by answering the list questions for type 710 and
 * passing other types to the base class. Geometries get shared copies through FindOrAddProfil, and
 * saving first drops the copies that have no back references. The derived record adds only the
 * creation of the check lists.
 */
#include "timber/ProLibKjorVxRec.h"

#include "framework/data/PxtDocument.h"
#include "platform/archive.h"
#include "timber/ProLibProfil.h"
#include "timber/TreKapStavRec.h"
#include "timber/VxProLibBasisDoc.h"

VX_IMPLEMENT_SERIAL(CProLibKjorVxRec, CTekKjoringRec, 520 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreBibKjorVxRec, CProLibKjorVxRec, 520 | VERSIONABLE_SCHEMA)

void CProLibKjorVxRec::InitRecord() {
    CTekKjoringRec::InitRecord();
    // A list that already exists is kept, so a repeated call neither replaces nor registers it
    // twice.
    if (m_pProfiles == nullptr) {
        m_pProfiles = new CVxRecordList;
        m_pProfiles->SetOwnsFlag(1);
        AddSubList(m_pProfiles);
    }
}

CVxRecordList* CProLibKjorVxRec::CreateSubList(int listType) {
    if (listType == kListUsedProfiles) return new CVxRecordList;
    return CTekKjoringRec::CreateSubList(listType);
}

CVxRecordList** CProLibKjorVxRec::GetSubListPtr(int listType) {
    if (listType == kListUsedProfiles) return &m_pProfiles;
    return CTekKjoringRec::GetSubListPtr(listType);
}

int CProLibKjorVxRec::GetSubListType(const CVxRecordList* list) const {
    // Without the null test, a null list would match m_pProfiles before InitRecord has made it.
    if (list != nullptr && list == m_pProfiles) return kListUsedProfiles;
    return CTekKjoringRec::GetSubListType(list);
}

CVxRecord* CProLibKjorVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list != nullptr && list == m_pProfiles) return new CProLibProfil;
    return CTekKjoringRec::CreateListRecord(list, typeValue, column);
}

CProLibProfil* CProLibKjorVxRec::FindOrAddProfil(CProLibProfil* profil) {
    if (profil == nullptr || m_pProfiles == nullptr) return nullptr;
    for (int i = 0; i < m_pProfiles->GetCount(); ++i) {
        auto* copy = dynamic_cast<CProLibProfil*>(m_pProfiles->GetAt(i));
        if (copy != nullptr && copy->IsSameAs(profil) != 0) return copy;
    }
    // The copy gets the runtime class of the source, since IsSameAs rejects a different class and
    // would otherwise never find this copy again.
    CObject* made = profil->GetRuntimeClass()->CreateObject();
    auto* copy = dynamic_cast<CProLibProfil*>(made);
    if (copy == nullptr) {
        delete made;
        return nullptr;
    }
    m_pProfiles->AddTail(copy);
    copy->CopyFrom(profil);
    return copy;
}

CProLibProfil* CProLibKjorVxRec::FindTableProfil(CProLibProfil* copy) {
    auto* doc = dynamic_cast<CVxProLibBasisDoc*>(GetDocument());
    return doc != nullptr ? doc->FindTableProfil(copy) : nullptr;
}

void CProLibKjorVxRec::Serialize(CArchive& ar) {
    if (ar.IsStoring() && m_pProfiles != nullptr) {
        CPxtDocument* doc = GetDocument();
        // The status flags are saved here and put back after the removal, so that tidying the list
        // does not itself change the document's status.
        const int status = doc != nullptr ? doc->GetStatusFlags() : 0;
        // Runs from the end because a removal shifts the later records down: after index 1 of
        // three is removed, the old index 2 sits at 1 and has already been checked.
        for (int i = m_pProfiles->GetCount() - 1; i >= 0; --i)
            if (m_pProfiles->GetAt(i)->GetBackReferenceCount() == 0)
                m_pProfiles->RemoveAtIndex(i, 0, nullptr);
        if (doc != nullptr) doc->SetStatusFlags(status);
    }
    CTekKjoringRec::Serialize(ar);
}

CVxRecordList* CTreBibKjorVxRec::CreateSubList(int listType) {
    switch (listType) {
        case kListMemberCheckInputs:
        case kListSectionCheckResults:
        case kListMemberCheckResults:
            return new CVxRecordList;
        default:
            return CProLibKjorVxRec::CreateSubList(listType);
    }
}
