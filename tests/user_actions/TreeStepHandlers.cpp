// The tree steps: an item of the model tree clicked (where the user moves on when a window offers
// nothing of a step's kind), an entry of the tree's menu (TreeMenuSteps.h), and a profile picked
// in the profile choice tree (ProfileChoice.h).
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <map>

#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/ProfileChoice.h"
#include "tests/user_actions/StepFamilies.h"
#include "tests/user_actions/StepHandler.h"
#include "tests/user_actions/TableEditSteps.h"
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

namespace {

// The form of a tree's item as FormsSeen knows it: the caption of its tree's top item and
// its own.
std::string FormKey(const QTreeWidgetItem* item) {
    const QTreeWidgetItem* top = item;
    while (top->parent() != nullptr) top = top->parent();
    return top == item ? item->text(0).toStdString()
                       : top->text(0).toStdString() + " / " + item->text(0).toStdString();
}

}  // namespace

void StepFamilies::NoteOffered(CUserActionDriver& d, StepKind kind, bool offered) {
    FormsSeen& forms = *d.m_offers;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(d.ActiveChild());
    if (frame != nullptr && frame->GetTreeView()->currentItem() != nullptr) {
        FormsSeen::Offer& offer = forms.offers[kind][FormKey(frame->GetTreeView()->currentItem())];
        offer.last = offered;
        offer.ever = offer.ever || offered;
    }
    // The entry of a tree's menu given on the way made what offers the kind now.
    if (forms.madeOnTheWay && forms.madeOnTheWay->first == kind && offered)
        forms.makers[kind] = forms.madeOnTheWay->second;
    if (!forms.madeOnTheWay || forms.madeOnTheWay->first != kind || offered)
        forms.madeOnTheWay.reset();
}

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
    if (choice.kind == StepKind::ClickTreeItem) {
        step.row = static_cast<int>(choice.pick % items.size()) + 1;
        step.target = frame->GetTreeView()->GetItemText(items[step.row - 1]);
        return step;
    }
    const std::map<std::string, FormsSeen::Offer>& seen = d.m_offers->offers[choice.kind];
    std::vector<int> offering;
    std::vector<int> offeredOnce;
    std::vector<int> unseen;
    const QTreeWidgetItem* current = frame->GetTreeView()->currentItem();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QTreeWidgetItem* item = CVxTreeWidget::ItemOf(items[i]);
        if (item == current) continue;
        const auto known = seen.find(FormKey(item));
        if (known == seen.end()) {
            // An item whose click showed no form is not worth a step.
            if (d.m_offers->withoutForm.count(FormKey(item)) == 0)
                unseen.push_back(static_cast<int>(i) + 1);
        } else if (known->second.last) {
            offering.push_back(static_cast<int>(i) + 1);
        } else if (known->second.ever) {
            offeredOnce.push_back(static_cast<int>(i) + 1);
        }
    }
    // Where no entry of a tree's menu is known to make a form that offers the kind, the forms
    // that offered it once.
    const bool makerKnown = d.m_offers->makers.count(choice.kind) != 0;
    if (offering.empty() && unseen.empty() && !makerKnown) offering = offeredOnce;
    // An entry known to make such a form is taken before forms not seen yet: items named by
    // what the user typed (a load case, a section) always look unseen.
    if (offering.empty() && (unseen.empty() || makerKnown) &&
        TableTreeOf(d.ActiveChild()) == nullptr) {
        // No form of the document offers the kind as it stands: the user makes an item through
        // the tree's menu (a section, a column, a load case: its form may offer it), with the
        // entry on the form that made one before, else with any on the item shown, else on one
        // seen with a menu.
        const auto maker = d.m_offers->makers.find(choice.kind);
        const std::vector<std::string> entries = TreeMenuEntries(*frame->GetTreeView());
        const std::string form = current != nullptr ? FormKey(current) : std::string();
        if (maker != d.m_offers->makers.end()) {
            if (maker->second.first == form &&
                std::find(entries.begin(), entries.end(), maker->second.second) != entries.end()) {
                step.kind = StepKind::TreeMenu;
                step.target = maker->second.second;
                // Made to get there: its dialog, if any, taken as it comes.
                step.answers.clear();
                d.m_offers->madeOnTheWay = {choice.kind, maker->second};
                return step;
            }
            for (std::size_t i = 0; i < items.size(); ++i)
                if (FormKey(CVxTreeWidget::ItemOf(items[i])) == maker->second.first)
                    offering.push_back(static_cast<int>(i) + 1);
        }
        if (offering.empty() && unseen.empty() && !entries.empty()) {
            // The entry after the one given on the way last, so that one that made nothing
            // offering the kind is not given again and again.
            std::size_t entry = choice.pick % entries.size();
            const auto& made = d.m_offers->madeOnTheWay;
            if (made && made->first == choice.kind && made->second.first == form)
                if (const auto last =
                        std::find(entries.begin(), entries.end(), made->second.second);
                    last != entries.end())
                    entry = static_cast<std::size_t>(last - entries.begin() + 1) % entries.size();
            step.kind = StepKind::TreeMenu;
            step.target = entries[entry];
            step.answers.clear();
            d.m_offers->madeOnTheWay = {choice.kind, {form, step.target}};
            return step;
        }
        const std::map<std::string, FormsSeen::Offer>& menus =
            d.m_offers->offers[StepKind::TreeMenu];
        if (offering.empty() && unseen.empty())
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto known = menus.find(FormKey(CVxTreeWidget::ItemOf(items[i])));
                if (known != menus.end() && known->second.last)
                    offering.push_back(static_cast<int>(i) + 1);
            }
    }
    if (offering.empty() && unseen.empty()) {
        // Nothing of the kind in this window: another one, or a new document.
        const auto listed = d.Main().GetListedChildren();
        std::vector<int> others;
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i] != d.ActiveChild()) others.push_back(static_cast<int>(i) + 1);
        if (!others.empty()) {
            step.kind = StepKind::SwitchWindow;
            step.row = others[choice.pick % others.size()];
            return step;
        }
        return HandlerOf(StepKind::NewDocument)->resolve(d, choice, step);
    }
    const std::vector<int>& aimed = !offering.empty() ? offering : unseen;
    step.row = aimed[choice.pick % aimed.size()];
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
             if (profiles.empty()) return Elsewhere(d, choice);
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
    const std::string form = FormKey(item);
    const QPointer<CTreeViewEx> kept(tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
    LetTheProgramIdle();
    // A click that left another item current showed no form of its own (or was refused).
    if (!kept || kept->currentItem() == nullptr) return;
    if (kept->currentItem() == item)
        m_offers->withoutForm.erase(form);
    else
        m_offers->withoutForm.insert(form);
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
