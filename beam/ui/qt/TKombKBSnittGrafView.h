// The result curves of the beam (view options 0x20013): moment and shear curves, and the
// deflection curve after a deflection pass, of the combination chosen in the model tree or of
// the extremes over the ultimate (else the serviceability) combinations, stacked top to bottom.
// The curves are built anew after each calculation, when the document's status word changes (no
// valid results: no curves) and when the tree selects another combination; they fill the window
// whatever the beam's length, and fit it again when it is resized. A press of the
// min/max tool on a curve opens the section-force dialog of the nearest section point.
#pragma once

#include <memory>

#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/qt/BjelkeGraphicsFrame.h"

class CMinMaxDialog;
class CVxDataSource;

class CTKombKBSnittGrafView : public CBjelkeGraphicsView, public CSectionValueHost {
public:
    explicit CTKombKBSnittGrafView(CPxtDocument* document, QWidget* parent = nullptr);

    CVxRecord* GetCombination() const { return m_pCombination; }
    // The figures of the shown combination and the document's state; zoomed to fit.
    virtual void BuildFigures();
    // The object selected in the tree: a combination, or a span-force record (its combination),
    // else the extremes; the figures follow. 1.
    virtual int OnSelectObject(CVxDataSource* object);
    int ShowDataGroup(CVxChangeView* group) override;
    void OnCalcEnd() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The section-force dialog of the section point: the shown combination (mode 255), else the
    // ultimate (0) or serviceability (1) extremes. The caller runs it.
    virtual std::unique_ptr<CMinMaxDialog> CreateValueDialog(CVxRecord* section, int spanIndex);
    void ShowSectionValues(CVxRecord* section, int spanIndex) override;

protected:
    // The figures made anew, fitted to the client area and drawn.
    void Rebuild();
    // Fits the curve figures to the beam and to the client area, so the curves fill it with a
    // margin: the beam across the width, each figure an equal share of the height with bands for
    // its labels and its title in the text size the figures draw with; then the zoom that shows
    // it all (1 when the shares held). A window too low for its figures scrolls up and down.
    void FitFigures();
    void resizeEvent(QResizeEvent* event) override;

private:
    CVxRecord* m_pCombination = nullptr;
};
