/*
 * Moves m_Values into the controls when the dialog opens and back when OK is accepted. The owner
 * sets m_Values, with its limits and enabled flags, before the dialog is shown, and reads it
 * afterwards. Both numbers are read into locals first, so a refused one leaves m_Values wholly as
 * it was.
 */
#include "framework/output/qt/GrafikkOpsjonerDialog.h"

#include <QCheckBox>

#include "framework/ui/qt/controls/VxEdit.h"
#include "ui_0909_GrafikkOpsjonerDialog.h"

namespace {

constexpr int kGridSpacing = 23175;
constexpr int kZoom = 23176;

}  // namespace

CGrafikkOpsjonerDialog::CGrafikkOpsjonerDialog(QWidget* parent)
    : CVxDialog(909, false, parent), m_ui(std::make_unique<Ui::GrafikkOpsjonerDialog>()) {
    m_ui->setupUi(this);
}

CGrafikkOpsjonerDialog::~CGrafikkOpsjonerDialog() = default;

bool CGrafikkOpsjonerDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    const Values& v = m_Values;
    // Snap has no enabled flag of its own and follows the grid's.
    const struct {
        QCheckBox* box;
        bool checked, enabled;
    } boxes[] = {
        {m_ui->showToolBarCheck, v.mainToolBar, v.mainToolBarEnabled},
        {m_ui->showStatusBarCheck, v.statusBar, v.statusBarEnabled},
        {m_ui->showRulersCheck, v.rulers, v.rulersEnabled},
        {m_ui->showCrosshairCheck, v.crosshair, v.crosshairEnabled},
        {m_ui->showGridCheck, v.grid, v.gridEnabled},
        {m_ui->snapToGridCheck, v.snap, v.gridEnabled},
    };
    for (const auto& b : boxes) {
        b.box->setChecked(b.checked);
        b.box->setEnabled(b.enabled);
    }
    const struct {
        int id;
        float min, max;
        bool enabled;
    } edits[] = {{kGridSpacing, 1.0f, 9999.0f, v.gridEnabled},
                 {kZoom, v.minZoomPercent, v.maxZoomPercent, true}};
    // Format and range are set before the exchange below puts the numbers in. The zoom range comes
    // from the caller, the spacing range is fixed at 1 to 9999.
    for (const auto& e : edits) {
        if (auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(e.id))) {
            edit->GetEditData().SetFormat("%.0f");
            edit->GetEditData().SetFloatMin(e.min);
            edit->GetEditData().SetFloatMax(e.max);
        }
        GetDlgItem(e.id)->setEnabled(e.enabled);
    }
    ExchangeEditFloat(false, kGridSpacing, m_Values.gridSpacing);
    ExchangeEditFloat(false, kZoom, m_Values.zoomPercent);
    return true;
}

void CGrafikkOpsjonerDialog::accept() {
    float spacing = m_Values.gridSpacing, zoom = m_Values.zoomPercent;
    // The pairs hold pointers, so a value read here lands in the locals and not in a copy.
    for (auto [id, value] : {std::pair{kGridSpacing, &spacing}, std::pair{kZoom, &zoom}}) {
        if (!ExchangeEditFloat(true, id, *value)) {
            GetDlgItem(id)->setFocus();
            return;
        }
    }
    // Nothing can fail from here on. Disabled boxes are read as well and give back the state they
    // were filled with.
    m_Values.gridSpacing = spacing;
    m_Values.zoomPercent = zoom;
    m_Values.mainToolBar = m_ui->showToolBarCheck->isChecked();
    m_Values.statusBar = m_ui->showStatusBarCheck->isChecked();
    m_Values.rulers = m_ui->showRulersCheck->isChecked();
    m_Values.crosshair = m_ui->showCrosshairCheck->isChecked();
    m_Values.grid = m_ui->showGridCheck->isChecked();
    m_Values.snap = m_ui->snapToGridCheck->isChecked();
    CVxDialog::accept();
}
