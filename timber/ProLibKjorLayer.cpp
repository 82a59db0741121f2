/*
 * Holds the work of the run-record layers that needs the concrete profile and list types, so the
 * templates only forward to it. Adding a profile searches the project's list first and makes a
 * copy only when no equal one with the same origin is there.
 */
#include "timber/ProLibKjorLayer.h"

#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreKapStavRec.h"
#include "timber/VxProLibBasisDoc.h"

namespace prolib_layer {

CVxRecord* NewUsedProfil() {
    return new CProLibProfil;
}

const CRuntimeClass* UsedProfilClass() {
    return RUNTIME_CLASS(CProLibProfil);
}

CProLibProfil* FindOrAddProfil(CVxRecordList* profiles, CProLibProfil* profil) {
    if (profil == nullptr || profiles == nullptr) return nullptr;
    // A profile of a table gives its copy the table's key; a copy (a pasted one) keeps its own.
    const bool inTable = dynamic_cast<CProLibProfilTabell*>(profil->GetOwnerList()) != nullptr;
    // IsSameProfil leaves the origin out, so it is compared separately: 48x198 chosen from two
    // tables with different keys gives two copies.
    const std::string origin = inTable ? profil->GetTableKey() : profil->GetOrigin();
    for (POSITION pos = profiles->GetHeadPosition(); pos != nullptr;) {
        auto* copy = DynamicDowncast<CProLibProfil>(profiles->GetNext(pos));
        if (copy != nullptr && copy->IsSameProfil(profil) != 0 && copy->GetOrigin() == origin)
            return copy;
    }
    CObject* made = profil->GetRuntimeClass()->CreateObject();
    auto* copy = dynamic_cast<CProLibProfil*>(made);
    if (copy == nullptr) {
        delete made;
        return nullptr;
    }
    profiles->AddTail(copy);
    copy->CopyFrom(profil);
    // This must follow CopyFrom, which overwrites the origin with the source's own.
    if (inTable) copy->SetOrigin(origin);
    return copy;
}

CProLibProfil* FindTableProfil(CVxRecord* run, CProLibProfil* copy,
                               const std::string& chosenTable) {
    auto* doc = dynamic_cast<CProLibTableLookup*>(run->GetDocument());
    return doc != nullptr ? doc->FindTableProfil(copy, chosenTable) : nullptr;
}

CVxRecordList* NewCheckList(int listType) {
    switch (listType) {
        case kListMemberCheckInputs:
        case kListSectionCheckResults:
        case kListMemberCheckResults:
            return new CVxRecordList;
        default:
            // Null tells the calling layer to ask its base class instead.
            return nullptr;
    }
}

}  // namespace prolib_layer
