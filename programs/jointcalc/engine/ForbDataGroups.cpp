/*
 * Small helpers for the model tree's data groups: they set a group's panes, image and clipboard
 * format, find a formula's icon and carry list bytes to and from the clipboard. Copying and
 * pasting meet through the format's name, which is registered again at each use.
 */
#include "ForbDataGroups.h"

#include <exception>

#include "TreFrbStavList.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"

namespace jointcalc {

namespace {
constexpr int kFirstFormulaText = 22570, kLastFormulaText = 22592, kIconOffset = 22320;
constexpr unsigned kTextPaste = 27455;
}  // namespace

// For example 22581 gives icon 261.
int FormulaIconId(int formulaTextId) {
    if (formulaTextId < kFirstFormulaText || formulaTextId > kLastFormulaText) return 0;
    return formulaTextId - kIconOffset;
}

void SetForbGroupViews(CVxChangeView* group, const char* formView, const char* lowerView, int image,
                       const char* format) {
    if (group == nullptr) return;
    group->SetFormView(formView, 0);
    group->SetDetailView(lowerView, 0);
    group->SetImage(image);
    if (format != nullptr) group->AddClipboardFormat(Clipboard().RegisterFormat(format));
}

bool PutOnClipboard(const char* format, std::vector<std::uint8_t> body) {
    // An empty body returns before the clipboard is touched, so its present content stays.
    if (body.empty()) return false;
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(format), std::move(body));
}

std::optional<std::vector<std::uint8_t>> TakeFromClipboard(const char* format) {
    CVxClipboard& clip = Clipboard();
    return clip.GetData(clip.RegisterFormat(format));
}

bool PasteInOneAction(CPxtDocument* doc, const std::function<void()>& apply) {
    CVxUndoList* undo = doc != nullptr ? &doc->GetUndoList() : nullptr;
    // Only an action begun here is ended or cancelled below; one already open is left to its
    // opener. Without a document, apply runs with no undo action.
    const bool began = undo != nullptr && !undo->HasOpenAction() && undo->BeginAction(kTextPaste);
    try {
        apply();
    } catch (const std::exception&) {
        if (began) undo->CancelAction();
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    if (began) undo->EndAction();
    return true;
}

}  // namespace jointcalc
