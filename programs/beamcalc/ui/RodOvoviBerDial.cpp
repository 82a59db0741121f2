/*
 * Runs the calculation settings dialog and keeps its controls in step with the settings record and
 * the document's valid results. Ask sets the document before DoModal, since binding and check
 * marks both read it. Once the base has initialised the dialog, OnInitDialog sets the state of the
 * increase box and draws the marks.
 */
#include "programs/beamcalc/ui/RodOvoviBerDial.h"

#include <QCheckBox>
#include <QLabel>

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/ResultKind.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "ui_0506_RodOvoviBerDial.h"

namespace {
constexpr int kMarkSize = 16;
}  // namespace

void CRodOvoviBerInfo::MapColumns() {
    CStaBjeBerInfo::MapColumns();
    // The base maps its own columns first; these two add the design settings that BindControls
    // attaches as columns 2 and 3.
    MapColumn(2, RODBER_DESIGN);
    MapColumn(3, RODBER_INCREASE);
}

CRodOvoviBerDial::CRodOvoviBerDial(QWidget* parent)
    : CBjeBerDial(kTemplateId, parent), m_ui(std::make_unique<Ui::RodOvoviBerDial>()) {
    m_ui->setupUi(this);
    // QCheckBox emits clicked on user action but not on setChecked, so a value loaded from the
    // record does not get here; OnInitDialog calls EnableIncrease for that case.
    connect(m_ui->timberDesignCheck, &QCheckBox::clicked, this, [this] { EnableIncrease(); });
}

// The controls let go of the binding before it goes.
CRodOvoviBerDial::~CRodOvoviBerDial() {
    GetFormData().DetachControls();
}

bool CRodOvoviBerDial::OnInitDialog() {
    if (!CBjeBerDial::OnInitDialog()) return false;
    EnableIncrease();
    UpdateCheckMarks();
    return true;
}

void CRodOvoviBerDial::BindControls() {
    // The record is set as the source before any control is attached to a column of it.
    m_info.SetRootSource(GetRunRecord());
    GetFormData().AttachControl(kStatics, &m_info, 0);
    GetFormData().AttachControl(kDeflections, &m_info, 1);
    GetFormData().AttachControl(kDesign, &m_info, 2);
    GetFormData().AttachControl(kIncrease, &m_info, 3);
}

void CRodOvoviBerDial::EnableIncrease() {
    m_ui->increaseSectionCheck->setEnabled(m_ui->timberDesignCheck->isChecked());
}

void CRodOvoviBerDial::UpdateCheckMarks() {
    auto* doc = dynamic_cast<CPxtDocument*>(GetDocument());
    // Without a document no result counts as valid, so all three marks are cleared.
    const int valid = doc != nullptr ? doc->GetValidResults() : 0;
    const std::pair<int, int> marks[] = {
        {2158, kResultStatics}, {2159, kResultDeflections}, {2160, kResultDesign}};
    // The kinds are tested as bits of one value: with statics and design valid, 2158 and 2160 get
    // a mark and 2159 stays empty. Each label is cleared first, so a repeated call removes marks
    // that no longer hold.
    for (const auto& [field, kind] : marks) {
        auto* label = qobject_cast<QLabel*>(GetDlgItem(field));
        if (label == nullptr) continue;
        label->clear();
        if ((valid & kind) != 0) label->setPixmap(DrawCheckMark(kMarkSize, true, false));
    }
}

bool CRodOvoviBerDial::ShowsCheckMark(int fieldId) const {
    auto* label = qobject_cast<QLabel*>(GetDlgItem(fieldId));
    return label != nullptr && !label->pixmap().isNull();
}

bool CRodOvoviBerDial::Ask(CBjelkeDocument& document) {
    CRodOvoviBerDial dialog;
    dialog.SetDocument(&document);
    return dialog.DoModal() == IDOK;
}
