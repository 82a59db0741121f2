// A small timber beam for the section-point tests: a continuous-beam run record whose section
// points get the timber beam's administrator, whose members are EN 1995 timber members (their
// section points keep check results) and whose first material is structural timber. The program
// type is chosen when the beam is made (4 timber beam, 0 statics beam).
#pragma once

#include <memory>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "statics/StatBjelkVxRec.h"

class CEnkKombVxRec;
class CKombKBRec;
class CLastKBRec;
class CStavVxElem;
class CTreMatEuroRec;
class CVxTverrElem;

class SectionTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
    }
    CScriptedMessageBox box;
};

class CSectionTestRun : public CStatBjelkVxRec {
    VX_DECLARE_SERIAL(CSectionTestRun)
public:
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;
};

struct SectionBeam {
    // One simply supported span of the length (mm) with a section of second moment I (mm⁴).
    explicit SectionBeam(int programType, float length = 4000.0f, float inertia = 1.0e8f);
    ~SectionBeam();

    CPxtDocument doc;
    CSectionTestRun* run;

    CStavVxElem* Span() const;
    CTreMatEuroRec* Material() const;
    // A load case of the category (dominant when asked) with a uniform load q (kN/m).
    CLastKBRec* AddLoadCase(int category, bool dominant, float q);
    CKombKBRec* AddCombination(int type);
    void AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, float gammaMax, int kind,
                  float gammaMin, float psi);
    // The span's section points, made afresh (as the analysis makes them).
    void BuildSections();
    // The section point at x (mm); null when the span has none there.
    CVxTverrElem* SectionAt(float x) const;
    // The support type of node i (0 cantilever end, 1 free, 6 fixed ...).
    void SetSupport(int node, int type);
};
