#include "ForbDataGroups.h"

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"

namespace jointcalc {

namespace {
constexpr int kFirstFormulaText = 22570, kLastFormulaText = 22592, kIconOffset = 22320;
}  // namespace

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

}  // namespace jointcalc
