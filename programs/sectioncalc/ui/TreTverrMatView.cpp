#include "programs/sectioncalc/ui/TreTverrMatView.h"

#include "framework/data/PxtDocument.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrMatInfo.h"
#include "timber/TreMaterVxRec.h"
#include "ui_0506_TreTverrMatView.h"

namespace sectioncalc {

namespace {

constexpr int kHelpText = 1639;
constexpr int kHelpContext = 0x201FA;

// The form's controls: kind, class, service class, gamma_M, k_sys, fm,k (then every 4th id),
// mean density; the class prefix and the mean density's label and unit; the service texts.
const TreMaterFormIds kIds{22480, 22508, 1036, 1044, 1052, 1056, 1100, 2156, 2082, 2083, 1040};

}  // namespace

CTreTverrMatView::CTreTverrMatView(CPxtDocument* document, QWidget* parent)
    : CTreMaterFormView(kTemplateId, kHelpText, kHelpContext, kIds, parent),
      m_ui(std::make_unique<Ui::TreTverrMatView>()) {
    setObjectName("materialView");
    m_ui->setupUi(GetForm());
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
    AttachControls(run->GetFirstMaterial());
}

CTreMaterVxRec* CTreTverrMatView::BoundMaterial() const {
    return m_info != nullptr ? dynamic_cast<CTreMaterVxRec*>(m_info->GetMainSource()) : nullptr;
}

int CTreTverrMatView::IsClassOffered(int classIndex) const {
    CTreMaterVxRec* material = BoundMaterial();
    return material != nullptr ? material->IsClassAvailable(classIndex) : 0;
}

void CTreTverrMatView::RebindMaterial(CTreMaterVxRec* now) {
    m_info->BindMaterial(now);
}

void RegisterTreTverrMatView() {
    CVxViewClass::Register("CTreTverrMatView",
                           [](CPxtDocument* doc) -> QWidget* { return new CTreTverrMatView(doc); });
}

}  // namespace sectioncalc
