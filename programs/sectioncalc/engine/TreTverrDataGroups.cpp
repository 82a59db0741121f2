/*
 * Sets a group's panes and clipboard formats, and turns a section type into a tree image number.
 */
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"

namespace sectioncalc {

void SetGroupViews(CVxChangeView* group, const char* formView, std::uint32_t formFlags,
                   const char* lowerView, std::initializer_list<const char*> formats) {
    if (group == nullptr) return;
    // A null view name is passed on as an empty string.
    group->SetFormView(formView != nullptr ? formView : "", formFlags);
    group->SetDetailView(lowerView != nullptr ? lowerView : "", 0);
    for (const char* name : formats) group->AddClipboardFormat(Clipboard().RegisterFormat(name));
}

int GeometryImage(int sectionType) {
    // Neighbouring types lie three images apart; types below 24 give negative numbers.
    return 3 * sectionType - 70;
}

}  // namespace sectioncalc
