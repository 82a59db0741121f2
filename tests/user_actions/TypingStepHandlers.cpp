// The typing steps: a text typed into a field (and left as the step says, or with a command given
// while it waits), a list's item chosen (and chosen back), a check box or a button clicked, a key
// pressed and the mouse wheel turned over a control.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/strings.h"
#include "tests/user_actions/DrawingSteps.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/LimitsSteps.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/StepFamilies.h"

namespace user_actions {
namespace {

// How a typed field is left, as the script says it after "and".
std::string LeaveWords(const UserStep& step) {
    if (step.leave.rfind("click ", 0) == 0) return "click field " + step.leave.substr(6);
    if (step.leave == "Ctrl+Z") return "press Ctrl+Z and Tab";
    if (!step.leave.empty()) return "press " + step.leave;
    return step.option ? "press Return" : "press Tab";
}

std::string TypeFieldLine(const UserStep& step) {
    return "type " + Quoted(step.text) + " into field " + step.target + " and " + LeaveWords(step);
}

LineRead ReadTypeField(LineReader& in, UserStep& step) {
    if (!TypedInto(in, step, {"field"})) return LineRead::NotThis;
    const std::optional<std::string> name = in.Word();
    if (!name) return LineRead::Malformed;
    step.target = *name;
    if (in.TakeAll({"and", "click", "field"})) {
        const std::optional<std::string> other = in.Word();
        if (!other) return LineRead::Malformed;
        step.leave = "click " + *other;
    } else if (!in.TakeAll({"and", "press"})) {
        return LineRead::Malformed;
    } else if (in.Take("Return")) {
        step.option = true;
    } else if (in.Take("Escape")) {
        step.leave = "Escape";
    } else if (in.TakeAll({"Ctrl+Z", "and", "Tab"})) {
        step.leave = "Ctrl+Z";
    } else if (!in.Take("Tab")) {
        return LineRead::Malformed;
    }
    return LineRead::Read;
}

std::string TypeFieldThenLine(const UserStep& step) {
    return "type " + Quoted(step.text) + " into field " + step.target + " then " + step.command;
}

// A field's line that goes on with "then <command>"; any other is the plain typing's.
LineRead ReadTypeFieldThen(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    if (!TypedInto(in, step, {"field"})) return LineRead::NotThis;
    const std::optional<std::string> name = in.Word();
    if (!name || !ThenCommand(in, step)) {
        in.Back(start);
        return LineRead::NotThis;
    }
    step.target = *name;
    return LineRead::Read;
}

std::string ChooseLine(const UserStep& step) {
    return "choose " + Quoted(step.text) + " in list " + step.target;
}

LineRead ReadChoose(LineReader& in, UserStep& step) {
    if (!in.Take("choose")) return LineRead::NotThis;
    const std::optional<std::string> item = in.Text();
    if (!item || !in.TakeAll({"in", "list"})) return LineRead::Malformed;
    const std::optional<std::string> name = in.Word();
    if (!name) return LineRead::Malformed;
    step.text = *item, step.target = *name;
    return LineRead::Read;
}

std::string ChooseBackLine(const UserStep& step) {
    return ChooseLine(step) + " and choose back";
}

// A list's line that goes on with "and choose back"; any other is the plain choice's.
LineRead ReadChooseBack(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    if (ReadChoose(in, step) == LineRead::Read && in.TakeAll({"and", "choose", "back"}))
        return LineRead::Read;
    in.Back(start);
    return LineRead::NotThis;
}

std::string TypeThenChooseBackLine(const UserStep& step) {
    return "type " + Quoted(step.text) + " into field " + step.target + " then choose " +
           Quoted(step.item) + " in list " + step.list + " and choose back";
}

// A field's line that goes on with "then choose ... and choose back"; any other is another
// typing's.
LineRead ReadTypeThenChooseBack(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    const std::optional<std::string> field =
        TypedInto(in, step, {"field"}) ? in.Word() : std::nullopt;
    if (!field || !in.TakeAll({"then", "choose"})) {
        in.Back(start);
        return LineRead::NotThis;
    }
    const std::optional<std::string> item = in.Text();
    const std::optional<std::string> list =
        item && in.TakeAll({"in", "list"}) ? in.Word() : std::nullopt;
    if (!list || !in.TakeAll({"and", "choose", "back"})) return LineRead::Malformed;
    step.target = *field, step.item = *item, step.list = *list;
    return LineRead::Read;
}

std::string TypeBeyondLimitsLine(const UserStep& step) {
    return "type " + Quoted(step.text) + " beyond the limits into " +
           (step.grid == 0 ? "field " + step.target + " and press Tab" : Cell(step));
}

LineRead ReadTypeBeyondLimits(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    const std::optional<std::string> text =
        in.Take("type") ? in.Text() : std::optional<std::string>();
    if (!text || !in.TakeAll({"beyond", "the", "limits", "into"})) {
        in.Back(start);
        return LineRead::NotThis;
    }
    step.text = *text;
    if (in.Take("cell")) return in.CellOf(step) ? LineRead::Read : LineRead::Malformed;
    const std::optional<std::string> name = in.Take("field") ? in.Word() : std::nullopt;
    if (!name || !in.TakeAll({"and", "press", "Tab"})) return LineRead::Malformed;
    step.target = *name;
    return LineRead::Read;
}

// The fields and the cells (of the first rows) of the window whose columns have limits, each as
// a step that types into it.
std::vector<UserStep> PlacesWithLimits(QWidget* window) {
    std::vector<UserStep> places;
    const auto limited = [](const CVxDataCell& cell) {
        return JustBeyondLimits(cell, false, LimitsAnswer::No) ||
               JustBeyondLimits(cell, true, LimitsAnswer::No);
    };
    for (QWidget* field : Fields(window))
        if (auto* edit = qobject_cast<QLineEdit*>(field);
            edit != nullptr && !edit->isReadOnly() && limited(CellBehind(*edit))) {
            UserStep place;
            place.target = edit->objectName().toStdString();
            places.push_back(place);
        }
    const std::vector<CSpreadSheetView*> grids = Grids(window);
    constexpr int kRows = 8;
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const int rows = std::min(grids[g]->GetModel()->rowCount(), kRows);
        const int columns = grids[g]->GetModel()->columnCount();
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column)
                if (limited(CellBehind(*grids[g], row, column))) {
                    UserStep place;
                    place.grid = static_cast<int>(g) + 1;
                    place.row = row;
                    place.column = column;
                    places.push_back(place);
                }
    }
    return places;
}

// A number near the one the field shows, as a user changes a value a kind gives (a gamma_M of
// 1,25 made 1,35), mostly inside its limits: the shown number times a factor the choice picks,
// with two decimals and the shown text's decimal sign; the choice's own text where the field
// shows no number.
std::string NumberNear(const std::string& shown, const ActionChoice& choice) {
    const std::optional<double> number = ReadNumber(shown);
    if (!number || *number == 0.0) return choice.text;
    constexpr double kFactors[] = {1.08, 0.93, 1.04, 0.97, 1.12};
    const double near = *number * kFactors[choice.row % std::size(kFactors)];
    std::string text = QString::number(near, 'f', 2).toStdString();
    if (shown.find(',') != std::string::npos) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// "<words> <name>" into the step's target.
LineRead ReadNamed(LineReader& in, UserStep& step, std::initializer_list<const char*> words) {
    if (!in.TakeAll(words)) return LineRead::NotThis;
    const std::optional<std::string> name = in.Word();
    if (!name) return LineRead::Malformed;
    step.target = *name;
    return LineRead::Read;
}

std::string WheelLine(const UserStep& step) {
    return std::string("turn the mouse wheel ") + (step.option ? "down" : "up") + " over " +
           step.target;
}

LineRead ReadWheel(LineReader& in, UserStep& step) {
    if (!in.TakeAll({"turn", "the", "mouse", "wheel"})) return LineRead::NotThis;
    if (in.Take("down"))
        step.option = true;
    else if (!in.Take("up"))
        return LineRead::Malformed;
    const std::optional<std::string> name = in.Take("over") ? in.Word() : std::nullopt;
    if (!name) return LineRead::Malformed;
    step.target = *name;
    return LineRead::Read;
}

// The name of one of the widgets the choice picks.
template <class T>
std::string PickedName(const std::vector<T*>& widgets, const ActionChoice& choice) {
    return widgets[choice.pick % widgets.size()]->objectName().toStdString();
}

}  // namespace

std::vector<StepHandler> StepFamilies::Typing() {
    return {
        {StepKind::TypeField, TypeFieldLine, ReadTypeField,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::vector<QWidget*> fields = Fields(d.ActiveChild());
             if (fields.empty()) return Elsewhere(d, choice);
             step.target = PickedName(fields, choice);
             step.text = choice.text;
             if (choice.leave == 1) step.leave = "Escape";
             if (choice.leave == 2) step.leave = "Ctrl+Z";
             if (choice.leave == 3 && fields.size() > 1) {
                 const std::size_t other =
                     (choice.pick + 1 + choice.column % (fields.size() - 1)) % fields.size();
                 step.leave = "click " + fields[other]->objectName().toStdString();
             }
             const std::vector<QComboBox*> lists = Lists(d.ActiveChild());
             if (choice.listItemName && !lists.empty()) {
                 QComboBox* list = lists[choice.row % lists.size()];
                 step.text =
                     list->itemText(static_cast<int>(choice.row % list->count())).toStdString();
             }
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.entry = d.PlayTypeField(step);
         }},
        {StepKind::TypeFieldThen, TypeFieldThenLine, ReadTypeFieldThen,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::vector<QWidget*> fields = Fields(d.ActiveChild());
             if (fields.empty()) return Elsewhere(d, choice);
             step.target = PickedName(fields, choice);
             step.text = choice.text;
             step.command = TypedTextCommands()[choice.command % TypedTextCommands().size()];
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.typedCommand = d.PlayTypedThen(step);
         },
         // Fil > Lukk among the commands closes the window.
         false},
        {StepKind::Choose, ChooseLine, ReadChoose,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::vector<QComboBox*> lists = Lists(d.ActiveChild());
             if (lists.empty()) return Elsewhere(d, choice);
             QComboBox* list = lists[choice.pick % lists.size()];
             step.target = list->objectName().toStdString();
             step.text = list->itemText(static_cast<int>(choice.row % list->count())).toStdString();
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.entry = d.PlayChoose(step);
         }},
        {StepKind::ChooseBack, ChooseBackLine, ReadChooseBack,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             std::vector<QComboBox*> lists;
             for (QComboBox* list : Lists(d.ActiveChild()))
                 if (list->count() > 1) lists.push_back(list);
             if (lists.empty()) return Elsewhere(d, choice);
             QComboBox* list = lists[choice.pick % lists.size()];
             step.target = list->objectName().toStdString();
             // Another item than the one the list has.
             int item = static_cast<int>(choice.row % static_cast<unsigned>(list->count() - 1));
             if (item >= list->currentIndex() && list->currentIndex() >= 0) ++item;
             step.text = list->itemText(item).toStdString();
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.roundTrips = d.PlayChooseBack(step);
         }},
        {StepKind::TypeThenChooseBack, TypeThenChooseBackLine, ReadTypeThenChooseBack,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             // A kind list the window shows with a field its change may touch.
             const std::vector<QWidget*> fields = Fields(d.ActiveChild());
             const std::vector<QComboBox*> lists = Lists(d.ActiveChild());
             std::vector<std::pair<QComboBox*, QWidget*>> aims;
             for (const CProgramUnderTest::KindList& kinds : d.m_program.KindLists()) {
                 QComboBox* list = Named(lists, kinds.list);
                 if (list == nullptr || list->count() < 2) continue;
                 for (const std::string& name : kinds.touched)
                     if (QWidget* field = Named(fields, name)) aims.emplace_back(list, field);
             }
             if (aims.empty()) return Elsewhere(d, choice);
             const auto& [list, field] = aims[choice.pick % aims.size()];
             step.target = field->objectName().toStdString();
             step.list = list->objectName().toStdString();
             // Mostly a number near the shown one, which the field takes; now and then any.
             step.text = choice.command % 4 != 0
                             ? NumberNear(ShownText(field).toStdString(), choice)
                             : choice.text;
             // Another kind than the one the list has: each in turn as the choice picks.
             int item = static_cast<int>(choice.column % static_cast<unsigned>(list->count() - 1));
             if (item >= list->currentIndex() && list->currentIndex() >= 0) ++item;
             step.item = list->itemText(item).toStdString();
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             UserStep typed = step;
             typed.kind = StepKind::TypeField;
             const std::size_t told = d.m_shown.size();
             played.entry = d.PlayTypeField(typed);
             // The kind picked with what the typing stored; a text refused with its message
             // (and the focus taken back) is where the user stops.
             const QWidget* field = Named(Fields(d.ActiveChild()), step.target);
             if (!d.m_notFound.empty() || field == nullptr || HasFocusIn(field) ||
                 d.m_shown.size() != told || Named(Lists(d.ActiveChild()), step.list) == nullptr)
                 return;
             UserStep there = step;
             there.kind = StepKind::ChooseBack;
             there.target = step.list;
             there.text = step.item;
             played.roundTrips = d.PlayChooseBack(there);
         }},
        {StepKind::TypeThenTool,
         [](const UserStep& step) {
             return "type " + Quoted(step.text) + " into " +
                    (step.grid == 0 ? "field " + step.target : Cell(step)) + " then " +
                    step.command;
         },
         // Its line reads back as the field's or the cell's typing with a command, which plays
         // it the same.
         [](LineReader&, UserStep&) { return LineRead::NotThis; },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             // A tool of a bar inside the form shown, after a text typed into the form's field
             // or a cell of the window.
             auto* frame = dynamic_cast<C3WaySplitterFrame*>(d.ActiveChild());
             QWidget* form = frame != nullptr ? frame->GetFormPaneView() : nullptr;
             const auto tools = ToolsOf(form);
             const std::vector<QWidget*> fields = Fields(form);
             if (tools.empty()) return Elsewhere(d, choice);
             const bool inCell =
                 (choice.option || fields.empty()) && GridCell(d, choice, false, step);
             if (!inCell && fields.empty()) {
                 // A list whose grid shows no record to type into: the user first makes one
                 // with the bar's "new" tool.
                 for (const auto& [bar, action] : tools)
                     if (action->property("vxId").toUInt() == kCmdInsertRecord &&
                         action->isEnabled()) {
                         step.kind = StepKind::ClickTool;
                         step.option = false;
                         step.target = bar->objectName().toStdString();
                         step.text = ToolText(action);
                         return step;
                     }
                 return Elsewhere(d, choice);
             }
             if (!inCell) {
                 step.grid = 0;
                 step.target = PickedName(fields, choice);
             }
             step.option = false;
             step.text = choice.text;
             const auto& [bar, action] = tools[choice.command % tools.size()];
             step.command = ToolCommand(bar->objectName().toStdString(), ToolText(action));
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             UserStep typed = step;
             typed.kind = step.grid == 0 ? StepKind::TypeFieldThen : StepKind::TypeCellThen;
             played.typedCommand = d.PlayTypedThen(typed);
         }},
        {StepKind::TypeBeyondLimits, TypeBeyondLimitsLine, ReadTypeBeyondLimits,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::vector<UserStep> places = PlacesWithLimits(d.ActiveChild());
             if (places.empty()) return Elsewhere(d, choice);
             const UserStep& place = places[choice.pick % places.size()];
             step.target = place.target;
             step.grid = place.grid, step.row = place.row, step.column = place.column;
             const CVxDataCell cell =
                 step.grid == 0
                     ? CellBehind(*Named(Fields(d.ActiveChild()), step.target))
                     : CellBehind(*GridAt(d.ActiveChild(), step.grid), step.row, step.column);
             // Past the side the choice picks where the column has a limit there, else the other.
             const auto answer = static_cast<LimitsAnswer>(choice.command % 4);
             std::optional<BeyondLimits> beyond = JustBeyondLimits(cell, choice.option, answer);
             if (!beyond) beyond = JustBeyondLimits(cell, !choice.option, answer);
             if (!beyond) return Elsewhere(d, choice);
             step.option = false;
             step.text = beyond->text;
             step.answers = beyond->answers;
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             UserStep typed = step;
             typed.kind = step.grid == 0 ? StepKind::TypeField : StepKind::TypeCell;
             played.entry = step.grid == 0 ? d.PlayTypeField(typed) : d.PlayTypeCell(typed);
         }},
        {StepKind::ClickCheck,
         [](const UserStep& step) { return "click check box " + step.target; },
         [](LineReader& in, UserStep& step) {
             return ReadNamed(in, step, {"click", "check", "box"});
         },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::vector<QCheckBox*> checks = Usables<QCheckBox>(d.ActiveChild());
             if (checks.empty()) return Elsewhere(d, choice);
             step.target = PickedName(checks, choice);
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             QCheckBox* box = Named(Usables<QCheckBox>(d.ActiveChild()), step.target);
             if (box == nullptr) return d.NotFound("check box " + step.target);
             d.m_readEntry = ClickCheckBox(box);
             played.entry = d.m_readEntry();
         }},
        {StepKind::ClickButton, [](const UserStep& step) { return "click button " + step.target; },
         [](LineReader& in, UserStep& step) {
             return ReadNamed(in, step, {"click", "button"});
         },
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const std::vector<QPushButton*> buttons = Usables<QPushButton>(d.ActiveChild());
             if (buttons.empty()) return Elsewhere(d, choice);
             step.target = PickedName(buttons, choice);
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             QPushButton* button = Named(Usables<QPushButton>(d.ActiveChild()), step.target);
             if (button == nullptr) return d.NotFound("button " + step.target);
             button->window()->activateWindow();
             QTest::mouseClick(button, Qt::LeftButton);
             QApplication::processEvents();
         }},
        {StepKind::Press, [](const UserStep& step) { return "press " + step.target; },
         [](LineReader& in, UserStep& step) { return ReadNamed(in, step, {"press"}); },
         [](CUserActionDriver&, const ActionChoice& choice, UserStep step) {
             step.target = choice.text.empty() ? "Tab" : choice.text;
             return step;
         },
         [](CUserActionDriver&, const UserStep& step, Played&) {
             // "Ctrl+Z" in a field undoes its typing; "Ctrl+F1" opens its limits.
             if (step.target.rfind("Ctrl+", 0) != 0) return Press(KeyNamed(step.target));
             if (QWidget* focus = QApplication::focusWidget()) {
                 QTest::keyClick(focus, KeyNamed(step.target.substr(5)), Qt::ControlModifier);
                 QApplication::processEvents();
                 LetTheProgramIdle();
             }
         }},
        {StepKind::Wheel, WheelLine, ReadWheel,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             // Over a list or a field of the form: what it shows may change without a click.
             std::vector<QWidget*> over = Fields(d.ActiveChild());
             for (QComboBox* list : Lists(d.ActiveChild()))
                 if (std::find(over.begin(), over.end(), list) == over.end()) over.push_back(list);
             if (over.empty()) return Elsewhere(d, choice);
             step.target = PickedName(over, choice);
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played& played) {
             played.entry = d.PlayWheel(step);
         }},
    };
}

// "Vil du lagre endringene i %1?"
constexpr unsigned kSaveChangesQuestion = 61699;

bool CUserActionDriver::TypeIntoReadOnlyField(const UserStep& step) {
    // A field the window shows but that takes no typing (nothing behind it to edit): the user
    // clicks it and types, and nothing enters; what it shows is checked against the document
    // with every other shown value.
    QLineEdit* shut = nullptr;
    for (QLineEdit* edit : Usables<QLineEdit>(ActiveChild()))
        if (edit->isReadOnly() && edit->objectName().toStdString() == step.target) shut = edit;
    if (shut == nullptr) return false;
    QPointer<QLineEdit> kept(shut);
    Click(shut);
    NoteLeft();
    if (!kept || !HasFocusIn(kept)) return true;
    TypeKeys(QString::fromStdString(step.text));
    if (kept && HasFocusIn(kept)) Press(Qt::Key_Tab);
    return true;
}

Entry CUserActionDriver::PlayTypeField(const UserStep& step) {
    Entry entry;
    QWidget* field = Named(Fields(ActiveChild()), step.target);
    if (field == nullptr) {
        if (!TypeIntoReadOnlyField(step)) NotFound("field " + step.target);
        return entry;
    }
    QPointer<QWidget> kept(field);
    const std::size_t shown = m_shown.size();
    Click(field);
    NoteLeft();
    if (!kept) return entry;
    // A field left with a text it refused takes the focus back, with its message: the click
    // gave it no other place, and the user starts again.
    if (m_shown.size() != shown) return entry;
    if (!HasFocusIn(kept)) {
        m_unfocused.push_back("field " + step.target);
        return entry;
    }
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr && combo->lineEdit())
        combo->lineEdit()->selectAll();
    // Nothing typed: the selected text deleted.
    if (step.text.empty()) Press(Qt::Key_Delete);
    TypeKeys(QString::fromStdString(step.text));
    QWidget* other = step.leave.rfind("click ", 0) == 0
                         ? Named(Fields(ActiveChild()), step.leave.substr(6))
                         : nullptr;
    if (step.leave == "Escape" || step.leave == "Ctrl+Z") {
        // Escape gives the typing up, or the field keeps it to be read; Ctrl+Z undoes it in the
        // field. Either way what the field shows then is what the user leaves it with.
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, step.leave == "Escape" ? Qt::Key_Escape : Qt::Key_Z,
                            step.leave == "Escape" ? Qt::NoModifier : Qt::ControlModifier);
        QApplication::processEvents();
        LetTheProgramIdle();
        if (!kept) return entry;
        const std::string shown = ShownText(kept).toStdString();
        const QWidget* focus = QApplication::focusWidget();
        if (focus == kept || kept->isAncestorOf(focus)) Press(Qt::Key_Tab);
        if (kept && SourceOf(kept) != nullptr)
            entry.values.push_back(
                {"field " + step.target, shown, StoredText(kept), std::nullopt, std::nullopt});
        return entry;
    }
    if (other != nullptr && other != kept)
        Click(other);
    else
        Press(step.option ? Qt::Key_Return : Qt::Key_Tab);
    m_readEntry = [step, kept] {
        Entry::Value value{"field " + step.target, step.text, std::nullopt, std::nullopt,
                           std::nullopt};
        if (kept) {
            value.stored = StoredText(kept);
            value.shown = ShownText(kept).toStdString();
            if (const CVxControlSource* source = SourceOf(kept);
                source != nullptr && !value.stored->empty())
                value.storedNumber = StoredNumber(*source);
        }
        return Entry{{value}};
    };
    return m_readEntry();
}

Entry CUserActionDriver::PlayWheel(const UserStep& step) {
    Entry entry;
    std::vector<QWidget*> over = Fields(ActiveChild());
    for (QComboBox* list : Lists(ActiveChild())) over.push_back(list);
    QWidget* widget = Named(over, step.target);
    if (widget == nullptr) {
        NotFound("field or list " + step.target);
        return entry;
    }
    QPointer<QWidget> kept(widget);
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, step.option ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    QApplication::processEvents();
    LetTheProgramIdle();
    // A list shows its pick at once: the pick the wheel made is an entry as a chosen item is; a
    // field's text waits to be read when the field is left, as typed text does.
    auto* list = qobject_cast<QComboBox*>(kept.data());
    if (list != nullptr && !list->isEditable())
        entry.values.push_back({"list " + step.target, list->currentText().toStdString(),
                                list->currentText().toStdString(), std::nullopt, std::nullopt});
    return entry;
}

Entry CUserActionDriver::PlayChoose(const UserStep& step) {
    Entry entry;
    QComboBox* list = Named(Lists(ActiveChild()), step.target);
    if (list == nullptr) {
        NotFound("list " + step.target);
        return entry;
    }
    const int wanted = list->findText(QString::fromStdString(step.text));
    if (wanted < 0) {
        NotFound("item \"" + step.text + "\" in list " + step.target);
        return entry;
    }
    QPointer<QComboBox> kept(list);
    Click(list);
    // The arrow keys, as a user picks with the keyboard, in the popup the click opened.
    PickWithArrowKeys(kept, wanted);
    if (kept) Press(Qt::Key_Tab);
    m_readEntry = [step, kept] {
        Entry::Value value{"list " + step.target, step.text, std::nullopt, std::nullopt,
                           std::nullopt};
        if (kept) {
            // The list's own text where it is bound to no record.
            value.shown = kept->currentText().toStdString();
            value.stored = value.shown;
            if (const std::optional<Held> held = HeldInList(*kept)) {
                value.stored = held->text;
                value.storedNumber = held->number;
            }
            value.showsStoredText = true;
        }
        return Entry{{value}};
    };
    return m_readEntry();
}

std::vector<RoundTrip> CUserActionDriver::PlayChooseBack(const UserStep& step) {
    CPxtDocument* document = ActiveDocument();
    QComboBox* list = Named(Lists(ActiveChild()), step.target);
    if (document == nullptr || list == nullptr) {
        NotFound("list " + step.target);
        return {};
    }
    // A text left waiting in a field is read as the click gives the list the focus: the trip
    // sets out from the document as that left it.
    if (CVxCommandRouter::HasTypedInput()) {
        QPointer<QComboBox> kept(list);
        Click(list);
        if (kept && kept->view()->isVisible()) Press(Qt::Key_Escape);
        LetTheProgramIdle();
        if (!kept || ActiveDocument() != document) return {};
    }
    UserStep back = step;
    back.kind = StepKind::Choose;
    back.text = list->currentText().toStdString();
    RoundTrip trip;
    trip.kind = RoundTrip::Kind::ChooseBack;
    trip.where =
        "list " + step.target + ": \"" + step.text + "\" and back to \"" + back.text + "\"";
    trip.from = ContentOf(document);
    // The document the trip sets out from is a look of its own (a value typed just before, in
    // the same step): an undo may give it back later.
    Observe(false);
    const int status = document->GetStatusFlags();
    const std::size_t told = m_shown.size();
    const std::map<std::string, std::string> notes = NotesShown(ActiveChild());
    UserStep there = step;
    there.kind = StepKind::Choose;
    PlayChoose(there);
    // The pick may close the form, or the document (a message answered): no way back then.
    if (ActiveDocument() != document) return {};
    PlayChoose(back);
    LetTheProgramIdle();
    if (ActiveDocument() != document) return {};
    trip.back = ContentOf(document);
    // Results the picks left not calculated say so on the screen; the inputs must come back.
    if (const int now = document->GetStatusFlags(); now != status && (now & ~status) == 0)
        trip.back = WithStatusWordOf(trip.from, trip.back, status, now);
    for (std::size_t i = told; i < m_shown.size(); ++i) trip.told.push_back(m_shown[i].text);
    // A note the form shows now, new since the trip set out, tells as a box would.
    for (const auto& [name, text] : NotesShown(ActiveChild())) {
        const auto was = notes.find(name);
        if (was == notes.end() || was->second != text) trip.told.push_back(text);
    }
    return {trip};
}

bool CUserActionDriver::GiveCommand(const std::string& command) {
    if (command == "Ctrl+S") {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) return false;
        QueueSavePath(ActiveDocument());
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        return true;
    }
    if (command == "Fil > Lagre") {
        QueueSavePath(ActiveDocument());
        return ChooseInMenu(Main(), "&Fil", kCmdFileSave);
    }
    if (ClosesTheDocument(command)) {
        // The save question answered on the screen as the command says.
        m_answerer.SetAnswers({Answer{{}, command == "Fil > Lukk answered No" ? "No" : "Cancel"}});
        return ChooseInMenu(Main(), "&Fil", kCmdFileClose);
    }
    if (command == "Beregn") {
        // As the toolbar's button gives it (the program may refuse to calculate: a message).
        Main().GetRouter().Execute(kCmdCalculate);
        return true;
    }
    if (const auto tool = ToolOfCommand(command)) {
        // A tool of a form's bar, as a click on its button gives it; a greyed one gives none.
        bool enabled = false;
        for (const auto& [bar, action] : ToolsOf(ActiveChild()))
            if (bar->objectName().toStdString() == tool->first && ToolText(action) == tool->second)
                enabled = action->isEnabled();
        UserStep click;
        click.target = tool->first;
        click.text = tool->second;
        return enabled && PlayClickTool(ActiveChild(), click);
    }
    if (command == "Fil > Skriv ut") {
        m_program.Dialogs().QueuePrinter(
            VxPrintRequest{.fromPage = 1,
                           .toPage = 9999,
                           .allPages = true,
                           .printerName = {},
                           .outputFile = m_program.DocumentFolder() + "/printed.pdf"});
        return ChooseInMenu(Main(), "&Fil", kCmdFilePrint);
    }
    return false;
}

std::optional<TypedCommand> CUserActionDriver::PlayTypedThen(const UserStep& step) {
    TypedCommand played;
    played.command = step.command;
    played.value.given = step.text;
    const QString text = QString::fromStdString(step.text);
    QPointer<QWidget> field;
    QPointer<CSpreadSheetView> grid;
    QPointer<QWidget> editor;
    if (step.kind == StepKind::TypeFieldThen) {
        QWidget* found = Named(Fields(ActiveChild()), step.target);
        if (found == nullptr) {
            NotFound("field " + step.target);
            return std::nullopt;
        }
        field = found;
        played.value.where = "field " + step.target;
        played.storedBefore = StoredText(found);
        Click(found);
        if (!field) return std::nullopt;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (auto* combo = qobject_cast<QComboBox*>(field.data()); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        if (text.isEmpty()) Press(Qt::Key_Delete);
        TypeKeys(text);
        if (!field || QApplication::focusWidget() == nullptr) return std::nullopt;
    } else {
        grid = FoundGrid(step.grid);
        if (grid == nullptr) return std::nullopt;
        played.value.where = "cell " + std::to_string(step.row) + "," +
                             std::to_string(step.column) + " of grid " + std::to_string(step.grid);
        // What the record behind the cell holds, not the grid's own text (which may be a text
        // typed and never written).
        played.storedBefore = CellValue(grid, step.row, step.column, {}).stored.value_or("");
        if (!ClickFoundCell(grid, step.row, step.column)) return std::nullopt;
        // The editor opens with the first key typed (F2 for nothing typed); a cell that opens
        // none, or a list's, takes no text.
        if (text.isEmpty())
            Press(Qt::Key_F2);
        else
            TypeKeys(text.left(1));
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || !grid || !grid->isAncestorOf(edit)) {
            Press(Qt::Key_Escape);
            return std::nullopt;
        }
        editor = edit;
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            TypeKeys(text.mid(1));
        }
    }
    // The record behind the field or cell, which a command of a form's bar may put another in
    // the place of (the form shows the next item): the typed text is that record's.
    const CVxDataCell behind =
        field ? CellBehind(*field) : CellBehind(*grid, step.row, step.column);
    CPxtDocument* documentBefore = ActiveDocument();
    if (documentBefore != nullptr) {
        played.contentBefore = ContentOf(documentBefore);
        played.undoBefore = UndoMarkOf(documentBefore->GetUndoList());
        for (CVxMDIChildWnd* window : Main().GetChildren())
            if (window != ActiveChild() && window->GetDocument() == documentBefore)
                ++played.otherWindows;
    }
    const std::size_t shownBefore = m_shown.size();
    const int dialogsBefore = m_answerer.Answered();
    if (!GiveCommand(step.command)) return std::nullopt;
    QApplication::processEvents();
    LetTheProgramIdle();
    // A tool that took the form away (an overview shown, the item deleted) leaves nothing of
    // the field or the cell to compare.
    if (ToolOfCommand(step.command) && !field && !grid) return std::nullopt;
    played.typed = true;
    // The save question by its text ("Vil du lagre endringene i %1?"): a refusal may ask too
    // (whether to change the limits).
    const std::string& question = LoadString(kSaveChangesQuestion);
    const std::string asks = question.substr(0, question.find("%1"));
    for (std::size_t i = shownBefore; i < m_shown.size(); ++i)
        (m_shown[i].text.rfind(asks, 0) == 0 ? played.questions : played.otherMessages)++;
    // A table window's close asks in a dialog of its own, which offers the save.
    if (ClosesTheDocument(step.command)) played.questions += m_answerer.Answered() - dialogsBefore;
    if (field) {
        played.value.stored = StoredText(field);
        played.value.shown = ShownText(field).toStdString();
        if (const CVxControlSource* source = SourceOf(field);
            source != nullptr && !played.value.stored->empty())
            played.value.storedNumber = StoredNumber(*source);
    } else if (grid) {
        const Entry::Value cell = CellValue(grid, step.row, step.column, step.text);
        played.value.stored = cell.stored;
        played.value.storedNumber = cell.storedNumber;
        played.value.shown = editor && editor->isVisible()
                                 ? qobject_cast<QLineEdit*>(editor.data())->text().toStdString()
                                 : cell.shown;
    } else if (behind.GetRecord() != nullptr && documentBefore != nullptr &&
               ClosesTheDocument(step.command) && IsOpen(documentBefore)) {
        // The window closed while its document stays open in another: the record behind the
        // field or the cell tells what the close read.
        played.value.stored = behind.GetRecord()->FormatValue(behind.GetColumn());
        played.value.storedNumber = NumberAt(behind);
    }
    // Only a tool moves the form on while the window and its document stay (a close may take
    // the record with it).
    const bool moved = ToolOfCommand(step.command) && ActiveDocument() == documentBefore &&
                       (field ? !(CellBehind(*field) == behind)
                              : grid && !(CellBehind(*grid, step.row, step.column) == behind));
    if (moved && behind.GetRecord() != nullptr) {
        played.value.stored = behind.GetRecord()->FormatValue(behind.GetColumn());
        played.value.storedNumber = NumberAt(behind);
    }
    return played;
}

}  // namespace user_actions
