// The fixture of the run-record tests: a settings sandbox, the beam program's module number, a
// scripted message box, and a beam document on the timber beam's run record with a cross-section
// table that counts as open while the beam lives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "timber/TimberSectionTable.h"
#include "timber/VxProLibBasisDoc.h"

class CProLibProfilTabell;
class CStavVxElem;
class CTreGeomVxRec;

class RunRecordTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
    }
    // The texts the box showed, in order.
    std::vector<std::string> ShownTexts() const;

    CScriptedMessageBox box;
};

struct RunBeam {
    // A new document of the program type with a table of the sections (h, b in m) of a glulam
    // table when `glulam` is set, else of sawn timber.
    explicit RunBeam(int programType,
                     std::vector<std::pair<double, double>> sections = {{0.195, 0.045}},
                     bool glulam = false);
    RunBeam(const RunBeam&) = delete;
    RunBeam& operator=(const RunBeam&) = delete;

    // A span of the length (mm) appended at the right end.
    CStavVxElem* AddSpan(float length);
    // A timber geometry over the table's profile at the index, appended to the geometry list.
    CTreGeomVxRec* AddTimberGeometry(int profile = 0);
    CStavVxElem* Span(int index) const;

    CVxTreBasisDoc doc;
    CDidArevezVxRec* run;
    TimberSectionTable sectionTable;
    CProLibProfilTabell* tableList;
};
