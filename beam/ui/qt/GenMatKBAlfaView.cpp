/*
 * Binds two fields of the material form to the run record through m_info. CMatKBAlfaView sets the
 * help that material forms share, while CGenMatKBAlfaView sets up the widgets, attaches the
 * document and binds the fields in FillControls.
 */
#include "beam/ui/qt/GenMatKBAlfaView.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/output/TegneInfo.h"
#include "ui_0200_GenMatKBAlfaView.h"

namespace {
// Help text and fields (control, binding column).
constexpr int kMaterialHelp = 0x20004;
constexpr int kMaterialText = 1875;
constexpr std::pair<int, int> kMaterialFields[] = {{1008, 0}, {1004, 1}};
}  // namespace

CMatKBAlfaView::CMatKBAlfaView(int templateId, QWidget* parent)
    : CPxtAlfaFormView(templateId, parent) {
    SetHelpId(kMaterialHelp);
    SetFormTextId(kMaterialText);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
}

CGenMatKBAlfaView::CGenMatKBAlfaView(CPxtDocument* document, QWidget* parent)
    : CMatKBAlfaView(kTemplateId, parent) {
    setObjectName("genMatKBAlfaView");
    Ui::GenMatKBAlfaView().setupUi(GetForm());
    // Follows setupUi, so the widgets exist before the document arrives.
    SetDocument(document);
}

CGenMatKBAlfaView::~CGenMatKBAlfaView() {
    GetFormData().DetachControls();
}

void CGenMatKBAlfaView::FillControls() {
    // The run record is set as root before the fields are attached to the binding.
    m_info.SetRootSource(GetRunRecordOfView(this));
    for (const auto& [id, column] : kMaterialFields)
        GetFormData().AttachControl(id, &m_info, column);
}
