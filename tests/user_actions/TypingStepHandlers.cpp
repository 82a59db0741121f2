// The typing steps: a text typed into a field (and left as the step says, or with a command given
// while it waits), a list's item chosen (and chosen back), a check box or a button clicked, a key
// pressed and the mouse wheel turned over a control.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "tests/user_actions/DriverWidgets.h"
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

}  // namespace user_actions
