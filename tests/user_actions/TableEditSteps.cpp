/*
 * Tells table windows from others and finds the tree items that a profile step can act on.
 * TableTreeOf makes the decision, and the searches by document and by Window menu place both rest
 * on it. Places count from 1 in the order the program lists windows or tree items, so they hold
 * only while that list stays the same.
 */
#include "tests/user_actions/TableEditSteps.h"

#include <QTreeWidgetItem>
#include <algorithm>

#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "tests/user_actions/TreeMenuSteps.h"

namespace user_actions {
namespace {

// This text must match the menu entry exactly: it is both the entry to choose and the mark by
// which TableTreeOf knows a table's window.
const char* const kNewProfile = "Nytt profil";
const char* const kRemoveProfile = "Slett profil";

// A list of profiles: an item whose children hold nothing below them.
bool IsProfileList(const QTreeWidgetItem* item) {
    // A top item is no list even when all its children are leaves, and neither is an item without
    // children.
    if (item->childCount() == 0 || item->parent() == nullptr) return false;
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->childCount() != 0) return false;
    return true;
}

}  // namespace

CTreeViewEx* TableTreeOf(CVxMDIChildWnd* window) {
    // The cast gives null for a null window too, so callers may pass the active window without
    // checking that there is one.
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(window);
    CTreeViewEx* tree = frame != nullptr ? frame->GetTreeView() : nullptr;
    if (tree == nullptr) return nullptr;
    const std::vector<std::string> entries = TreeMenuEntries(*tree);
    return std::find(entries.begin(), entries.end(), kNewProfile) != entries.end() ? tree : nullptr;
}

bool IsTableDocument(CVxMDIFrameWnd& main, const CPxtDocument* document) {
    for (CVxMDIChildWnd* window : main.GetChildren())
        if (window->GetDocument() == document && TableTreeOf(window) != nullptr) return true;
    return false;
}

int TableWindowPlace(CVxMDIFrameWnd& main) {
    const auto listed = main.GetListedChildren();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (TableTreeOf(listed[i]) != nullptr) return static_cast<int>(i) + 1;
    return 0;
}

std::vector<int> TableItemPlaces(CTreeViewEx& tree, StepKind kind) {
    std::vector<int> places;
    const std::vector<HTREEITEM> items = tree.AllItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QTreeWidgetItem* item = CVxTreeWidget::ItemOf(items[i]);
        const bool list = IsProfileList(item);
        // A profile is a leaf at least two levels below the top, so a childless item right under a
        // top item is not taken for one. With a top item, a list and two profiles listed in that
        // order, a new profile gets place 2 and a removal gets 3 and 4.
        const bool profile = item->childCount() == 0 && item->parent() != nullptr &&
                             item->parent()->parent() != nullptr;
        if (kind == StepKind::TableNewProfile ? list : profile)
            places.push_back(static_cast<int>(i) + 1);
    }
    return places;
}

std::string TableMenuEntry(StepKind kind) {
    // Any kind other than TableNewProfile gets the removal entry, just as TableItemPlaces gives it
    // the profiles.
    return kind == StepKind::TableNewProfile ? kNewProfile : kRemoveProfile;
}

}  // namespace user_actions
