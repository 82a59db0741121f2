#include "programs/beamcalc/ui/RodOvoviMaterView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxDataDestination.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VxWnd.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "timber/TreMaterVxRec.h"
#include "ui_0504_RodOvoviMaterView.h"

namespace {

constexpr int kHelpText = 1875;
constexpr int kHelpContext = 0x20000 + CRodOvoviMaterView::kTemplateId;

// Kind, class, service class, gamma_M, k_sys, fm,k (then every 4th id), mean density; the class
// prefix, the mean density's label and unit; the service classes' texts "1", "2", "3".
const TreMaterFormIds kIds{22480, 22508, 3036, 3044, 3052, 3056, 3100, 2168, 2165, 2166, 3040};

int ControlIdOf(LPARAM control) {
    auto* wnd = dynamic_cast<CVxWnd*>(reinterpret_cast<CVxMessageTarget*>(control));
    return wnd != nullptr ? wnd->GetDlgCtrlID() : -1;
}

}  // namespace

CRodOvoviMaterView::CRodOvoviMaterView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_controls(kIds) {
    setObjectName("rodOvoviMaterView");
    Ui::RodOvoviMaterView().setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
    SetDocument(document);
}

CRodOvoviMaterView::~CRodOvoviMaterView() {
    GetFormData().DetachControls();
}

void CRodOvoviMaterView::FillControls() {
    CDidArevezVxRec* run =
        GetDocument() != nullptr ? AsDidArevezVxRec(GetDocument()->GetRunRecord()) : nullptr;
    auto* material = run != nullptr ? dynamic_cast<CTreMaterVxRec*>(run->GetMaterial()) : nullptr;
    if (material == nullptr) return;
    m_info.BindRecord(run, material);
    // The view hears first of a material replaced by one of another kind.
    m_info.SetWindow(this);
    m_controls.Attach(GetFormData(), m_info, material);
    FillStrengthClasses();
    ShowLabels();
}

void CRodOvoviMaterView::FillStrengthClasses() {
    if (m_info.GetMaterial() == nullptr) return;
    m_controls.FillStrengthClasses(GetFormData(), m_info,
                                   [this](int c) { return m_info.IsStrengthClassAllowed(c); });
}

void CRodOvoviMaterView::ShowLabels() {
    m_controls.ShowKindLabels(GetForm(), m_info.GetMaterial());
}

void CRodOvoviMaterView::OnMaterialReplaced(CVxRecord* replacing) {
    auto* now = dynamic_cast<CTreMaterVxRec*>(replacing);
    CVxRecord* run = GetDocument() != nullptr ? GetDocument()->GetRunRecord() : nullptr;
    m_controls.OnReplaced(GetFormData(), m_info, m_info.GetMaterial(), now,
                          [this, run, now] { m_info.BindRecord(run, now); });
    ShowLabels();
    // Every replacement: the kind may have changed without a commit on this form.
    FillStrengthClasses();
}

LRESULT CRodOvoviMaterView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_REPLACESOURCE && lParam != 0) {
        const auto* data = reinterpret_cast<const CVxReplaceMainSourceData*>(lParam);
        if (data->info == &m_info) {
            OnMaterialReplaced(data->replacing);
            return 1;
        }
    }
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    if ((message == WM_VX_VALUEWRITTEN || message == WM_VX_COMMITTED) &&
        m_controls.ChangesClassOffer(ControlIdOf(lParam)))
        FillStrengthClasses();
    if (message == WM_VX_UNDONE) {
        ShowLabels();
        FillStrengthClasses();
    }
    return answer;
}
