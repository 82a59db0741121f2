// The span-force summary (form 216): grid 2005 lists every span with the position and size of its
// largest span moment and the forces at its ends, for one combination or for the extremes over the
// ultimate (else the serviceability) combinations; 1141 says which. A double click on a row, or
// the edit command, opens the section forces of that span.
#pragma once

#include <memory>

#include "beam/ui/qt/TBasKBListAlfaView.h"
#include "statics/BeamResultInfos.h"

namespace Ui {
class FeltKreftKBAlfaView;
}

class CFeltKreftKBAlfaView : public CTBasKBListAlfaView {
public:
    static constexpr int kTemplateId = 216;
    explicit CFeltKreftKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CFeltKreftKBAlfaView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_spans; }
    CVxRecord* GetCombination() const { return m_pCombination; }
    // The kind of extremes bound (0 ultimate, 1 serviceability); -1 while a combination is shown.
    int GetKind() const { return m_kind; }

    void FillControls() override;
    // A combination (group 1 or 3 of a combination) binds its span forces; the member list's
    // summary group the extremes. 0 for anything else.
    int SetDataGroup(CVxChangeView* group) override;
    // While a combination is shown: previous and next move among the combinations.
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void GoToPrevious() override;
    void GoToNext() override;
    void ShowOverview() override;
    void EditRecord() override;
    // The grid 2005 is the span-force list grid.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void Bind(CVxRecord* combination, int kind, const std::string& caption);
    void SelectCombination(int step);
    // The results became valid or invalid: the rows follow.
    LRESULT OnDocumentFlags();

    std::unique_ptr<Ui::FeltKreftKBAlfaView> m_ui;
    mutable CFeltKreftKBInfo m_spans;
    CVxRecord* m_pCombination = nullptr;
    int m_kind = 0;
    bool m_bGridSetUp = false;
};
