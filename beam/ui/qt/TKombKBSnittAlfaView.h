// The section-force table of one span (form 217): grid 2006 shows every section point of the span
// with its position and the four envelope groups (V and M at the largest and smallest moment and
// at the largest and smallest shear force), of one combination or of the extremes over the
// ultimate (else the serviceability) combinations; 1032 the 1-based span number, 1036 the span
// length, 1141 what is shown. The form follows the tree: a span item of the extremes or of a
// combination rebinds it.
#pragma once

#include <memory>

#include "beam/ui/qt/TBasKBSnittAlfaView.h"
#include "statics/BeamResultInfos.h"

namespace Ui {
class TKombKBSnittAlfaView;
}

class CSpreadControl;

class CTKombKBSnittAlfaView : public CTBasKBSnittAlfaView {
public:
    static constexpr int kTemplateId = 217;
    explicit CTKombKBSnittAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTKombKBSnittAlfaView() override;

    CTKombKBSnittInfo& GetSectionInfo() { return m_sections; }
    CSpreadControl* GetGrid() const;

    // Binds the first span's extremes when the run has an ultimate or serviceability
    // combination; nothing otherwise.
    void FillControls() override;
    // The selected group's source: a span (its extremes) or a span-force record (its span and
    // combination). 0 when the group or its source is missing.
    int ShowDataGroup(CVxChangeView* group);
    int SetDataGroup(CVxChangeView* group) override { return ShowDataGroup(group); }
    // The extremes of the span at the index.
    void ShowSpan(int index);
    void ShowOverview() override;
    void GoToPrevious() override;
    void GoToNext() override;
    // Results made invalid: the table empties and forgets its span and combination.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    // Binds the table to the member and combination (null: the extremes of the index), shows the
    // caption, the span number and the length.
    void Show(CVxRecord* member, CVxRecord* combination, int index, const std::string& caption);
    void MoveTo(int index);
    // Maps the grid's columns, lays it out and binds the span length, once.
    void SetUpGrid();

    std::unique_ptr<Ui::TKombKBSnittAlfaView> m_ui;
    CTKombKBSnittInfo m_sections;
    bool m_bGridSetUp = false;
};
