// The project layers of the run records whose sections come from cross-section tables, written
// once over any run-record base: the cross-section and connection programs put them on the
// engineering-line run record (CProLibKjorVxRec, CTreBibKjorVxRec), the beam program on the
// continuous-beam run record.
//
// TProLibKjorLayer keeps one copy of every profile the project uses (list 710), shared by all
// the geometries that link it; the project's file holds only the copies something links.
// TTreBibKjorLayer gives the timber members and section points their check lists (791 inputs,
// 793 results of a member; 792 results of a section point).
#pragma once

#include "framework/data/VxRecordList.h"
#include "platform/archive.h"
#include "timber/ProLibProject.h"

enum : int { kListUsedProfiles = 710 };

// The parts of the layers that do not depend on the base.
namespace prolib_layer {
// A new record of the used-profile list.
CVxRecord* NewUsedProfil();
// The class of the records NewUsedProfil makes.
const CRuntimeClass* UsedProfilClass();
CProLibProfil* FindOrAddProfil(CVxRecordList* profiles, CProLibProfil* profil);
CProLibProfil* FindTableProfil(CVxRecord* run, CProLibProfil* copy, const std::string& chosenTable);
// A new check list of a timber member or section point (791, 792, 793); null for other types.
CVxRecordList* NewCheckList(int listType);
}  // namespace prolib_layer

template <class TBase>
class TProLibKjorLayer : public TBase, public IProLibProject {
public:
    void InitRecord() override {
        TBase::InitRecord();
        if (m_pProfiles == nullptr) {
            m_pProfiles = new CVxRecordList;
            m_pProfiles->SetOwnsFlag(1);
            // A copy nothing links any more stays until the project is closed, but its file
            // holds only the copies linked.
            m_pProfiles->SetWritesLinkedRecordsOnly(true);
            this->AddSubList(m_pProfiles);
        }
    }
    CVxRecordList* CreateSubList(int listType) override {
        if (listType == kListUsedProfiles) return new CVxRecordList;
        return TBase::CreateSubList(listType);
    }
    CVxRecordList** GetSubListPtr(int listType) override {
        if (listType == kListUsedProfiles) return &m_pProfiles;
        return TBase::GetSubListPtr(listType);
    }
    int GetSubListType(const CVxRecordList* list) const override {
        if (list != nullptr && list == m_pProfiles) return kListUsedProfiles;
        return TBase::GetSubListType(list);
    }
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override {
        if (list != nullptr && list == m_pProfiles) return prolib_layer::NewUsedProfil();
        return TBase::CreateListRecord(list, typeValue, column);
    }
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override {
        if (list != nullptr && list == m_pProfiles)
            return classes.Add(prolib_layer::UsedProfilClass());
        TBase::GetListRecordClasses(list, classes);
    }
    CVxRecordList* GetProfilList() const override { return m_pProfiles; }
    CProLibProfil* FindOrAddProfil(CProLibProfil* profil) override {
        return prolib_layer::FindOrAddProfil(m_pProfiles, profil);
    }
    using IProLibProject::FindTableProfil;
    CProLibProfil* FindTableProfil(CProLibProfil* copy, const std::string& chosenTable) override {
        return prolib_layer::FindTableProfil(this, copy, chosenTable);
    }

private:
    CVxRecordList* m_pProfiles = nullptr;  // 710
};

template <class TBase>
class TTreBibKjorLayer : public TBase {
public:
    CVxRecordList* CreateSubList(int listType) override {
        if (CVxRecordList* list = prolib_layer::NewCheckList(listType)) return list;
        return TBase::CreateSubList(listType);
    }
};
