#include "programs/sectioncalc/ui/TreTverrMatView.h"

#include <QLabel>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxDataDestination.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VxComboBox.h"
#include "framework/ui/VxViewClass.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrMatInfo.h"
#include "timber/StrengthClassTables.h"
#include "timber/TreMaterVxRec.h"
#include "ui_0506_TreTverrMatView.h"

namespace sectioncalc {

namespace {

constexpr int kHelpText = 1639;
constexpr int kHelpContext = 0x201FA;
constexpr int kKindCombo = 22480, kClassCombo = 22508, kServiceCombo = 1036, kGammaField = 1044,
              kKsysCombo = 1052, kMeanDensityField = 1100, kComboEdit = 1001;
constexpr int kClassLabel = 2156, kMeanDensityLabel = 2082, kMeanDensityUnit = 2083;
constexpr unsigned kSolidLabel = 22510, kGlulamLabel = 22534;

// (control, spread column) of the fields every material has.
constexpr std::pair<int, int> kFields[] = {
    {kKindCombo, kMatKind},   {kClassCombo, kMatClass}, {kServiceCombo, kMatService},
    {kGammaField, kMatGamma}, {kKsysCombo, kMatKsys},
};
// The first name of each kind's classes: C14, D30, GL24c.
constexpr unsigned kFirstClassName[] = {22512, 22524, 22536};

int ControlIdOf(LPARAM control) {
    auto* wnd = dynamic_cast<CVxWnd*>(reinterpret_cast<CVxMessageTarget*>(control));
    return wnd != nullptr ? wnd->GetDlgCtrlID() : -1;
}

CVxComboBox* Combo(CVxFormData& data, int id) {
    return dynamic_cast<CVxComboBox*>(data.FindControl(id));
}

}  // namespace

CTreTverrMatView::CTreTverrMatView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TreTverrMatView>()) {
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
    CVxFormData& data = GetFormData();
    for (const auto& [id, spread] : kFields) data.AttachControl(id, m_info.get(), spread);
    for (int s = kMatFirstValue; s <= kMatLastValue; ++s)
        data.AttachControl(1056 + 4 * (s - kMatFirstValue), m_info.get(), s);
    if (HasMeanDensity(run->GetFirstMaterial()) != 0)
        data.AttachControl(kMeanDensityField, m_info.get(), kMatMeanDensity);

    if (CVxComboBox* kind = Combo(data, kKindCombo)) {
        kind->RemoveAllItems();
        for (int k = 0; k < 3; ++k) kind->AddItemFromResource(k, 22484 + static_cast<unsigned>(k));
        kind->SetCommitByIndex(true);
        kind->RefillList();
    }
    if (CVxComboBox* service = Combo(data, kServiceCombo)) {
        service->RemoveAllItems();
        for (int c = 0; c < 3; ++c)
            service->AddItemFromResource(c, 1040 + static_cast<unsigned>(c));
        service->SetCommitByIndex(true);
        service->RefillList();
    }
    if (CVxComboBox* ksys = Combo(data, kKsysCombo)) {
        ksys->RemoveAllItems();
        ksys->AddItem(0, CountrySettings().FormatFloat(1.0f, "%.2f", false, 2));
        ksys->AddItem(1, CountrySettings().FormatFloat(1.1f, "%.2f", false, 2));
        ksys->RefillList();
    }
    FillStrengthClasses();
    ShowLabels();
}

void CTreTverrMatView::FillStrengthClasses() {
    CVxComboBox* classes = Combo(GetFormData(), kClassCombo);
    auto* material =
        m_info != nullptr ? dynamic_cast<CTreMaterVxRec*>(m_info->GetMainSource()) : nullptr;
    if (classes == nullptr || material == nullptr) return;
    std::int32_t kind = 0;
    m_info->GetInt(kind, kMatKind, 0);
    classes->RemoveAllItems();
    if (kind >= 0 && kind <= 2) {
        for (int c = 0; c < StrengthClassTables::ClassCount(kind); ++c)
            if (material->IsClassAvailable(c) != 0)
                classes->AddItemFromResource(c, kFirstClassName[kind] + static_cast<unsigned>(c));
    }
    classes->SetCommitByIndex(true);
    classes->RefillList();
    GetFormData().RefreshAllControls();
}

void CTreTverrMatView::ShowLabels() {
    auto* material =
        m_info != nullptr ? dynamic_cast<CTreMaterVxRec*>(m_info->GetMainSource()) : nullptr;
    const bool mean = HasMeanDensity(material) != 0;
    if (auto* label = qobject_cast<QLabel*>(FindChildById(GetForm(), kClassLabel)))
        label->setText(QString::fromStdString(LoadString(mean ? kSolidLabel : kGlulamLabel)));
    for (int id : {kMeanDensityField, kMeanDensityLabel, kMeanDensityUnit})
        if (QWidget* w = FindChildById(GetForm(), id)) w->setVisible(mean);
}

void CTreTverrMatView::OnMaterialReplaced(CVxRecord* replacing) {
    auto* old = dynamic_cast<CTreMaterVxRec*>(m_info->GetMainSource());
    auto* now = dynamic_cast<CTreMaterVxRec*>(replacing);
    const bool hadMean = HasMeanDensity(old) != 0, hasMean = HasMeanDensity(now) != 0;
    if (hadMean && !hasMean) GetFormData().DetachControl(kMeanDensityField);
    m_info->BindMaterial(now);
    if (hasMean && !hadMean)
        GetFormData().AttachControl(kMeanDensityField, m_info.get(), kMatMeanDensity);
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
        if (id == kKindCombo || id == kGammaField || id == kComboEdit) FillStrengthClasses();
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
