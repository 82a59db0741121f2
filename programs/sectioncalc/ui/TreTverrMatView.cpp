#include "programs/sectioncalc/ui/TreTverrMatView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxDataDestination.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VxComboBox.h"
#include "framework/ui/VxViewClass.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrMatInfo.h"
#include "timber/TreMaterVxRec.h"
#include "timber/qt/TreMaterFormControls.h"
#include "ui_0506_TreTverrMatView.h"

namespace sectioncalc {

namespace {

constexpr int kHelpText = 1639;
constexpr int kHelpContext = 0x201FA;

// The form's controls: kind, class, service class, gamma_M, k_sys, fm,k (then every 4th id),
// mean density; the class prefix and the mean density's label and unit; the service texts.
const TreMaterFormIds kIds{22480, 22508, 1036, 1044, 1052, 1056, 1100, 2156, 2082, 2083, 1040};

int ControlIdOf(LPARAM control) {
    auto* wnd = dynamic_cast<CVxWnd*>(reinterpret_cast<CVxMessageTarget*>(control));
    return wnd != nullptr ? wnd->GetDlgCtrlID() : -1;
}

}  // namespace

CTreTverrMatView::CTreTverrMatView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent),
      m_ui(std::make_unique<Ui::TreTverrMatView>()),
      m_controls(kIds) {
    setObjectName("materialView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
    SetDocument(document);
}

CTreTverrMatView::~CTreTverrMatView() {
    GetFormData().DetachControls();
}

CVxSpreadInfo* CTreTverrMatView::GetSpreadInfo() const {
    return m_info.get();
}

void CTreTverrMatView::FillControls() {
    CTreTverrAnalVxRec* run =
        GetDocument() != nullptr ? AsTreTverrAnalVxRec(GetDocument()->GetRunRecord()) : nullptr;
    m_info = std::make_unique<CTreTverrMatInfo>();
    if (!m_info->BindRecord(run)) return;
    // The view hears of a replaced material first (another kind).
    m_info->SetWindow(this);
    m_controls.Attach(GetFormData(), *m_info, run->GetFirstMaterial());
    FillStrengthClasses();
    ShowLabels();
}

CTreMaterVxRec* CTreTverrMatView::BoundMaterial() const {
    return m_info != nullptr ? dynamic_cast<CTreMaterVxRec*>(m_info->GetMainSource()) : nullptr;
}

void CTreTverrMatView::FillStrengthClasses() {
    CTreMaterVxRec* material = BoundMaterial();
    if (material == nullptr) return;
    m_controls.FillStrengthClasses(GetFormData(), *m_info,
                                   [material](int c) { return material->IsClassAvailable(c); });
}

void CTreTverrMatView::ShowLabels() {
    m_controls.ShowKindLabels(GetForm(), BoundMaterial());
}

void CTreTverrMatView::OnMaterialReplaced(CVxRecord* replacing) {
    auto* now = dynamic_cast<CTreMaterVxRec*>(replacing);
    m_controls.OnReplaced(GetFormData(), *m_info, BoundMaterial(), now,
                          [this, now] { m_info->BindMaterial(now); });
    ShowLabels();
    FillStrengthClasses();
}

LRESULT CTreTverrMatView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_REPLACESOURCE && lParam != 0) {
        const auto* data = reinterpret_cast<const CVxReplaceMainSourceData*>(lParam);
        if (m_info != nullptr && data->info == m_info.get()) {
            OnMaterialReplaced(data->replacing);
            return 1;
        }
    }
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    if (message == WM_VX_VALUEWRITTEN || message == WM_VX_COMMITTED) {
        const int id = ControlIdOf(lParam);
        if (m_controls.ChangesClassOffer(id)) FillStrengthClasses();
    }
    if (message == WM_VX_UNDONE) {
        ShowLabels();
        FillStrengthClasses();
    }
    return answer;
}

void RegisterTreTverrMatView() {
    CVxViewClass::Register("CTreTverrMatView",
                           [](CPxtDocument* doc) -> QWidget* { return new CTreTverrMatView(doc); });
}

}  // namespace sectioncalc
