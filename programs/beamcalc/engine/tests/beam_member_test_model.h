// A small timber beam for the member tests: the beam program's run record in the timber model
// (program type 4) with one simply supported span over a timber geometry. The member, its
// statics object and its section points are driven directly, without the statics.
#pragma once

#include <memory>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

class CDidArevezStavElem;
class CDidArevezVxRec;
class CKombKBRec;
class CLastKBRec;
class CStatikkTreStavKB;
class CTreGeomVxRec;
class CVxTverrElem;

class MemberTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
    }
    CScriptedMessageBox box;
};

struct MemberBeam {
    // One simply supported span of the length (mm).
    explicit MemberBeam(float length = 4000.0f);

    CPxtDocument doc;
    CDidArevezVxRec* run;
    CTreGeomVxRec* geometry;

    CDidArevezStavElem* Span() const;
    CStatikkTreStavKB* Statikk() const;
    // A load case of the load-duration class (0 P ... 4 I).
    CLastKBRec* AddLoadCase(int duration);
    CKombKBRec* AddCombination(int type);
    // The span's section points, made afresh (as the analysis makes them).
    void BuildSections();
    CVxTverrElem* Section(int index) const;
    int SectionCount() const;
};
