// A statics document with the beam's own lists beside those of the element model: the column
// geometries (list 1235) and a program type the tests choose.
#pragma once

#include "statics/EgenLastKBRec.h"
#include "statics/GenMatKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"
#include "statics/tests/statics_test_model.h"

class CBeamTestRun : public CTestStaticsRun {
    VX_DECLARE_SERIAL(CBeamTestRun)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    int GetProgramType() const override { return m_programType; }
    CVxRecordList* NewRunList(int listType) override;
    // As the beam run record: the span after the given one.
    CVxRecord* GetNextMember(CVxRecord* member) override {
        const int i = m_members->IndexOf(member);
        return i >= 0 && i + 1 < m_members->GetCount() ? m_members->GetAt(i + 1) : nullptr;
    }
    // As the beam run record: every span resets its results of the case.
    void ResetLoadCaseResults(CLastVxRec* loadCase) override {
        ForEachRecord(m_members, [&](CVxRecord* r) {
            static_cast<CStavVxElem*>(r)->ResetLoadCaseResults(loadCase);
        });
    }
    // As the beam run record: the spans clear their section points' records of the case and
    // hand them their end forces of the case.
    void ResetSectionLoadCaseResults(CVxRecord* loadCase) override {
        ForEachRecord(m_members, [&](CVxRecord* r) {
            static_cast<CStavVxElem*>(r)->ResetSectionLoadCaseResults(loadCase);
        });
    }
    void ApplyEndForcesToSections(CLastVxRec* loadCase) override {
        ForEachRecord(m_members, [&](CVxRecord* r) {
            static_cast<CStavVxElem*>(r)->ApplyEndForcesToSections(loadCase);
        });
    }
    CTverrGeomKBList* Geometries() { return static_cast<CTverrGeomKBList*>(m_geometries); }
    CKnuteOpplKBList* Nodes() { return static_cast<CKnuteOpplKBList*>(m_nodes); }

    int m_programType = -1;
    CSoyleGeomKBList* m_columns = nullptr;  // 1235
};

struct BeamTestModel {
    BeamTestModel() {
        doc.SetRunRecord(std::make_unique<CBeamTestRun>());
        run = static_cast<CBeamTestRun*>(doc.GetRunRecord());
    }
    CSoylOpplVxElem* AddColumn() {
        return static_cast<CSoylOpplVxElem*>(run->m_columns->AddNew(true, 0, nullptr));
    }
    // A node at x with a support type (set directly, as a file would hold it).
    CKnuteOpplKBElem* AddNode(float x, int type, float width = 300) {
        auto* n = static_cast<CKnuteOpplKBElem*>(run->m_nodes->AddNew(true, 0, nullptr));
        n->SetFloat(x, KNUTE_X);
        n->SetInt(type, KNOPP_TYPE);
        n->SetFloat(width, KNOPP_WIDTH);
        return n;
    }
    CStavVxElem* AddMember(float length, CVxRecord* geometry = nullptr) {
        auto* member = static_cast<CStavVxElem*>(run->m_members->AddNew(true, 0, nullptr));
        member->SetFloat(length, STAV_LENGTH);
        if (geometry != nullptr) member->SetUniformGeometry(geometry, 0);
        return member;
    }
    CVxRecord* AddGeometry(float area) {
        CVxRecord* g = run->m_geometries->AddNew(true, 0, nullptr);
        g->SetFloat(area, TGEOM_DIM1);
        return g;
    }
    CVxRecord* AddMaterial(float density) {
        CVxRecord* mat = run->m_materials->AddNew(true, 0, nullptr);
        mat->SetFloat(density, GENMAT_DENSITY);
        return mat;
    }
    template <class Case = CLastKBRec>
    Case* AddCase(const std::string& name) {
        auto* c = new Case;
        run->m_loadCases->AddTail(c);
        c->SetString(name, LAST_NAME);
        return c;
    }
    CPxtDocument doc;
    CBeamTestRun* run;
};
