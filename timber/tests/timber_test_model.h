// A small timber document for the material tests: a run record with a material list whose
// factory maps the kinds to the EN material classes (0 softwood, 1 hardwood, 2 glulam, others the
// EN base) and whose type declarations give the defaults a program would (class C24, gamma_M 1.25,
// strength factor 1).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreMatEuroRec.h"

class TimberTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
    }
    CScriptedMessageBox box;
};

class CTimberTestRun : public CTekKjoringRec {
    VX_DECLARE_SERIAL(CTimberTestRun)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;
    void OnMaterialKindChanged(int index, int kind, std::uint32_t flags) override {
        kindChanges.push_back({index, kind, flags});
    }

    struct KindChange {
        int index, kind;
        std::uint32_t flags;
    };
    std::vector<KindChange> kindChanges;

    // The kind of the next material AddNew makes.
    int nextKind = 0;
    CVxRecordList* m_materials = nullptr;  // 114
};

// The defaults a program declares for the timber materials (class C24, gamma_M 1.25, strength
// factor 1).
void DeclareTimberTestDefaults(CVxDataExchange& dx, int recordType);

struct TimberModel {
    TimberModel();
    CPxtDocument doc;
    CTimberTestRun* run;
    // A new material of the kind, attached as the user's insert would.
    CTreMatEuroRec* AddMaterial(int kind);
};
