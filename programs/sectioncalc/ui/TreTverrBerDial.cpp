/*
 * Binds the run record's calculation option to the shared calculation dialog and runs it modally,
 * so that the document can ask for its settings through one static call.
 */
#include "programs/sectioncalc/ui/TreTverrBerDial.h"

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/TreTverrBerInfo.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"

namespace sectioncalc {

namespace {
// Evaluated while the base class's arguments are built, before the dialog exists, hence a free
// function.
std::unique_ptr<CVxSpreadInfo> Binding(CVxTreTverrDoc& document) {
    auto info = std::make_unique<CTreTverrBerInfo>();
    info->BindRecord(document.GetRun());
    return info;
}
}  // namespace

CTreTverrBerDial::CTreTverrBerDial(CVxTreTverrDoc& document, QWidget* parent)
    : CTreProgBerDial(&document, Binding(document), parent) {}

bool CTreTverrBerDial::Ask(CVxTreTverrDoc& document) {
    CVxWinApp* app = CVxWinApp::Get();
    // With no application object the dialog simply gets no parent.
    CTreTverrBerDial dialog(document, app != nullptr ? app->GetMainFrame() : nullptr);
    return dialog.DoModal() == IDOK;
}

}  // namespace sectioncalc
