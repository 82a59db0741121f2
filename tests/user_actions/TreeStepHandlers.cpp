// The tree steps: an item of the model tree clicked (where the user moves on when a window offers
// nothing of a step's kind), an entry of the tree's menu (TreeMenuSteps.h), and a profile picked
// in the profile choice tree (ProfileChoice.h).
#include <QApplication>
#include <QTest>

#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/ProfileChoice.h"
#include "tests/user_actions/StepFamilies.h"
#include "tests/user_actions/TreeMenuSteps.h"

namespace user_actions {
namespace {

std::string TreeMenuLine(const UserStep& step) {
    return "choose " + Quoted(step.target) + " in the menu of the tree's current item";
}

// The menu's command may bring up a dialog, answered as any step's (the answers read after it).
LineRead ReadTreeMenu(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    if (in.Take("choose"))
        if (const std::optional<std::string> item = in.Text();
            item && in.TakeAll({"in", "the", "menu", "of", "the", "tree's", "current", "item"})) {
            step.target = *item;
            return LineRead::Read;
        }
    in.Back(start);
    return LineRead::NotThis;
}

std::string PickProfileLine(const UserStep& step) {
    return "pick profile " + std::to_string(step.row) + " " + Quoted(step.target) +
           " in the choice tree " +
           (step.option ? std::string("by double-click") : "with tool " + Quoted(step.text));
}

LineRead ReadPickProfile(LineReader& in, UserStep& step) {
    const LineRead read = ReadItem(in, step, {"pick", "profile"});
    if (read != LineRead::Read) return read;
    if (!in.TakeAll({"in", "the", "choice", "tree"})) return LineRead::Malformed;
    if (in.TakeAll({"by", "double-click"})) {
        step.option = true;
        return LineRead::Read;
    }
    const std::optional<std::string> tool = in.TakeAll({"with", "tool"}) ? in.Text() : std::nullopt;
    if (!tool) return LineRead::Malformed;
    step.text = *tool;
    return LineRead::Read;
}

}  // namespace

UserStep StepFamilies::Elsewhere(CUserActionDriver& d, const ActionChoice& choice) {
    UserStep step;
    step.kind = StepKind::ClickTreeItem;
    step.answers = choice.answers;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(d.ActiveChild());
    const std::vector<HTREEITEM> items =
        frame != nullptr ? frame->GetTreeView()->AllItems() : std::vector<HTREEITEM>{};
    if (items.empty()) {
        step.kind = StepKind::Press;
        step.target = "Tab";
        return step;
    }
    step.row = static_cast<int>(choice.pick % items.size()) + 1;
    step.target = frame->GetTreeView()->GetItemText(items[step.row - 1]);
    return step;
}

UserStep StepFamilies::ToChoiceTreeForm(CUserActionDriver& d, const ActionChoice& choice) {
    // To a form seen with the choice tree, where the window's tree has one, else to one not yet
    // seen.
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(d.ActiveChild());
    const std::vector<HTREEITEM> items =
        frame != nullptr ? frame->GetTreeView()->AllItems() : std::vector<HTREEITEM>{};
    int seen = 0;
    int unseen = 0;
    for (std::size_t i = items.size(); i-- > 0;) {
        const std::string caption = frame->GetTreeView()->GetItemText(items[i]);
        if (d.m_choiceTreeForms.count(caption) != 0) seen = static_cast<int>(i) + 1;
        if (d.m_formsWithoutChoiceTree.count(caption) == 0 &&
            d.m_choiceTreeForms.count(caption) == 0)
            unseen = static_cast<int>(i) + 1;
    }
    if (seen == 0 && unseen == 0) return Elsewhere(d, choice);
    UserStep step;
    step.kind = StepKind::ClickTreeItem;
    step.answers = choice.answers;
    step.row = seen != 0 ? seen : unseen;
    step.target = frame->GetTreeView()->GetItemText(items[step.row - 1]);
    return step;
}

std::vector<StepHandler> StepFamilies::Tree() {
    return {
        {StepKind::ClickTreeItem,
         [](const UserStep& step) {
             return "click tree item " + std::to_string(step.row) + " " + Quoted(step.target);
         },
         [](LineReader& in, UserStep& step) {
             return ReadItem(in, step, {"click", "tree", "item"});
         },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep) {
             return Elsewhere(d, choice);
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             d.PlayTreeItem(step.row, step.target);
         },
         false},
        {StepKind::TreeMenu, TreeMenuLine, ReadTreeMenu,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             auto* frame = dynamic_cast<C3WaySplitterFrame*>(d.ActiveChild());
             const std::vector<std::string> entries = frame != nullptr
                                                          ? TreeMenuEntries(*frame->GetTreeView())
                                                          : std::vector<std::string>{};
             if (entries.empty()) return Elsewhere(d, choice);
             step.option = false;
             step.target = entries[choice.pick % entries.size()];
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(d.ActiveChild()))
                 PlayTreeMenu(*frame->GetTreeView(), step);
             LetTheProgramIdle();
         }},
        {StepKind::PickProfile, PickProfileLine, ReadPickProfile,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             CVxMDIChildWnd* child = d.ActiveChild();
             const std::vector<std::string> profiles = ProfileCaptions(child);
             const std::vector<std::string> tools = ChoiceTools(child);
             if (profiles.empty()) return ToChoiceTreeForm(d, choice);
             step.row = static_cast<int>(choice.pick % profiles.size()) + 1;
             step.target = profiles[step.row - 1];
             if (!step.option && !tools.empty()) step.text = tools[choice.column % tools.size()];
             step.option = step.option || tools.empty();
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             d.PlayPickProfile(step, played);
         }},
    };
}

void CUserActionDriver::PlayTreeItem(int place, const std::string& caption) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(ActiveChild());
    CTreeViewEx* tree = frame != nullptr ? frame->GetTreeView() : nullptr;
    const std::vector<HTREEITEM> items =
        tree != nullptr ? tree->AllItems() : std::vector<HTREEITEM>{};
    if (place < 1 || place > static_cast<int>(items.size()) ||
        (!caption.empty() && tree->GetItemText(items[place - 1]) != caption)) {
        NotFound("tree item " + std::to_string(place) + " \"" + caption + "\"");
        return;
    }
    QTreeWidgetItem* item = CVxTreeWidget::ItemOf(items[place - 1]);
    tree->scrollToItem(item);
    QApplication::processEvents();
    if (CPxtDocument* document = ActiveDocument())
        m_visited[document].insert(tree->GetItemText(items[place - 1]));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
    LetTheProgramIdle();
}

void CUserActionDriver::PlayPickProfile(const UserStep& step, Played& played) {
    CPxtDocument* document = ActiveDocument();
    ProfilePick pick;
    if (document != nullptr) pick.before = m_program.ProfilesHeldIn(*document);
    ProfilePlace place;
    const std::string missing = PlayProfilePick(ActiveChild(), step, place, pick.offered);
    if (!missing.empty()) {
        NotFound(missing);
        return;
    }
    LetTheProgramIdle();
    pick.picked = m_program.ProfileAt(place);
    played.profilePick = pick;
    played.pickedIn = document;
}

}  // namespace user_actions
