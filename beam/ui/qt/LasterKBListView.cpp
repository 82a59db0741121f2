#include "beam/ui/qt/LasterKBListView.h"

#include <QPushButton>

#include "beam/ui/qt/BeamInputViews.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "platform/strings.h"
#include "statics/LasterKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0233_LasterKBListView.h"

namespace {
constexpr unsigned kComputeSelfWeight = 1872;  // "Beregne egenvekt"
constexpr unsigned kDeleteSelfWeight = 1873;   // "Slett egenvekt"
}  // namespace

CLasterKBListView::CLasterKBListView(CPxtDocument* document, QWidget* parent)
    : CBeamListView(kTemplateId, 0x20017, 1881, m_info, 1108, parent) {
    setObjectName("lasterKBListView");
    Ui::LasterKBListView().setupUi(GetForm());
    if (QPushButton* button = FormButton(kSelfWeightButton))
        connect(button, &QPushButton::clicked, this, [this] { ToggleSelfWeight(); });
    SetDocument(document);
}

CLasterKBListView::~CLasterKBListView() {
    GetFormData().DetachControls();
}

void CLasterKBListView::FillControls() {
    CBeamListView::FillControls();
    GetFormData().SetFlag(VX_FORM_STRETCHHEIGHT, true);
    UpdateSelfWeightCaption();
}

void CLasterKBListView::UpdateSelfWeightCaption() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    auto* cases = run != nullptr ? DynamicDowncast<CLasterKBList>(run->LoadCases()) : nullptr;
    QPushButton* button = FormButton(kSelfWeightButton);
    if (button == nullptr) return;
    const bool present = cases != nullptr && cases->HasSelfWeightCase();
    button->setText(
        QString::fromStdString(LoadString(present ? kDeleteSelfWeight : kComputeSelfWeight)));
}

void CLasterKBListView::ToggleSelfWeight() {
    CStatBjelkVxRec* run = BeamRunOfView(this);
    auto* cases = run != nullptr ? DynamicDowncast<CLasterKBList>(run->LoadCases()) : nullptr;
    if (cases == nullptr) return;
    if (cases->HasSelfWeightCase())
        cases->RemoveSelfWeightCase();
    else
        cases->InsertSelfWeightCase();
    UpdateSelfWeightCaption();
    if (CPxtDocument* document = GetDocument())
        document->UpdateAllViews(this, WM_VX_COMMITTED,
                                 GetFormData().FindControl(kSelfWeightButton));
}

LRESULT CLasterKBListView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_COMMITTED && wParam == 1 && lParam != 0) {
        if (ControlIdOf(lParam) == kSelfWeightButton) UpdateSelfWeightCaption();
    }
    return CBeamListView::OnMessage(message, wParam, lParam);
}
