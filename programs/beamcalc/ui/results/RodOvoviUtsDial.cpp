/*
 * Extends the continuous beam's print contents with the timber choices. BindControls points both
 * info objects at the run record, and FillTree then adds items that refer to these objects by
 * address, column and row. The objects are members of the dialog, so they last as long as it does.
 */
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/VxRecord.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"

namespace {
// The value in the type column that marks an ultimate combination; rows with another value get no
// items.
constexpr int kUltimate = 0;
enum : unsigned {
    kTextUtilisations = 3214,  // "Utnyttelser"
    kTextCombination = 2217,   // "Kombinasjon: %s"
    kTextCurves = 3215,        // "Kurver for utnyttelse"
    kTextDetails = 3301,       // "Detaljer"
    kTextStrengths = 3302,     // "Dimensjonerende fastheter"
};
// Binding columns of CRodOvoviKombUtsInfo.
enum { kName = 0, kType = 1, kTable = 2, kCurves = 3, kDetails = 4, kStrengths = 5 };
}  // namespace

CRodOvoviUtsDial::CRodOvoviUtsDial(QWidget* parent) : CStaBjeUtsDial(parent) {}

void CRodOvoviUtsDial::BindControls() {
    CVxRecord* run = GetRunRecord();
    // Both sources are set ahead of the base call, so whatever the base does while binding already
    // finds the timber data in place.
    m_timberPrint.SetRootSource(run);
    m_timberCombinations.SetRootSource(run);
    CStaBjeUtsDial::BindControls();
}

void CRodOvoviUtsDial::FillTree() {
    CStaBjeUtsDial::FillTree();
    CDidArevezVxRec* run = AsDidArevezVxRec(GetRunRecord());
    // The base class has filled in its items by now, so leaving here gives the plain continuous
    // beam's contents.
    if (run == nullptr || run->IsDesignProgram() == 0) return;
    AddItem(kTextUtilisations, {}, 3, 5, TVI_ROOT, 0, &m_timberPrint, 0, 0);
    CVxDataSource* choices = m_timberCombinations.GetMainSource();
    const int rows = choices != nullptr ? choices->GetCount() : 0;
    CVxSpreadInfo* choice = &m_timberCombinations;
    for (int row = 0; row < rows; ++row) {
        // Starts at a value that is not kUltimate; a row whose type can't be read is skipped too.
        std::int32_t type = -1;
        if (!m_timberCombinations.GetInt(type, kType, row) || type != kUltimate) continue;
        const std::string name = m_timberCombinations.FormatCell(kName, row);
        // The item is bound to the row in the full list, not to a count of the items shown: with
        // types 0, 1, 0 the two items refer to rows 0 and 2. The text id is 0 because the text is
        // composed here with the name.
        const HTREEITEM item = AddItem(0, VxFormat(LoadString(kTextCombination), name), 39, 41,
                                       TVI_ROOT, 1, choice, kTable, row);
        AddItem(kTextCurves, {}, 42, 44, item, 2, choice, kCurves, row);
        AddItem(kTextDetails, {}, 39, 41, item, 2, choice, kDetails, row);
        AddItem(kTextStrengths, {}, 39, 41, item, 2, choice, kStrengths, row);
    }
}

void CRodOvoviUtsDial::Run(CBjelkeDocument& document, QWidget* parent) {
    CRodOvoviUtsDial dialog(parent);
    dialog.SetDocument(&document);
    dialog.DoModal();
}
