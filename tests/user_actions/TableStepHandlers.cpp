// The table steps: an entry of the File menu's Tverrsnittstabeller (TableSteps.h), and the edits
// inside a table's window (TableEditSteps.h): a new profile, a profile removed, a profile's cell
// typed into.
#include <QAbstractItemModel>
#include <algorithm>

#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/StepFamilies.h"
#include "tests/user_actions/TableEditSteps.h"
#include "tests/user_actions/TableSteps.h"
#include "tests/user_actions/TreeMenuSteps.h"

namespace user_actions {
namespace {

std::string TableCommandLine(const UserStep& step) {
    return "give table command " + Quoted(step.target) +
           (step.text.empty() ? "" : " reading " + Quoted(step.text));
}

LineRead ReadTableCommand(LineReader& in, UserStep& step) {
    if (!in.TakeAll({"give", "table", "command"})) return LineRead::NotThis;
    const std::optional<std::string> entry = in.Text();
    if (!entry) return LineRead::Malformed;
    step.target = *entry;
    if (in.Take("reading")) {
        const std::optional<std::string> text = in.Text();
        if (!text) return LineRead::Malformed;
        step.text = *text;
    }
    return LineRead::Read;
}

// "<words> <n> "<caption>" of the table window" into the step.
LineRead ReadTableItem(LineReader& in, UserStep& step, std::initializer_list<const char*> words) {
    const LineRead read = ReadItem(in, step, words);
    if (read != LineRead::Read || in.TakeAll({"of", "the", "table", "window"})) return read;
    return LineRead::Malformed;
}

std::string TableTypeCellLine(const UserStep& step) {
    return "type " + Quoted(step.text) + " into profile cell " + std::to_string(step.row) + "," +
           std::to_string(step.column) + " of the table window";
}

LineRead ReadTableTypeCell(LineReader& in, UserStep& step) {
    if (!TypedInto(in, step, {"profile", "cell"})) return LineRead::NotThis;
    return in.PlaceOf(step) && in.TakeAll({"of", "the", "table", "window"}) ? LineRead::Read
                                                                            : LineRead::Malformed;
}

}  // namespace

std::vector<StepHandler> StepFamilies::Table() {
    // An edit inside a table's window, or first the way there.
    const auto resolveEdit = [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
        step.option = false;
        CVxMDIChildWnd* child = d.ActiveChild();
        CTreeViewEx* tree = TableTreeOf(child);
        if (tree == nullptr) {
            // The user goes to a table's window first, or shows them.
            step = UserStep{};
            step.answers = choice.answers;
            if (const int place = TableWindowPlace(d.Main()); place > 0) {
                step.kind = StepKind::SwitchWindow;
                step.row = place;
            } else {
                step.kind = StepKind::TableCommand;
                step.target = TableCommandEntries().front();
            }
            return step;
        }
        if (choice.kind == StepKind::TableTypeCell) {
            // The window's profile grid, its first.
            CSpreadSheetView* grid = GridAt(child, 1);
            QAbstractItemModel* model = grid != nullptr ? grid->GetModel() : nullptr;
            if (model == nullptr || model->rowCount() == 0 || model->columnCount() == 0)
                return Elsewhere(d, choice);
            step.row = static_cast<int>(choice.row % std::min(model->rowCount(), 8)) + 1;
            step.column = static_cast<int>(choice.column % model->columnCount()) + 1;
            step.text = choice.text;
            return step;
        }
        const std::vector<int> places = TableItemPlaces(*tree, choice.kind);
        if (places.empty()) return Elsewhere(d, choice);
        step.row = places[choice.pick % places.size()];
        step.target = tree->GetItemText(tree->AllItems()[step.row - 1]);
        return step;
    };
    // The item clicked in the window's tree, then the entry of its menu.
    const auto playProfileEntry = [](CUserActionDriver& d, const UserStep& step, Played&) {
        if (TableTreeOf(d.ActiveChild()) == nullptr) return d.NotFound("the table window");
        d.PlayTreeItem(step.row, step.target);
        if (CTreeViewEx* tree = TableTreeOf(d.ActiveChild());
            tree != nullptr && d.m_notFound.empty()) {
            UserStep entry;
            entry.kind = StepKind::TreeMenu;
            entry.target = TableMenuEntry(step.kind);
            PlayTreeMenu(*tree, entry);
        }
        LetTheProgramIdle();
    };
    return {
        {StepKind::TableCommand, TableCommandLine, ReadTableCommand,
         [](CUserActionDriver&, const ActionChoice& choice, UserStep step) {
             // Its line keeps no option, nor do those of the tool and the tree's menu.
             step.option = false;
             const std::vector<std::string>& entries = TableCommandEntries();
             step.target = entries[choice.pick % entries.size()];
             if (step.target == ReadTableTextEntry()) step.text = choice.text;
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             PlayTableCommand(d.Main(), d.m_program, step);
             LetTheProgramIdle();
         },
         // A table command may change a table that is not the active window's document (a new
         // user profile goes into the user's table) or open one.
         false},
        {StepKind::TableNewProfile,
         [](const UserStep& step) {
             return "add a profile to item " + std::to_string(step.row) + " " +
                    Quoted(step.target) + " of the table window";
         },
         [](LineReader& in, UserStep& step) {
             return ReadTableItem(in, step, {"add", "a", "profile", "to", "item"});
         },
         resolveEdit, playProfileEntry},
        {StepKind::TableRemoveProfile,
         [](const UserStep& step) {
             return "remove profile " + std::to_string(step.row) + " " + Quoted(step.target) +
                    " of the table window";
         },
         [](LineReader& in, UserStep& step) {
             return ReadTableItem(in, step, {"remove", "profile"});
         },
         resolveEdit, playProfileEntry},
        {StepKind::TableTypeCell, TableTypeCellLine, ReadTableTypeCell, resolveEdit,
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             if (TableTreeOf(d.ActiveChild()) == nullptr) return d.NotFound("the table window");
             // The table window's profile grid is its first.
             UserStep typed = step;
             typed.kind = StepKind::TypeCell;
             typed.grid = 1;
             played.entry = d.PlayTypeCell(typed);
         }},
    };
}

}  // namespace user_actions
