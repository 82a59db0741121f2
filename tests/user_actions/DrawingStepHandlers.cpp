// The drawing steps (DrawingSteps.h): a tool clicked in a tool bar, a click or a double click on
// the drawing, and a drag on it.
#include <QAbstractScrollArea>
#include <QToolBar>
#include <algorithm>
#include <optional>
#include <tuple>

#include "tests/user_actions/DrawingSteps.h"
#include "tests/user_actions/StepFamilies.h"

namespace user_actions {
namespace {

std::string ClickToolLine(const UserStep& step) {
    return "click tool " + Quoted(step.text) + " in tool bar " + step.target;
}

LineRead ReadClickTool(LineReader& in, UserStep& step) {
    if (!in.TakeAll({"click", "tool"})) return LineRead::NotThis;
    const std::optional<std::string> text = in.Text();
    if (!text || !in.TakeAll({"in", "tool", "bar"})) return LineRead::Malformed;
    const std::optional<std::string> name = in.Word();
    if (!name) return LineRead::Malformed;
    step.text = *text, step.target = *name;
    return LineRead::Read;
}

std::string ClickDrawingLine(const UserStep& step) {
    return std::string(step.option ? "double-click" : "click") + " the drawing at " +
           std::to_string(step.row) + "," + std::to_string(step.column);
}

LineRead ReadClickDrawing(LineReader& in, UserStep& step) {
    if (in.TakeAll({"double-click", "the", "drawing", "at"}))
        step.option = true;
    else if (!in.TakeAll({"click", "the", "drawing", "at"}))
        return LineRead::NotThis;
    return in.PlaceOf(step) ? LineRead::Read : LineRead::Malformed;
}

std::string DeleteInDrawingLine(const UserStep& step) {
    return "click the drawing at " + std::to_string(step.row) + "," + std::to_string(step.column) +
           " and press Delete";
}

// A click's line that goes on with "and press Delete"; any other is the plain click's.
LineRead ReadDeleteInDrawing(LineReader& in, UserStep& step) {
    const std::size_t start = in.At();
    if (in.TakeAll({"click", "the", "drawing", "at"}) && in.PlaceOf(step) &&
        in.TakeAll({"and", "press", "Delete"}))
        return LineRead::Read;
    in.Back(start);
    return LineRead::NotThis;
}

std::string DragDrawingLine(const UserStep& step) {
    return "drag on the drawing from " + std::to_string(step.row) + "," +
           std::to_string(step.column) + " to " + std::to_string(step.lastRow) + "," +
           std::to_string(step.lastColumn);
}

LineRead ReadDragDrawing(LineReader& in, UserStep& step) {
    if (!in.TakeAll({"drag", "on", "the", "drawing", "from"})) return LineRead::NotThis;
    UserStep to;
    if (!in.PlaceOf(step) || !in.Take("to") || !in.PlaceOf(to)) return LineRead::Malformed;
    step.lastRow = to.row, step.lastColumn = to.column;
    return LineRead::Read;
}

// A place on the drawing in thousandths of its size, off its very edges.
int PlaceOnDrawing(unsigned picked) {
    return 20 + static_cast<int>(picked % 64) * 15;
}

// Where a user clicks: two times in three on an object the drawing shows (a support, a span, a
// load), else anywhere; the step keeps the place, so that a script replays it.
std::pair<int, int> AimedPlace(const QWidget* window, const ActionChoice& choice) {
    const std::vector<std::pair<int, int>> objects = DrawnObjectPlaces(window);
    if (!objects.empty() && choice.pick % 3 != 0) return objects[choice.row % objects.size()];
    return {PlaceOnDrawing(choice.row), PlaceOnDrawing(choice.column)};
}

}  // namespace

std::vector<StepHandler> StepFamilies::Drawing() {
    return {
        {StepKind::ClickTool, ClickToolLine, ReadClickTool,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             const auto tools = ToolsOf(d.ActiveChild());
             if (tools.empty()) return Elsewhere(d, choice);
             const auto& [bar, action] = tools[choice.pick % tools.size()];
             step.option = false;
             step.target = bar->objectName().toStdString();
             step.text = ToolText(action);
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             if (!PlayClickTool(d.ActiveChild(), step))
                 d.NotFound("tool " + Quoted(step.text) + " in tool bar " + step.target);
             LetTheProgramIdle();
         }},
        {StepKind::ClickDrawing, ClickDrawingLine, ReadClickDrawing,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             if (DrawingOf(d.ActiveChild()) == nullptr) return Elsewhere(d, choice);
             std::tie(step.row, step.column) = AimedPlace(d.ActiveChild(), choice);
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             if (!PlayClickDrawing(d.ActiveChild(), step)) d.NotFound("drawing");
             LetTheProgramIdle();
         }},
        {StepKind::DeleteInDrawing, DeleteInDrawingLine, ReadDeleteInDrawing,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             // Where the program knows what deleting does (an inner support of a loaded beam),
             // its aim or its way there; else an object drawn, as a click takes it.
             if (std::optional<UserStep> aimed = d.m_program.AimedStep(
                     StepKind::DeleteInDrawing, d.ActiveDocument(), choice.pick)) {
                 aimed->answers = choice.answers;
                 return *aimed;
             }
             if (DrawingOf(d.ActiveChild()) == nullptr) return Elsewhere(d, choice);
             std::tie(step.row, step.column) = AimedPlace(d.ActiveChild(), choice);
             step.option = false;
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             if (!PlayDeleteInDrawing(d.ActiveChild(), step)) d.NotFound("drawing");
             LetTheProgramIdle();
         }},
        {StepKind::DragDrawing, DragDrawingLine, ReadDragDrawing,
         [](CUserActionDriver& d, const ActionChoice& choice, UserStep step) {
             if (DrawingOf(d.ActiveChild()) == nullptr) return Elsewhere(d, choice);
             // From a place as a click takes it, mostly an object, to another: along the beam
             // by the command's number where it started on an object (a support or a load
             // moved), else anywhere.
             step.option = false;
             std::tie(step.row, step.column) = AimedPlace(d.ActiveChild(), choice);
             if (choice.pick % 3 != 0) {
                 const int along = static_cast<int>(choice.command % 41) * 10 - 200;
                 step.lastRow = std::clamp(step.row + along, 5, 995);
                 step.lastColumn = step.column;
             } else {
                 step.lastRow = PlaceOnDrawing(choice.pick);
                 step.lastColumn = PlaceOnDrawing(choice.command);
             }
             return step;
         },
         [](CUserActionDriver& d, const UserStep& step, Played&) {
             if (!PlayDragDrawing(d.ActiveChild(), step)) d.NotFound("drawing");
             LetTheProgramIdle();
         }},
    };
}

}  // namespace user_actions
