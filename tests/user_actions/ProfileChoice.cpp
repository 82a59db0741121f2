/*
 * Finds the visible profile choice tree of a window, plays a pick on it with real mouse events,
 * and judges from before and after snapshots whether the pick was kept. The listing functions and
 * the player share the same lookups, so a caption or button text read from the window can be found
 * again when a step names it. The player reports a missing item or tool as text and hands back the
 * place and the offered state. The judge touches no widget: it works only on the record it is
 * given.
 */
#include "tests/user_actions/ProfileChoice.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "framework/ui/VxCommandIds.h"
#include "tests/user_actions/StepLine.h"

namespace user_actions {
namespace {

const char* const kTreeName = "profilValg";
const char* const kBarName = "profilValgBar";
// Root > table > group > list > profile.
constexpr int kProfileDepth = 4;

// Counts the ancestors: a top-level item gives 0, so an item under root, table, group and list
// gives 4.
int Depth(const QTreeWidgetItem* item) {
    int depth = 0;
    for (const QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent()) ++depth;
    return depth;
}

QTreeWidget* Tree(const QWidget* window) {
    if (window == nullptr) return nullptr;
    for (auto* tree : window->findChildren<QTreeWidget*>(kTreeName))
        if (tree->isVisible()) return tree;
    return nullptr;
}

// The iterator visits each parent before its children and enters collapsed branches too, so the
// numbering does not depend on what is expanded.
std::vector<QTreeWidgetItem*> ProfileItems(QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> items;
    if (tree == nullptr) return items;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if (Depth(*it) == kProfileDepth) items.push_back(*it);
    return items;
}

// An action without the property reads as id 0.
bool IsChoiceCommand(const QAction* action) {
    const unsigned id = action->property("vxId").toUInt();
    return id == kCmdUseObject || id == kCmdUseProfilForPart2;
}

// The bar's choice buttons beside the tree, with their texts.
std::vector<QAction*> ChoiceActions(const QWidget* window) {
    std::vector<QAction*> actions;
    if (window == nullptr) return actions;
    for (QToolBar* bar : window->findChildren<QToolBar*>(kBarName)) {
        if (!bar->isVisible()) continue;
        for (QAction* action : bar->actions())
            if (IsChoiceCommand(action) && bar->widgetForAction(action) != nullptr)
                actions.push_back(action);
    }
    return actions;
}

// Qt marks a shortcut letter with an ampersand; it is stripped so that "&Velg" compares equal to
// "Velg".
std::string TextOf(const QAction* action) {
    return action->text().remove('&').toStdString();
}

}  // namespace

std::optional<Violation> ProfilePickedIsHeld(const std::optional<ProfilePick>& pick) {
    if (!pick) return std::nullopt;
    const auto said = [](const ProfilesHeld& held, const std::string& where) {
        const auto found = held.find(where);
        return found != held.end() ? found->second : std::string("(nothing)");
    };
    // Looks at every record, changed or not, so picking the profile a section already holds
    // passes.
    bool heldAnywhere = false;
    for (const auto& [where, profile] : pick->after) heldAnywhere |= profile == pick->picked;
    // The union of both snapshots, so a record that appeared or vanished is compared as well, with
    // "(nothing)" on the side that lacks it. If A goes from P1 to P2 when P2 was picked, it
    // passes; if B then goes from P3 to "(nothing)", that is a violation.
    std::map<std::string, bool> places;
    for (const auto& [where, profile] : pick->before) places[where] = true;
    for (const auto& [where, profile] : pick->after) places[where] = true;
    for (const auto& [where, present] : places) {
        const std::string was = said(pick->before, where);
        const std::string is = said(pick->after, where);
        if (was != is && is != pick->picked)
            return Violation{
                Invariant::ProfilePickedIsHeld,
                "the pick of " + pick->picked + " changed " + where + " from " + was + " to " + is,
                "other changed"};
    }
    if (pick->offered && !pick->messaged && !heldAnywhere) {
        std::string held;
        for (const auto& [where, profile] : pick->after)
            held += (held.empty() ? "" : "; ") + where + " " + profile;
        return Violation{Invariant::ProfilePickedIsHeld,
                         "the pick of " + pick->picked + " was taken without a message, and no " +
                             "section holds it (" + (held.empty() ? "none" : held) + ")",
                         "not held"};
    }
    return std::nullopt;
}

QWidget* ChoiceTreeOf(const QWidget* window) {
    return Tree(window);
}

std::vector<std::string> ProfileCaptions(const QWidget* window) {
    std::vector<std::string> captions;
    for (QTreeWidgetItem* item : ProfileItems(Tree(window)))
        captions.push_back(item->text(0).toStdString());
    return captions;
}

std::vector<std::string> ChoiceTools(const QWidget* window) {
    std::vector<std::string> tools;
    for (QAction* action : ChoiceActions(window)) tools.push_back(TextOf(action));
    return tools;
}

// Steps that type first carry the tool inside their command, while a plain tool click carries the
// bar in its target and the caption in its text.
bool MakesUserProfil(const UserStep& step) {
    if (step.kind == StepKind::TypeThenTool || step.kind == StepKind::TypeFieldThen ||
        step.kind == StepKind::TypeCellThen) {
        const auto tool = ToolOfCommand(step.command);
        return tool && tool->first == kBarName &&
               tool->second == "Lag nytt egendefinert tverrsnitt";
    }
    return step.kind == StepKind::ClickTool && step.target == kBarName &&
           step.text == "Lag nytt egendefinert tverrsnitt";
}

std::string PlayProfilePick(const QWidget* window, const UserStep& step, ProfilePlace& place,
                            bool& offered) {
    offered = false;
    QTreeWidget* tree = Tree(window);
    if (tree == nullptr) return "the profile choice tree";
    const std::vector<QTreeWidgetItem*> items = ProfileItems(tree);
    const std::string what = "profile " + std::to_string(step.row) + " \"" + step.target + "\"";
    // The row counts from 1, so it is checked before indexing; the caption must match too, or a
    // kept step could pick another profile after the tree's order changed.
    if (step.row < 1 || step.row > static_cast<int>(items.size())) return what;
    QTreeWidgetItem* item = items[step.row - 1];
    if (item->text(0).toStdString() != step.target) return what;
    // These parents exist because only items at profile depth are listed.
    QTreeWidgetItem* list = item->parent();
    QTreeWidgetItem* group = list->parent();
    QTreeWidgetItem* table = group->parent();
    place = ProfilePlace{table->parent()->indexOfChild(table), group->text(0).toStdString(),
                         list->text(0).toStdString(), step.target};
    // The branches open as the user opens them to see the item, and the click selects it.
    tree->scrollToItem(item);
    // The rectangle is taken after scrolling, in viewport coordinates, which is why the clicks go
    // to the viewport.
    const QPoint at = tree->visualItemRect(item).center();
    tree->window()->activateWindow();
    QApplication::setActiveWindow(tree->window());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QAction* tool = nullptr;
    for (QAction* action : ChoiceActions(window)) {
        if (step.option ? action->property("vxId").toUInt() == kCmdUseObject
                        : TextOf(action) == step.text)
            tool = action;
    }
    if (!step.option && tool == nullptr) return "tool \"" + step.text + "\"";
    // Read before the double click or button click, whose handling could change the enabled state.
    offered = tool != nullptr && tool->isEnabled();
    if (step.option) {
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    } else if (offered) {
        // A disabled tool is not clicked: the function still returns empty, with `offered` false,
        // and the judge then does not require the profile to be held.
        QWidget* button = nullptr;
        for (QToolBar* bar : window->findChildren<QToolBar*>(kBarName))
            if (QWidget* w = bar->widgetForAction(tool)) button = w;
        if (button == nullptr) return "tool \"" + step.text + "\"";
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QApplication::processEvents();
    return {};
}

}  // namespace user_actions
