// What the timber beam's result views decide without a window: the four utilisation curves of
// the result graph for a shown combination or for the envelope, the records the section dialog
// of the graph reads, the combination a selected object stands for, and the neighbour an arrow
// of the result forms steps to. Utilisations are ratios (1 = the capacity).
//
// The section results of a combination are kept per section point in list 792, one record per
// ultimate combination (calculation type 0) in the order of the combination list; the largest of
// them per section in the section summary (list 1314). Both exist only while the timber design is
// valid (the document's AreDesignResultsValid).
#pragma once

#include <memory>
#include <vector>

#include "beam/ui/MinMaxFigure.h"
#include "timber/TreKapTverrResult.h"

class CStatBjelkVxRec;
class CVxChangeView;
class CVxDataSource;
class CVxRecord;

// The four utilisation curves, each one section-result column along the beam.
class CMaxStrekkBoyningFigure : public CMinMaxFigure {
public:
    // Bending about Y with lateral buckling (6.35), title 3352.
    CMaxStrekkBoyningFigure(float vw, float ww, float ox, int listType, int index)
        : CMinMaxFigure(vw, ww, ox, listType, index, TVERRRES_LATERAL, -1, false, true, 3352) {}
};
class CMaxBoyningFigure : public CMinMaxFigure {
public:
    // Axial force with bending (6.17 / 6.19), title 3412.
    CMaxBoyningFigure(float vw, float ww, float ox, int listType, int index)
        : CMinMaxFigure(vw, ww, ox, listType, index, TVERRRES_AXIAL_KM3, -1, false, true, 3412) {}
};
class CMaxTrykkBoyningFigure : public CMinMaxFigure {
public:
    // Axial force with bending about the other axis (6.18 / 6.20), title 3416.
    CMaxTrykkBoyningFigure(float vw, float ww, float ox, int listType, int index)
        : CMinMaxFigure(vw, ww, ox, listType, index, TVERRRES_AXIAL_KM2, -1, false, true, 3416) {}
};
class CMaxSkjaerFigure : public CMinMaxFigure {
public:
    // Shear with torsion, title 3400.
    CMaxSkjaerFigure(float vw, float ww, float ox, int listType, int index)
        : CMinMaxFigure(vw, ww, ox, listType, index, TVERRRES_SHEAR_TORSION, -1, false, true,
                        3400) {}
};

// One utilisation curve of the graph: which figure, on which list and record.
struct CUtilisationFigurePlan {
    enum Kind { kBendingLateral, kAxialBending, kAxialBendingOther, kShear };
    Kind kind = kBendingLateral;
    int listType = 0;
    int recordIndex = 0;
    bool operator==(const CUtilisationFigurePlan&) const = default;
};

// Position of the combination among the ultimate combinations (type 0) of its list, the index
// of its record in the section results (list 792); -1 for another type or no list.
int UltimateIndex(const CVxRecord* combination);
// Whether the run record has an ultimate combination (type 0).
bool HasUltimateCombination(const CStatBjelkVxRec* run);

// The curves for the combination (null: the envelope) and the kinds of result the document has
// valid (CPxtDocument::GetValidResults): the four figures, top to bottom, for an ultimate
// combination on its section results, and for the envelope, when the run has an ultimate
// combination, on the section summaries; none without a valid design and none for a combination
// of another type.
std::vector<CUtilisationFigurePlan> UtilisationFigurePlans(const CStatBjelkVxRec* run,
                                                           const CVxRecord* combination,
                                                           int validResults);
// The figure of a plan as the graph stacks them (view width 5000, world width 50000 mm, world x
// offset 500).
std::unique_ptr<CMinMaxFigure> MakeUtilisationFigure(const CUtilisationFigurePlan& plan);

// The combination an object shown by the graph stands for: a combination itself, the combination
// a member check input links (its column 0); null for the run record (the envelope) and anything
// else. `known` tells whether the object is one of these kinds.
CVxRecord* ShownCombination(CVxDataSource* object, bool& known);

// The section result the section dialog of the graph binds to its utilisation fields: with mode
// 0 or 1 the section's summary (list 1314); otherwise the section result at the combination's
// index among the ultimate combinations (list 792); null for a combination whose type is neither
// 0 nor 8, and when the record is missing.
CVxRecord* FindUtilisationRecord(CVxRecord* section, int mode, const CVxRecord* combination);

// The nearest ultimate combination (type 0) before (step -1) or after (step +1) the combination
// in its list; null when there is none. Only these have the timber result groups to step to.
CVxRecord* NearestUltimateCombination(const CVxRecord* combination, int step);

// The view class names the timber result groups give.
inline constexpr const char* kTimberResultsView = "CTResTreBjeSnittView";
inline constexpr const char* kTimberDetailsView = "CTDetTreBjeSnittView";
inline constexpr const char* kTimberStrengthsView = "CTFasTreBjeSnittView";
inline constexpr const char* kTimberGraphFrame = "CRodOvoviResultGrafFrame";
inline constexpr const char* kTimberGraphView = "CRodOvoviResultGrafView";

// Gives a timber result group its form view, the utilisation graph in the graphic pane (flags
// 63) and the tree flags.
void SetUpTimberResultGroup(CVxChangeView* group, const char* formView, unsigned treeFlags);
