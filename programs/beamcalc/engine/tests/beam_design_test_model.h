// A timber beam document for the design-calculation tests: the beam program's run record in the
// timber model over one simply supported span, a C24 material (annex without national choices,
// gamma_M 1.3, service class 1), a sawn-timber table of 45 mm wide sections that counts as open
// and a geometry over one of its profiles, in the program's document.
#pragma once

#include <utility>
#include <vector>

#include "programs/beamcalc/engine/TreGeom_REKT_KBRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/VxMatrise.h"
#include "timber/TimberSectionTable.h"

class CDidArevezStavElem;
class CDidArevezVxRec;
class CKombKBRec;
class CLastKBRec;
class CRodOvoviBerRec;
class CTreMatEuroRec;
class CVxTverrElem;

struct DesignBeam {
    // The table's sections (h, b in m, in table order); the span over the section `first`.
    explicit DesignBeam(std::vector<std::pair<double, double>> sections = {{0.220, 0.045}},
                        int first = 0, float length = 4000.0f);
    ~DesignBeam();

    CVxDidArevezDoc doc;
    CDidArevezVxRec* run;
    TimberSectionTable table;
    CTreMatEuroRec* material;
    CTreGeom_REKT_KBRec* geometry;  // made by the run record's factory

    CDidArevezStavElem* Span() const;
    CRodOvoviBerRec* Settings() const;
    // A load case of the category, load-duration class and dominant flag with a uniform load q
    // (kN/m) over the span.
    CLastKBRec* AddLoadCase(int category, int duration, bool dominant, float q);
    CKombKBRec* AddCombination(int type);
    // The section point at x (mm); null when the span has none there.
    CVxTverrElem* SectionAt(float x) const;
    // The geometry takes the table profile at the index, and with it the profile's values.
    void UseProfil(int index);
};

// An analysis that only records that it ran and answers as told (no section forces). A statics
// told to fail says so as the real one does, with the matrix message of a zero pivot.
struct StandInAnalysis : CBeamAnalysis {
    int RunStatics(CStatBjelkVxRec* run) override {
        ++staticsRuns;
        if (staticsResult == 0 && run != nullptr)
            run->ShowMatrixError(CVxMatrise::kInvertPivotTooSmall);
        return staticsResult;
    }
    int CalcDeflectionPass(CStatBjelkVxRec*) override { return 1; }
    int ShowsUltimateResults(CStatBjelkVxRec*) override { return 0; }
    int staticsResult = 1;
    int staticsRuns = 0;
};

// The real analysis, counted.
struct CountedBeamAnalysis : CBeamAnalysis {
    int RunStatics(CStatBjelkVxRec* run) override;
    int CalcDeflectionPass(CStatBjelkVxRec* run) override;
    int ShowsUltimateResults(CStatBjelkVxRec* run) override;
    int staticsRuns = 0;
};
