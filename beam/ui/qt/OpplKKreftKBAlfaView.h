// The support-force table (form 214): grid 2004 lists every support with the largest and smallest
// support force and the largest and smallest support moment, each with the moments of the columns
// below and above, of one combination or of the extremes of a kind; 1141 says which. The node
// list's result groups 1 and 2 show extremes, a combination's group 5 that combination.
#pragma once

#include <memory>

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "statics/TOpplKKreftKBInfo.h"

namespace Ui {
class OpplKKreftKBAlfaView;
}

class CSpreadControl;

class COpplKKreftKBAlfaView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 214;
    explicit COpplKKreftKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~COpplKKreftKBAlfaView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_nodes; }
    CSpreadControl* GetGrid() const;
    // The kind bound (0 ultimate, 1 serviceability extremes; -1 a combination).
    int GetKind() const { return m_kind; }
    void FillControls() override;
    // By the group's number: 1 and 2 the extremes, 5 the combination; 0 for others.
    int SetDataGroup(CVxChangeView* group) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    void Bind(CVxRecord* combination, int kind, const std::string& caption);

    std::unique_ptr<Ui::OpplKKreftKBAlfaView> m_ui;
    mutable CTOpplKKreftKBInfo m_nodes;
    CVxRecord* m_pCombination = nullptr;
    int m_kind = 0;
    bool m_bGridSetUp = false;
};
