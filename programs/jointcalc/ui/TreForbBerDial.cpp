/*
 * Puts the calculation settings to the user in a modal dialog. Binding makes a binding on the
 * document's run and hands it over to the base dialog, and Ask reports whether the dialog ended
 * with OK.
 */
#include "programs/jointcalc/ui/TreForbBerDial.h"

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/messagebox.h"
#include "programs/jointcalc/engine/ForbBindings.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"

namespace jointcalc {

namespace {
std::unique_ptr<CVxSpreadInfo> Binding(CVxTreForbiDoc& document) {
    auto info = std::make_unique<CTreForbBerInfo>();
    info->BindRecord(document.GetRun());
    return info;
}
}  // namespace

CTreForbBerDial::CTreForbBerDial(CVxTreForbiDoc& document, QWidget* parent)
    : CTreProgBerDial(&document, Binding(document), parent) {}

bool CTreForbBerDial::Ask(CVxTreForbiDoc& document) {
    CVxWinApp* app = CVxWinApp::Get();
    // Without an application object the dialog is opened with no parent.
    CTreForbBerDial dialog(document, app != nullptr ? app->GetMainFrame() : nullptr);
    return dialog.DoModal() == IDOK;
}

}  // namespace jointcalc
