/*
 * Draws the utilisation curves in the timber model and leaves the work to the base view otherwise.
 * Two members carry the state: OnSelectObject sets the combination to show, OnMessage follows the
 * validity of the design, and both call Rebuild after a change. BuildFigures plans the curves from
 * these members, and CreateValueDialog takes its mode from the same combination, so dialog and
 * curves agree.
 */
#include "programs/beamcalc/ui/results/RodOvoviResultGrafView.h"

#include "beam/ui/qt/ResultFormSupport.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "programs/beamcalc/ui/results/TreMinMaxDialog.h"

CRodOvoviResultGrafView::CRodOvoviResultGrafView(CPxtDocument* document, QWidget* parent)
    : CTKombKBSnittGrafView(document, parent) {
    setObjectName("utilisationView");
    // Read once at the start, so that the first flags message is compared with the real state; a
    // design that was valid all along would otherwise count as a change.
    m_designValid = DesignBit();
}

bool CRodOvoviResultGrafView::IsTimber() const {
    CDidArevezVxRec* run =
        GetDocument() != nullptr ? AsDidArevezVxRec(GetDocument()->GetRunRecord()) : nullptr;
    return run != nullptr && run->IsDesignProgram() != 0;
}

bool CRodOvoviResultGrafView::DesignBit() const {
    return GetDocument() != nullptr && GetDocument()->AreDesignResultsValid();
}

void CRodOvoviResultGrafView::BuildFigures() {
    if (!IsTimber()) {
        CTKombKBSnittGrafView::BuildFigures();
        return;
    }
    // Rulers 1000 apart, grid 50, snapping on, grid hidden.
    SetDrawSettings({CVxSize(1000.0f, 1000.0f), 0x30, 50.0f, true, false});
    const int valid = m_designValid ? kResultDesign : 0;
    for (const CUtilisationFigurePlan& plan :
         UtilisationFigurePlans(BeamRunOf(GetDocument()), m_pShown, valid)) {
        std::unique_ptr<CMinMaxFigure> figure = MakeUtilisationFigure(plan);
        // Ownership moves into AddFigure, so a plain pointer is kept to reach the figure
        // afterwards. It is used only on success, since a figure that was turned down may already
        // be destroyed.
        CMinMaxFigure* made = figure.get();
        if (AddFigure(std::move(figure))) made->UpdateLayout();
    }
    UpdateExtent();
}

int CRodOvoviResultGrafView::OnSelectObject(CVxDataSource* object) {
    // Needed beside the pointer: null with known set means the envelope, null without it an object
    // this view has no curves for.
    bool known = false;
    CVxRecord* combination = ShownCombination(object, known);
    if (!known || !IsTimber()) {
        // Cleared before the base view takes over, so that no combination from an earlier
        // selection lingers.
        m_pShown = nullptr;
        return CTKombKBSnittGrafView::OnSelectObject(object);
    }
    m_pShown = combination;
    Rebuild();
    return 1;
}

LRESULT CRodOvoviResultGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_VX_DOCFLAGS || !IsTimber())
        return CTKombKBSnittGrafView::OnMessage(message, wParam, lParam);
    // Goes past the direct base class to CBjelkeGraphicsView; the curve view's own handling of
    // this message applies only outside the timber model.
    const LRESULT answer = CBjelkeGraphicsView::OnMessage(message, wParam, lParam);
    const bool valid = DesignBit();
    // Only a real change rebuilds. From valid to invalid the combination is dropped; once the
    // design is valid again the envelope shows, unless a selection has set a combination in the
    // meantime.
    if (valid != m_designValid) {
        m_designValid = valid;
        // Without a valid design the combination is forgotten: an input change may remove it.
        if (!valid) m_pShown = nullptr;
        Rebuild();
    }
    return answer;
}

std::unique_ptr<CMinMaxDialog> CRodOvoviResultGrafView::CreateValueDialog(CVxRecord* section,
                                                                          int spanIndex) {
    if (!IsTimber()) return CTKombKBSnittGrafView::CreateValueDialog(section, spanIndex);
    const int mode = m_pShown != nullptr ? -1 : 0;
    auto dialog = std::make_unique<CTreMinMaxDialog>(section, spanIndex, mode, m_pShown, this);
    dialog->SetDocument(GetDocument());
    return dialog;
}
