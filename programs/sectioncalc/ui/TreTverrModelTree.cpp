/*
 * Builds the model tree from the run record: one root, four groups under it, and a child per row
 * of the section results. It also makes the member result groups, which have no item in the tree.
 */
#include "programs/sectioncalc/ui/TreTverrModelTree.h"

#include "framework/data/VxChangeView.h"
#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "timber/program/qt/TreProgModelTree.h"

namespace sectioncalc {

namespace {
constexpr unsigned kTextModel = 1190, kTextMaterial = 1000, kTextGeometry = 1192,
                   kTextLoadSets = 1232, kTextResults = 1300;
constexpr int kResultChildImage = 29;
// The member results' groups: summary, details, design strengths.
constexpr int kMemberResultGroups = 3;
}  // namespace

void BuildModelTree(CVxTreTverrDoc& document, CVxTree& tree) {
    CTreTverrAnalVxRec* run = document.GetRun();
    // An incomplete model leaves the tree untouched and makes no groups.
    if (run == nullptr || !run->HasWholeModel()) return;
    CVxDataSource* geometries = run->GetGeometryList();
    CVxChangeView* geometryGroup = geometries->GetChangeView(0, false);
    // The item below takes a pair of pictures, the image number less one and the number itself, so
    // a group image of 14 gives 13 and 14. A missing group or an image of 0 falls back to the REKT
    // type's image.
    const int geometryImage = geometryGroup != nullptr && geometryGroup->GetImage() > 0
                                  ? geometryGroup->GetImage()
                                  : GeometryImage(CTreTveGeom_REKT_Rec::kSectionType);
    CVxRecordList* results = run->GetSectionResultList();
    BuildTreProgModelTree(
        tree, run, {kTextModel, run, 1, 2},
        {
            {kTextMaterial, run->GetMaterialList(), 10, 11},
            {kTextGeometry, geometries, geometryImage - 1, geometryImage},
            {kTextLoadSets, run->GetLoadSetList(), 25, 26},
            {kTextResults, results, 28, 29},
        },
        {results,
         [run](int row) {
             // The list is fetched anew for each label through the captured pointer, so the run
             // record must be alive whenever a label is asked for.
             auto* list = dynamic_cast<CTResTreTverrTverrList*>(run->GetSectionResultList());
             return list != nullptr ? list->GetRowLabel(row) : std::string();
         },
         kResultChildImage});
    // Called for its effect alone, with groups 0, 1 and 2.
    for (int group = 0; group < kMemberResultGroups; ++group)
        run->GetMemberResultList()->GetChangeView(group, false);
}

}  // namespace sectioncalc
