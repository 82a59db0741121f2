// The utilisation graph of the timber beam (the graphic pane of the timber result groups, and
// windows of template 28): the four utilisation curves along the beam (6.35, 6.17 / 6.19,
// 6.18 / 6.20, shear with torsion) of the ultimate combination the tree shows, or the largest
// over all ultimate combinations for the run record. The view keeps whether the timber design
// is valid (AreDesignResultsValid): when it changes the curves are made anew, so they go with an
// input change and come back with the next design. A characteristic combination shows none. In the
// statics model the view is the continuous beam's curve view. A click on a curve opens the
// section dialog 514 of the nearest section point.
#pragma once

#include "beam/ui/qt/TKombKBSnittGrafView.h"

class CRodOvoviResultGrafView : public CTKombKBSnittGrafView {
public:
    explicit CRodOvoviResultGrafView(CPxtDocument* document, QWidget* parent = nullptr);

    CVxRecord* GetShownCombination() const { return m_pShown; }
    bool GetDesignValid() const { return m_designValid; }

    void BuildFigures() override;
    // A combination, a member check input (its combination) or the run record (the envelope);
    // anything else as the continuous beam's view does.
    int OnSelectObject(CVxDataSource* object) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // Dialog 514 with mode -1 for the shown combination, 0 for the envelope.
    std::unique_ptr<CMinMaxDialog> CreateValueDialog(CVxRecord* section, int spanIndex) override;

private:
    bool IsTimber() const;
    bool DesignBit() const;

    CVxRecord* m_pShown = nullptr;
    bool m_designValid = false;
};
