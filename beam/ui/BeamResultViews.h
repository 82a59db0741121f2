// What the beam's result forms and the result-curve view decide without a window: which extremes
// a table binds and the caption it shows, which curve figures the curve view stacks for a state of
// the document, which combination a selected tree object stands for, and the views a result data
// group opens in the form and graphic panes of the beam's frame.
//
// Kinds of extremes: 0 over the ultimate combinations, 1 over the serviceability combinations.
// Captions are string ids, 0 for an empty caption.
#pragma once

#include <memory>
#include <vector>

class CMinMaxFigure;
class CStatBjelkVxRec;
class CVxChangeView;
class CVxDataSource;
class CVxRecord;

struct CResultChoice {
    int kind = 0;
    unsigned caption = 0;
    bool operator==(const CResultChoice&) const = default;
};

// Whether the run's combinations hold an ultimate (type 0) / a serviceability (types 1-3) one.
bool HasUlsCombination(const CStatBjelkVxRec* run);
bool HasSlsCombination(const CStatBjelkVxRec* run);

// The span-force summary over all combinations: the ultimate extremes (1310) when an ultimate
// combination exists, else the serviceability ones (1314) when one exists, else kind 0 without
// caption.
CResultChoice SpanForceExtremes(bool uls, bool sls);
// The displacement table over all combinations: always the serviceability extremes (1314).
CResultChoice DisplacementExtremes();
// The support-force table of the node list's result group 1 or 2: group 1 reads 1310 when an
// ultimate combination exists, else 1314; group 2 reads 1314 unless only ultimate combinations
// exist. Kind 1 without an ultimate combination or for group 2 with a serviceability one.
CResultChoice SupportForceExtremes(int group, bool uls, bool sls);

// The combination a selected object stands for: the object itself when it is a combination, the
// linked combination of a span-force record, else null.
CVxRecord* CombinationOfObject(CVxDataSource* object);

// One curve figure of the result-curve view.
struct CCurveFigurePlan {
    enum Kind { kMoment, kShear, kDeflection, kMomentSls, kShearSls };
    Kind kind = kMoment;
    int listType = 0;
    int recordIndex = 0;
    unsigned title = 0;
    bool operator==(const CCurveFigurePlan&) const = default;
};
// The figures, top to bottom, for the combination (null: the extremes) and the kinds of result
// the document has valid (CPxtDocument::GetValidResults). An inactive combination (type -2) and a
// document without valid statics have none.
std::vector<CCurveFigurePlan> CurveFigurePlans(const CStatBjelkVxRec* run, CVxRecord* combination,
                                               int validResults);
// The figure of a plan, sized as the curve view stacks them.
std::unique_ptr<CMinMaxFigure> MakeCurveFigure(const CCurveFigurePlan& plan);
// The mode of the section-force dialog a curve click opens: 255 for a shown combination, else 0
// with an ultimate combination, else 1.
int SectionDialogMode(const CVxRecord* combination, bool uls);

// The view class names of the result forms and of the result-curve frame.
inline constexpr const char* kSpanForceView = "CFeltKreftKBAlfaView";
inline constexpr const char* kDisplacementView = "CForskyFeltKBAlfaView";
inline constexpr const char* kSupportForceView = "COpplKKreftKBAlfaView";
inline constexpr const char* kSectionForceView = "CTKombKBSnittAlfaView";
inline constexpr const char* kCurveFrame = "CTKombKBSnittGrafFrame";
inline constexpr const char* kCurveView = "CTKombKBSnittGrafView";

// Gives a result data group its form view, the result-curve frame in the graphic pane and the
// tree flags 63 (the group is handed to the views when selected).
void SetUpResultGroup(CVxChangeView* group, const char* formView);
