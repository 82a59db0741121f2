// The list form of the load cases (233); its button adds or removes the computed self-weight
// case ("Beregne egenvekt" / "Slett egenvekt").
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BeamListView.h"
#include "statics/BeamFormInfos.h"

class CLasterKBListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 233;
    static constexpr int kSelfWeightButton = 1145;
    explicit CLasterKBListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CLasterKBListView() override;

    void FillControls() override;
    // Removes the self-weight case when there is one, else inserts the computed one; the
    // caption follows and the document's other views hear of the button.
    void ToggleSelfWeight();
    // "Slett egenvekt" with a self-weight case, "Beregne egenvekt" without.
    void UpdateSelfWeightCaption();
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    CLasterKBListInfo m_info;
};
