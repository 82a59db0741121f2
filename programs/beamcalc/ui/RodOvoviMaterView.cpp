#include "programs/beamcalc/ui/RodOvoviMaterView.h"

#include "framework/data/PxtDocument.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "timber/TreMaterVxRec.h"
#include "ui_0504_RodOvoviMaterView.h"

namespace {

constexpr int kHelpText = 1875;
constexpr int kHelpContext = 0x20000 + CRodOvoviMaterView::kTemplateId;

// Kind, class, service class, gamma_M, k_sys, fm,k (then every 4th id), mean density; the class
// prefix, the mean density's label and unit; the service classes' texts "1", "2", "3".
const TreMaterFormIds kIds{22480, 22508, 3036, 3044, 3052, 3056, 3100, 2168, 2165, 2166, 3040};

}  // namespace

CRodOvoviMaterView::CRodOvoviMaterView(CPxtDocument* document, QWidget* parent)
    : CTreMaterFormView(kTemplateId, kHelpText, kHelpContext, kIds, parent) {
    setObjectName("rodOvoviMaterView");
    Ui::RodOvoviMaterView().setupUi(GetForm());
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
    AttachControls(material);
}

int CRodOvoviMaterView::IsClassOffered(int classIndex) const {
    return m_info.IsStrengthClassAllowed(classIndex);
}

void CRodOvoviMaterView::RebindMaterial(CTreMaterVxRec* now) {
    m_info.BindRecord(GetDocument() != nullptr ? GetDocument()->GetRunRecord() : nullptr, now);
}
