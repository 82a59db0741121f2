/*
 * Builds the tree of a connection document from its run record: one root for the record and five
 * items below it, each tied to the list or record it stands for. The load case results serve
 * twice, as the record of the last item and as the list from which the numbered children are made,
 * row 0 being labelled 1.
 */
#include "programs/jointcalc/ui/TreForbModelTree.h"

#include "platform/format.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "timber/program/qt/TreProgModelTree.h"

namespace jointcalc {

namespace {
constexpr unsigned kTextModel = 1150, kTextMaterial = 1000, kTextGeometry = 1152,
                   kTextForceSets = 1232, kTextCommonResults = 1299, kTextUtilisations = 1302,
                   kTextLoadCaseLabel = 1154;
constexpr int kResultChildImage = 29;
}  // namespace

// Adds nothing when the document has no run record or HasWholeModel is false.
void BuildModelTree(CVxTreForbiDoc& document, CVxTree& tree) {
    CTreForbindelVxRec* run = document.GetRun();
    if (run == nullptr || !run->HasWholeModel()) return;
    CVxRecordList* results = run->GetLoadCaseResults();
    BuildTreProgModelTree(
        tree, run, {kTextModel, run, 1, 2},
        {
            {kTextMaterial, run->GetMaterialList(), 10, 11},
            {kTextGeometry, run->GetMemberList(), 13, 14},
            {kTextForceSets, run->GetForceSets(), 25, 26},
            {kTextCommonResults, run->GetCommonResults(), 28, 29},
            {kTextUtilisations, results, 28, 29},
        },
        {results, [](int row) { return VxFormat(LoadString(kTextLoadCaseLabel), row + 1); },
         kResultChildImage});
}

}  // namespace jointcalc
