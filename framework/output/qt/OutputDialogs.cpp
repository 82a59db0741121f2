/*
 * Registers the dialogs with the classes that open them, so those classes need not know the
 * dialogs themselves.
 */
#include "framework/output/qt/OutputDialogs.h"

#include "framework/data/PxtDocument.h"
#include "framework/output/qt/DocumentInfoDialog.h"
#include "framework/output/qt/EndreGrenserDialog.h"
#include "framework/output/qt/SideOppsettSheet.h"
#include "framework/output/qt/VxCalcDialog.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtDocumentCommands.h"

void VxInstallOutputDialogs() {
    // The handlers capture nothing and get document and parent at each call, so no state is kept
    // between two openings.
    CPxtDocumentCommands::SetDialogCommand(kCmdDocumentInfo,
                                           [](CPxtDocument& document, QWidget* parent) {
                                               CDocumentInfoDialog dialog(&document, parent);
                                               dialog.DoModal();
                                           });
    CPxtDocumentCommands::SetDialogCommand(
        kCmdFilePageSetup,
        [](CPxtDocument& document, QWidget* parent) { CSideOppsettSheet::Run(document, parent); });
    CEndreGrenserDialog::Install();
    CVxCalcDialog::Install();
}
