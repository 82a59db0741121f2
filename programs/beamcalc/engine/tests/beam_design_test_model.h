// A timber beam document for the design-calculation tests: the beam program's run record in the
// timber model over one simply supported span, a C24 material (annex without national choices,
// gamma_M 1.3, service class 1), a sawn-timber table of 45 mm wide sections that counts as open
// and a geometry over one of its profiles. The document's calculation is the settings record's,
// its result bits are statics, deflections and timber design, and it gives the timber warnings.
#pragma once

#include <utility>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "statics/StaBjeBerRec.h"
#include "timber/VxProLibBasisDoc.h"

class CDidArevezStavElem;
class CDidArevezVxRec;
class CKombKBRec;
class CLastKBRec;
class CProLibProfilTabell;
class CRodOvoviBerRec;
class CTreGeomVxRec;
class CTreMatEuroRec;
class CTreProfilKjoringRec;
class CVxTverrElem;

class CDesignTestDoc : public CVxTreBasisDoc {
public:
    int GetResultStatusMask() const override { return 2 | 4 | 8; }
    int Calculate() override;
};

struct DesignBeam {
    // The table's sections (h, b in m, in table order); the span over the section `first`.
    explicit DesignBeam(std::vector<std::pair<double, double>> sections = {{0.220, 0.045}},
                        int first = 0, float length = 4000.0f);
    ~DesignBeam();

    CDesignTestDoc doc;
    CDidArevezVxRec* run;
    CPxtDocument tableDoc;
    CTreProfilKjoringRec* table;
    CProLibProfilTabell* tableList;
    CTreMatEuroRec* material;
    CTreGeomVxRec* geometry;

    CDidArevezStavElem* Span() const;
    CRodOvoviBerRec* Settings() const;
    // A load case of the category, load-duration class and dominant flag with a uniform load q
    // (kN/m) over the span.
    CLastKBRec* AddLoadCase(int category, int duration, bool dominant, float q);
    CKombKBRec* AddCombination(int type);
    // The section point at x (mm); null when the span has none there.
    CVxTverrElem* SectionAt(float x) const;
    // The geometry takes the table profile at the index.
    void UseProfil(int index);
};

// An analysis that only records that it ran and answers as told (no section forces).
struct StandInAnalysis : CBeamAnalysis {
    int RunStatics(CStatBjelkVxRec*) override {
        ++staticsRuns;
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
