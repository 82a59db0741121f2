#include "tests/user_actions/UserActionGen.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace user_actions {
namespace {

// A number as a user writes it: sign, whole part, decimals after a comma or a point.
rc::Gen<std::string> WrittenNumbers() {
    return rc::gen::map(
        rc::gen::tuple(rc::gen::element(std::string(), std::string("-")),
                       rc::gen::weightedOneOf<int>({{4, rc::gen::inRange(0, 100)},
                                                    {2, rc::gen::inRange(0, 100000)},
                                                    {1, rc::gen::inRange(0, 2000000000)}}),
                       rc::gen::element(std::string(), std::string(","), std::string(".")),
                       rc::gen::inRange(0, 1000)),
        [](const std::tuple<std::string, int, std::string, int>& parts) {
            const auto& [sign, whole, separator, decimals] = parts;
            return sign + std::to_string(whole) +
                   (separator.empty() ? "" : separator + std::to_string(decimals));
        });
}

// Numbers as users write them beside the plain ones: a leading zero before the decimals, a
// thousands separator (which a field does not take), a unit after the number.
rc::Gen<std::string> HandWrittenNumbers() {
    const auto leadingZero = rc::gen::map(
        rc::gen::tuple(rc::gen::element(std::string("0,"), std::string("0."), std::string(",")),
                       rc::gen::inRange(1, 1000)),
        [](const std::tuple<std::string, int>& parts) {
            return std::get<0>(parts) + std::to_string(std::get<1>(parts));
        });
    const auto withUnit = rc::gen::map(
        rc::gen::tuple(
            WrittenNumbers(),
            rc::gen::element<std::string>(" mm", "mm", " m", " kN", " kN/m", " N/mm2", " %", " °")),
        [](const std::tuple<std::string, std::string>& parts) {
            return std::get<0>(parts) + std::get<1>(parts);
        });
    return rc::gen::weightedOneOf<std::string>(
        {{3, leadingZero},
         {2, rc::gen::element<std::string>("1 000", "12 500", "1.000,5", "1,000.5", "1 000 000",
                                           "2\u00a0500", "0,25", "0.25", "-0,5")},
         {2, withUnit}});
}

rc::Gen<std::string> KeyNames() {
    return rc::gen::element<std::string>("Tab", "Return", "Escape", "Up", "Down", "Left", "Right",
                                         "Backtab", "F2", "Delete", "Backspace", "Ctrl+Z",
                                         "Ctrl+F1");
}

// A line of a table's text file: a sawn or glued profile of a width and a height (its name in mm,
// its sizes in m), now and then a line the table cannot take.
rc::Gen<std::string> TableTextLines() {
    const auto profile = rc::gen::map(
        rc::gen::tuple(
            rc::gen::element<std::string>("//STD/NOR/TIM/R/KSAW", "//STD/NOR/TIM/R/GLUE"),
            rc::gen::element(36, 48, 73, 90, 115), rc::gen::element(98, 148, 198, 225, 360)),
        [](const std::tuple<std::string, int, int>& parts) {
            const auto& [key, width, height] = parts;
            const auto metres = [](int mm) {
                const std::string digits = std::to_string(1000 + mm);
                return "0." + digits.substr(1);
            };
            return key + ";0;'" + std::to_string(width) + "x" + std::to_string(height) +
                   "';'';'';'';0;" + metres(height) + ";" + metres(width);
        });
    return rc::gen::weightedOneOf<std::string>(
        {{8, profile},
         {1, rc::gen::element<std::string>("", "abc", "//STD/NOR/TIM/R/KSAW;0;'48x';",
                                           "//STD/NOR/TIM/R/KSAW;0;'48x98';'';'';'';0;-1;0")}});
}

// The text of a file read into a table: a few lines.
rc::Gen<std::string> TableTexts() {
    const auto lines = rc::gen::mapcat(rc::gen::inRange<std::size_t>(1, 4), [](std::size_t n) {
        return rc::gen::container<std::vector<std::string>>(n, TableTextLines());
    });
    return rc::gen::map(lines, [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    });
}

// As many texts as the count says.
rc::Gen<std::vector<std::string>> Several(rc::Gen<std::size_t> count, rc::Gen<std::string> texts) {
    return rc::gen::mapcat(std::move(count), [texts](std::size_t n) {
        return rc::gen::container<std::vector<std::string>>(n, texts);
    });
}

// How a user answers the windows a step brings up: mostly going on (Yes, OK), now and then No,
// Cancel or Escape; a dialog's fields mostly left as they are, sometimes typed into.
rc::Gen<std::vector<Answer>> Answers() {
    const auto button =
        rc::gen::weightedOneOf<std::string>({{3, rc::gen::just(std::string("Yes"))},
                                             {3, rc::gen::just(std::string("OK"))},
                                             {2, rc::gen::just(std::string("No"))},
                                             {1, rc::gen::just(std::string("Cancel"))},
                                             {1, rc::gen::just(std::string("Escape"))}});
    const auto inputs = rc::gen::weightedOneOf<std::vector<std::string>>(
        {{3, rc::gen::just(std::vector<std::string>())},
         {1, Several(rc::gen::inRange<std::size_t>(1, 4), TypedTexts())}});
    const auto answer = rc::gen::build<Answer>(rc::gen::set(&Answer::inputs, inputs),
                                               rc::gen::set(&Answer::button, button));
    return rc::gen::mapcat(rc::gen::inRange<std::size_t>(1, 4), [answer](std::size_t n) {
        return rc::gen::container<std::vector<Answer>>(n, answer);
    });
}

rc::Gen<ActionChoice> Choice(StepKind kind, rc::Gen<std::string> texts) {
    return rc::gen::build<ActionChoice>(
        rc::gen::set(&ActionChoice::kind, rc::gen::just(kind)),
        rc::gen::set(&ActionChoice::pick, rc::gen::inRange(0u, 64u)),
        rc::gen::set(&ActionChoice::row, rc::gen::inRange(0u, 64u)),
        rc::gen::set(&ActionChoice::column, rc::gen::inRange(0u, 64u)),
        rc::gen::set(&ActionChoice::text, std::move(texts)),
        rc::gen::set(
            &ActionChoice::listItemName,
            rc::gen::weightedOneOf<bool>({{9, rc::gen::just(false)}, {1, rc::gen::just(true)}})),
        rc::gen::set(&ActionChoice::option, rc::gen::arbitrary<bool>()),
        rc::gen::set(&ActionChoice::command, rc::gen::inRange(0u, 64u)),
        rc::gen::set(&ActionChoice::leave,
                     rc::gen::weightedOneOf<unsigned>({{12, rc::gen::just(0u)},
                                                       {1, rc::gen::just(1u)},
                                                       {1, rc::gen::just(2u)},
                                                       {2, rc::gen::just(3u)}})),
        rc::gen::set(&ActionChoice::answers, Answers()));
}

rc::Gen<ActionChoice> Plain(StepKind kind) {
    return Choice(kind, rc::gen::just(std::string()));
}

}  // namespace

rc::Gen<std::string> TypedTexts() {
    return rc::gen::weightedOneOf<std::string>(
        {{12, WrittenNumbers()},
         {3, HandWrittenNumbers()},
         {1, rc::gen::just(std::string())},
         {3, rc::gen::element<std::string>("3;2", "1,2,3", "1.5.5", "-", ",", ".", "1e3", "2E-2",
                                           " 7", "7 ", "12a", "abc", "x", "--1", "+4", "0,0001",
                                           "99999999999999999999", "-1000000000", "1e40", "æøå",
                                           "C24", "GL30c", "45x195", "Spiker")}});
}

rc::Gen<std::string> PastedTexts() {
    const auto row = rc::gen::map(Several(rc::gen::inRange<std::size_t>(1, 5), TypedTexts()),
                                  [](const std::vector<std::string>& cells) {
                                      std::string line;
                                      for (const std::string& cell : cells)
                                          line += (line.empty() ? "" : "\t") + cell;
                                      return line;
                                  });
    const auto rows = rc::gen::weightedOneOf<std::size_t>(
        {{6, rc::gen::inRange<std::size_t>(1, 4)}, {1, rc::gen::inRange<std::size_t>(10, 60)}});
    // Lines as a spreadsheet or an editor on another system copies them: ended by CRLF, or
    // with a tab left at the end of each.
    const auto ending =
        rc::gen::weightedOneOf<std::string>({{6, rc::gen::just(std::string("\n"))},
                                             {2, rc::gen::just(std::string("\r\n"))},
                                             {1, rc::gen::just(std::string("\t\n"))},
                                             {1, rc::gen::just(std::string("\t\r\n"))}});
    return rc::gen::map(rc::gen::tuple(Several(rows, row), ending),
                        [](const std::tuple<std::vector<std::string>, std::string>& parts) {
                            std::string text;
                            for (const std::string& line : std::get<0>(parts))
                                text += line + std::get<1>(parts);
                            return text;
                        });
}

const std::vector<KindWeight>& ActionWeights() {
    static const std::vector<KindWeight> weights = {
        {StepKind::TypeField, 20},
        {StepKind::TypeCell, 20},
        {StepKind::ClickTreeItem, 12},
        {StepKind::Choose, 10},
        {StepKind::Press, 8},
        {StepKind::Undo, 8},
        {StepKind::Redo, 4},
        {StepKind::ClickCheck, 4},
        {StepKind::ClickButton, 3},
        {StepKind::Paste, 5},
        {StepKind::Copy, 2},
        {StepKind::InsertRow, 2},
        {StepKind::DeleteRow, 3},
        {StepKind::Calculate, 5},
        {StepKind::Save, 2},
        {StepKind::Reopen, 2},
        {StepKind::Close, 1},
        {StepKind::TypeFieldThen, 3},
        {StepKind::TypeCellThen, 3},
        {StepKind::CopyPasteBack, 2},
        {StepKind::ChooseBack, 3},
        {StepKind::UndoRedoAll, 2},
        {StepKind::TableCommand, 2},
        {StepKind::ClickTool, 3},
        {StepKind::ClickDrawing, 5},
        {StepKind::TreeMenu, 3},
        // Often enough another document that most sequences act with two windows open.
        {StepKind::NewDocument, 3},
        {StepKind::SwitchWindow, 4},
        {StepKind::ChooseMenu, 4},
        {StepKind::PrintToPdf, 1},
        {StepKind::PrintPreview, 1},
        {StepKind::SaveAs, 1},
        {StepKind::OpenRecent, 1},
        {StepKind::NewWindow, 1},
        {StepKind::Wheel, 2},
        {StepKind::DragDrawing, 3},
        // A pick asked elsewhere first goes to a form with the choice tree.
        {StepKind::PickProfile, 4},
        // Edits in a table's window: a step elsewhere first goes there.
        {StepKind::TableNewProfile, 2},
        {StepKind::TableRemoveProfile, 2},
        {StepKind::TableTypeCell, 3},
        // A value typed that a kind's change touches, then the kind changed and changed back:
        // a step elsewhere first goes to a form with a kind list.
        {StepKind::TypeThenChooseBack, 3},
        // Mostly aimed at a support whose deletion joins two spans with loads: the steps on the
        // way make the spans and the loads first.
        {StepKind::DeleteInDrawing, 2},
        // A number just past a field's or a cell's limits, the limits question answered either
        // way and the limits dialog filled in, left or cancelled.
        {StepKind::TypeBeyondLimits, 3},
        // A tool of a bar inside a form clicked with a typed text waiting in a field or a cell.
        {StepKind::TypeThenTool, 2},
    };
    return weights;
}

rc::Gen<ActionChoice> UserActions(const std::set<StepKind>& leftOut) {
    // The texts each kind types, pastes or presses; a kind not named takes none.
    const std::map<StepKind, rc::Gen<std::string>> texts = {
        {StepKind::TypeField, TypedTexts()},
        {StepKind::TypeCell, TypedTexts()},
        {StepKind::Press, KeyNames()},
        {StepKind::Paste, PastedTexts()},
        {StepKind::TypeFieldThen, TypedTexts()},
        {StepKind::TypeCellThen, TypedTexts()},
        {StepKind::TableCommand, TableTexts()},
        {StepKind::TableTypeCell, TypedTexts()},
        {StepKind::TypeThenChooseBack, TypedTexts()},
        {StepKind::TypeThenTool, TypedTexts()},
    };
    // A number drawn below the sum of the weights picks the kind whose share it falls in; drawn
    // over the whole range whatever the sequence's size (a range shrinks with the size).
    std::vector<rc::Gen<ActionChoice>> choices;
    std::vector<std::size_t> shareEnds;
    std::size_t total = 0;
    for (const auto& [kind, weight] : ActionWeights()) {
        if (leftOut.count(kind) != 0) continue;
        const auto text = texts.find(kind);
        choices.push_back(text != texts.end() ? Choice(kind, text->second) : Plain(kind));
        total += static_cast<std::size_t>(weight);
        shareEnds.push_back(total);
    }
    return rc::gen::mapcat(
        rc::gen::resize(rc::kNominalSize, rc::gen::inRange<std::size_t>(0, total)),
        [choices, shareEnds](std::size_t drawn) {
            const auto end = std::upper_bound(shareEnds.begin(), shareEnds.end(), drawn);
            return choices[static_cast<std::size_t>(end - shareEnds.begin())];
        });
}

void showValue(const ActionChoice& choice, std::ostream& out) {
    out << static_cast<int>(choice.kind) << " pick " << choice.pick << " row " << choice.row
        << " column " << choice.column << " text \"" << choice.text << "\""
        << (choice.listItemName ? " a list item's name" : "") << (choice.option ? " option" : "")
        << " command " << choice.command << " leave " << choice.leave;
    for (const Answer& answer : choice.answers)
        out << " answer " << answer.inputs.size() << " inputs then " << answer.button;
}

}  // namespace user_actions
