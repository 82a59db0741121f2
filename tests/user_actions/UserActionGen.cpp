#include "tests/user_actions/UserActionGen.h"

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

rc::Gen<std::string> KeyNames() {
    return rc::gen::element<std::string>("Tab", "Return", "Escape", "Up", "Down", "Left", "Right",
                                         "Backtab", "F2", "Delete", "Backspace");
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
        rc::gen::set(&ActionChoice::answers, Answers()));
}

rc::Gen<ActionChoice> Plain(StepKind kind) {
    return Choice(kind, rc::gen::just(std::string()));
}

}  // namespace

rc::Gen<std::string> TypedTexts() {
    return rc::gen::weightedOneOf<std::string>(
        {{12, WrittenNumbers()},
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
    return rc::gen::map(Several(rows, row), [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    });
}

rc::Gen<ActionChoice> UserActions() {
    return rc::gen::weightedOneOf<ActionChoice>({
        {20, Choice(StepKind::TypeField, TypedTexts())},
        {20, Choice(StepKind::TypeCell, TypedTexts())},
        {12, Plain(StepKind::ClickTreeItem)},
        {10, Plain(StepKind::Choose)},
        {8, Choice(StepKind::Press, KeyNames())},
        {8, Plain(StepKind::Undo)},
        {4, Plain(StepKind::Redo)},
        {4, Plain(StepKind::ClickCheck)},
        {3, Plain(StepKind::ClickButton)},
        {5, Choice(StepKind::Paste, PastedTexts())},
        {2, Plain(StepKind::Copy)},
        {2, Plain(StepKind::InsertRow)},
        {3, Plain(StepKind::DeleteRow)},
        {5, Plain(StepKind::Calculate)},
        {2, Plain(StepKind::Save)},
        {2, Plain(StepKind::Reopen)},
        {1, Plain(StepKind::Close)},
        {1, Plain(StepKind::NewDocument)},
        {2, Plain(StepKind::SwitchWindow)},
    });
}

void showValue(const ActionChoice& choice, std::ostream& out) {
    out << static_cast<int>(choice.kind) << " pick " << choice.pick << " row " << choice.row
        << " column " << choice.column << " text \"" << choice.text << "\""
        << (choice.listItemName ? " a list item's name" : "") << (choice.option ? " option" : "");
    for (const Answer& answer : choice.answers)
        out << " answer " << answer.inputs.size() << " inputs then " << answer.button;
}

}  // namespace user_actions
