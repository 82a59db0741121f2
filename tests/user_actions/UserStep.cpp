/*
 * Turns user steps into lines of plain English and back, and reads and writes the scripts made of
 * such lines. ToLine writes a step by its kind and appends the answers to the windows it brings
 * up; FromLine hands the line to Read, which tries one opening phrase after another on a
 * LineReader that moves along the text. The two sides share no table of phrases, so a wording
 * changed in one must be changed in the other, or scripts already kept stop being readable.
 * Scripts also carry comment lines, one of which holds the locale settings that SettingsOf looks
 * up separately.
 */
#include "tests/user_actions/UserStep.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace user_actions {
namespace {

// Escapes what would end the text early or break the line in two, as a script holds one step to a
// line. The text a"b becomes "a\"b", and a tab becomes a backslash and t; LineReader::Text undoes
// both.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out + "\"";
}

// How a typed field is left, as the script says it after "and".
std::string LeaveWords(const UserStep& step) {
    // The first 6 characters, "click ", are replaced by "click field ": a leave of "click B" is
    // written "click field B", and Read stores it as "click B" again.
    if (step.leave.rfind("click ", 0) == 0) return "click field " + step.leave.substr(6);
    // Must come before the general case, which would write "press Ctrl+Z" without the "and Tab"
    // that Read requires after it.
    if (step.leave == "Ctrl+Z") return "press Ctrl+Z and Tab";
    if (!step.leave.empty()) return "press " + step.leave;
    // The option counts here only when leave is empty: it tells Return from Tab, the two ways that
    // need no words of their own in the step.
    return step.option ? "press Return" : "press Tab";
}

// Gives, for example, "cell 2,3 of grid 1"; CellOf reads the part after the word "cell".
std::string Cell(const UserStep& step) {
    return "cell " + std::to_string(step.row) + "," + std::to_string(step.column) + " of grid " +
           std::to_string(step.grid);
}

// Reads a line word by word: plain words, quoted texts and "row,column" pairs.
class LineReader {
public:
    // The line is held by reference, so it must outlive the reader; a temporary string passed here
    // would be gone before the first word is taken.
    explicit LineReader(const std::string& line) : m_line(line) {}

    // The next word is `word` (taken) or not (left).
    bool Take(const std::string& word) {
        SkipSpaces();
        // Compares characters, not split words, so a phrase with spaces inside, such as a command
        // from TypedTextCommands, can be taken in one call. At the end of the line nothing is left
        // to compare and the result is false.
        if (m_line.compare(m_at, word.size(), word) != 0) return false;
        const std::size_t end = m_at + word.size();
        // A word ends at a space or a comma; a comma itself may stand before anything.
        if (word != "," && end < m_line.size() && m_line[end] != ' ' && m_line[end] != ',')
            return false;
        m_at = end;
        return true;
    }
    // Every word in turn, or none of them taken.
    bool TakeAll(std::initializer_list<const char*> words) {
        // Going back to the start lets Read try phrases that begin alike: on "click button X" the
        // attempt at "click check box" takes "click", fails at "check" and returns it for the next
        // attempt.
        const std::size_t start = m_at;
        for (const char* word : words) {
            if (Take(word)) continue;
            m_at = start;
            return false;
        }
        return true;
    }
    // Ends at a space alone, so a comma stays part of the word. A name read this way cannot
    // contain spaces, as the rest would be taken for the next words of the line.
    std::optional<std::string> Word() {
        SkipSpaces();
        const std::size_t start = m_at;
        while (m_at < m_line.size() && m_line[m_at] != ' ') ++m_at;
        if (m_at == start) return std::nullopt;
        return m_line.substr(start, m_at - start);
    }
    std::optional<std::string> Text() {
        SkipSpaces();
        if (m_at >= m_line.size() || m_line[m_at] != '"') return std::nullopt;
        std::string text;
        // Starts behind the opening quote and returns from inside the loop at the closing one.
        // Running out of line means that the quote was never closed, and no text is given.
        for (++m_at; m_at < m_line.size(); ++m_at) {
            const char c = m_line[m_at];
            if (c == '"') {
                ++m_at;
                return text;
            }
            if (c == '\\' && m_at + 1 < m_line.size()) {
                const char next = m_line[++m_at];
                // Only t, n and r stand for another character; whatever else follows a backslash
                // stands for itself, which covers the quote and the backslash that Quoted escapes.
                text += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
            } else {
                text += c;
            }
        }
        return std::nullopt;
    }
    std::optional<int> Number() {
        SkipSpaces();
        const std::size_t start = m_at;
        while (m_at < m_line.size() && m_line[m_at] >= '0' && m_line[m_at] <= '9') ++m_at;
        // At most six digits keep std::stoi within int: 999999 is read and 1000000 refused. A sign
        // is no digit, so negative numbers are refused too.
        if (m_at == start || m_at - start > 6) return std::nullopt;
        return std::stoi(m_line.substr(start, m_at - start));
    }
    // "<row>,<column> of grid <n>" into the step.
    bool CellOf(UserStep& step) {
        const std::optional<int> row = Number();
        if (!row || !Take(",")) return false;
        const std::optional<int> column = Number();
        if (!column || !TakeAll({"of", "grid"})) return false;
        const std::optional<int> grid = Number();
        if (!grid) return false;
        // The step is written after the whole phrase has matched, so a failed attempt leaves its
        // place untouched.
        step.row = *row, step.column = *column, step.grid = *grid;
        return true;
    }
    // "<x>,<y>" of a drawing into the step's row and column.
    bool PlaceOf(UserStep& step) {
        const std::optional<int> x = Number();
        if (!x || !Take(",")) return false;
        const std::optional<int> y = Number();
        if (!y) return false;
        // A point has no fields of its own in the step: "120,45" is kept as row 120 and column 45,
        // and LineWithoutAnswers writes them back in that order. Read also uses this for a profile
        // cell, where they really are row and column.
        step.row = *x, step.column = *y;
        return true;
    }
    // A word of letters only (a button's name before a comma).
    std::optional<std::string> Letters() {
        SkipSpaces();
        const std::size_t start = m_at;
        // Stopping at the comma is what Word does not do: from "Yes, No" this takes "Yes" and
        // leaves the comma for ReadAnswers. The cast is needed because std::isalpha is undefined
        // for negative values, which a plain char may hold for letters outside ASCII.
        while (m_at < m_line.size() && std::isalpha(static_cast<unsigned char>(m_line[m_at])))
            ++m_at;
        if (m_at == start) return std::nullopt;
        return m_line.substr(start, m_at - start);
    }
    // Spaces left at the end of a line do not count as words, so a script edited by hand may have
    // them.
    bool AtEnd() {
        SkipSpaces();
        return m_at == m_line.size();
    }

private:
    void SkipSpaces() {
        while (m_at < m_line.size() && m_line[m_at] == ' ') ++m_at;
    }
    const std::string& m_line;
    std::size_t m_at = 0;
};

// "then <command>" into the step, a command of TypedTextCommands(); nothing taken when the line
// says none there.
bool ThenCommand(LineReader& in, UserStep& step) {
    // The command's words, and no more: the windows' answers may follow.
    for (const std::string& command : TypedTextCommands())
        if (in.TakeAll({"then", command.c_str()})) {
            // By now TakeAll has moved past "then" and the command together. A command that does
            // not match gives "then" back, so the next one in the list starts from the same place.
            step.command = command;
            return true;
        }
    return false;
}

// The spelling must match exactly, capitals included. A button mistyped in a script is thus
// refused when the script is read, not met later while it plays.
bool IsButton(const std::string& word) {
    return word == "Yes" || word == "No" || word == "Cancel" || word == "OK" || word == "Escape";
}

// "<answer>[, <answer>]...", each answer "[\"<input>\" ... then] <button>".
bool ReadAnswers(LineReader& in, std::vector<Answer>& answers) {
    // From "5" "6" then OK, No this makes two answers: the inputs 5 and 6 with the button OK, and
    // no inputs with No. A comma promises another answer, so a line that ends in one is refused.
    do {
        Answer answer;
        while (const std::optional<std::string> input = in.Text()) answer.inputs.push_back(*input);
        // The word "then" is required after inputs and not looked for without them, matching what
        // AnswersLine writes.
        if (!answer.inputs.empty() && !in.Take("then")) return false;
        const std::optional<std::string> button = in.Letters();
        if (!button || !IsButton(*button)) return false;
        answer.button = *button;
        answers.push_back(std::move(answer));
    } while (in.Take(","));
    return true;
}

// Takes the opening phrase, then the parts that kind of step needs, then the answers. A mismatch
// returns nothing at all, so a half-filled step never gets out. The branches are tried in order,
// and a phrase that is the beginning of another must come after the longer one.
std::optional<UserStep> Read(LineReader& in) {
    UserStep step;
    const auto kind = [&](StepKind k) {
        step.kind = k;
        return true;
    };
    if (in.TakeAll({"new", "document"})) {
        kind(StepKind::NewDocument);
        if (in.Take("choosing")) {
            const std::optional<std::string> choice = in.Text();
            if (!choice) return std::nullopt;
            step.target = *choice;
        }
    } else if (in.Take("type")) {
        const std::optional<std::string> text = in.Text();
        if (!text || !in.Take("into")) return std::nullopt;
        step.text = *text;
        // The three places for a text are told apart by the words after "into"; what follows a
        // field or a cell depends on that choice.
        if (in.TakeAll({"profile", "cell"})) {
            kind(StepKind::TableTypeCell);
            if (!in.PlaceOf(step) || !in.TakeAll({"of", "the", "table", "window"}))
                return std::nullopt;
        } else if (in.Take("field")) {
            kind(StepKind::TypeField);
            const std::optional<std::string> name = in.Word();
            if (!name) return std::nullopt;
            step.target = *name;
            // Asked first because a command begins with "then" and the ways to leave a field with
            // "and"; when no command is found, nothing has been taken and the tests below see the
            // whole phrase.
            if (ThenCommand(in, step)) {
                kind(StepKind::TypeFieldThen);
            } else if (in.TakeAll({"and", "click", "field"})) {
                const std::optional<std::string> other = in.Word();
                if (!other) return std::nullopt;
                step.leave = "click " + *other;
            } else if (!in.TakeAll({"and", "press"})) {
                // Reached when "and press" is absent. When it is there, the test has taken it and
                // come out false, so the chain goes on to the branches that look for the key.
                return std::nullopt;
            } else if (in.Take("Return")) {
                step.option = true;
            } else if (in.Take("Escape")) {
                step.leave = "Escape";
            } else if (in.TakeAll({"Ctrl+Z", "and", "Tab"})) {
                // The Tab after Ctrl+Z is part of this way of leaving, and LeaveWords adds it
                // again; the step stores "Ctrl+Z" alone.
                step.leave = "Ctrl+Z";
            } else if (!in.Take("Tab")) {
                return std::nullopt;
            }
        } else if (in.Take("cell")) {
            kind(StepKind::TypeCell);
            if (!in.CellOf(step)) return std::nullopt;
            // A command given with the text still in the cell, or the answers of the cell's own
            // windows (a refusal's message) after the cell.
            if (ThenCommand(in, step)) kind(StepKind::TypeCellThen);
        } else {
            return std::nullopt;
        }
    } else if (in.TakeAll({"choose", "menu"})) {
        // Tried before the plain "choose", which expects a quoted item next and would refuse the
        // word "menu".
        kind(StepKind::ChooseMenu);
        const std::optional<std::string> path = in.Text();
        if (!path) return std::nullopt;
        step.text = *path;
    } else if (in.Take("choose")) {
        kind(StepKind::Choose);
        const std::optional<std::string> item = in.Text();
        // Both endings begin with "in". On "in list" this attempt fails at the second word and
        // gives "in" back, so the test for a list below can take it.
        if (item && in.TakeAll({"in", "the", "menu", "of", "the", "tree's", "current", "item"})) {
            kind(StepKind::TreeMenu);
            step.target = *item;
            // The menu's command may bring up a dialog, answered as any step's.
            if (in.Take("answering") && !ReadAnswers(in, step.answers)) return std::nullopt;
            // This branch returns on its own, so it repeats the two checks at the end of the
            // function: the answers, and that nothing is left of the line.
            return in.AtEnd() ? std::optional<UserStep>(step) : std::nullopt;
        }
        if (!item || !in.TakeAll({"in", "list"})) return std::nullopt;
        const std::optional<std::string> name = in.Word();
        if (!name) return std::nullopt;
        step.text = *item, step.target = *name;
        // The optional ending changes the kind alone; the item and the list are kept in the same
        // fields for both kinds.
        if (in.TakeAll({"and", "choose", "back"})) kind(StepKind::ChooseBack);
    } else if (in.TakeAll({"click", "check", "box"})) {
        kind(StepKind::ClickCheck);
        const std::optional<std::string> name = in.Word();
        if (!name) return std::nullopt;
        step.target = *name;
    } else if (in.TakeAll({"click", "button"})) {
        kind(StepKind::ClickButton);
        const std::optional<std::string> name = in.Word();
        if (!name) return std::nullopt;
        step.target = *name;
    } else if (in.TakeAll({"click", "tree", "item"})) {
        kind(StepKind::ClickTreeItem);
        const std::optional<int> place = in.Number();
        const std::optional<std::string> caption = in.Text();
        if (!place || !caption) return std::nullopt;
        step.row = *place, step.target = *caption;
    } else if (in.Take("paste")) {
        kind(StepKind::Paste);
        const std::optional<std::string> text = in.Text();
        if (!text || !in.TakeAll({"at", "cell"}) || !in.CellOf(step)) return std::nullopt;
        step.text = *text;
    } else if (in.TakeAll({"copy", "cells"})) {
        kind(StepKind::CopyPasteBack);
        const std::optional<int> row = in.Number();
        if (!row || !in.Take(",")) return std::nullopt;
        const std::optional<int> column = in.Number();
        if (!column || !in.Take("to") || !in.CellOf(step) ||
            !in.TakeAll({"and", "paste", "them", "back"}))
            return std::nullopt;
        // CellOf puts the second corner into row and column, so it is moved away before the first
        // corner takes that place. From "copy cells 1,2 to 3,4 of grid 0" come row 1, column 2,
        // lastRow 3 and lastColumn 4.
        step.lastRow = step.row, step.lastColumn = step.column;
        step.row = *row, step.column = *column;
    } else if (in.TakeAll({"copy", "cell"})) {
        kind(StepKind::Copy);
        if (!in.CellOf(step)) return std::nullopt;
    } else if (in.Take("press")) {
        kind(StepKind::Press);
        const std::optional<std::string> key = in.Word();
        if (!key) return std::nullopt;
        step.target = *key;
    } else if (in.TakeAll({"insert", "row", "at"})) {
        kind(StepKind::InsertRow);
        const std::optional<int> row = in.Number();
        if (!row || !in.TakeAll({"of", "grid"})) return std::nullopt;
        const std::optional<int> grid = in.Number();
        if (!grid) return std::nullopt;
        step.row = *row, step.grid = *grid;
    } else if (in.TakeAll({"delete", "row"})) {
        kind(StepKind::DeleteRow);
        const std::optional<int> row = in.Number();
        if (!row || !in.TakeAll({"of", "grid"})) return std::nullopt;
        const std::optional<int> grid = in.Number();
        if (!grid) return std::nullopt;
        step.row = *row, step.grid = *grid;
    } else if (in.TakeAll({"undo", "all", "and", "redo", "all"})) {
        // Must stand before the plain "undo", which would match the first word and leave "all and
        // redo all" to fail as unread text.
        kind(StepKind::UndoRedoAll);
    } else if (in.Take("undo")) {
        kind(StepKind::Undo);
    } else if (in.Take("redo")) {
        kind(StepKind::Redo);
    } else if (in.Take("calculate")) {
        kind(StepKind::Calculate);
        if (in.TakeAll({"with", "sizing"})) step.option = true;
    } else if (in.TakeAll({"print", "to", "PDF"})) {
        kind(StepKind::PrintToPdf);
    } else if (in.TakeAll({"open", "the", "print", "preview", "and", "close", "it"})) {
        kind(StepKind::PrintPreview);
    } else if (in.TakeAll({"save", "as", "a", "new", "name"})) {
        kind(StepKind::SaveAs);
    } else if (in.TakeAll({"open", "recent", "file"})) {
        kind(StepKind::OpenRecent);
        const std::optional<int> place = in.Number();
        if (!place) return std::nullopt;
        step.row = *place;
    } else if (in.TakeAll({"open", "a", "new", "window", "on", "the", "document"})) {
        kind(StepKind::NewWindow);
    } else if (in.TakeAll({"turn", "the", "mouse", "wheel"})) {
        kind(StepKind::Wheel);
        // For the wheel the option means down; LineWithoutAnswers uses the same sense.
        if (in.Take("down"))
            step.option = true;
        else if (!in.Take("up"))
            return std::nullopt;
        // Without "over" no name is read, and the line is refused just as when the name itself is
        // absent.
        const std::optional<std::string> name = in.Take("over") ? in.Word() : std::nullopt;
        if (!name) return std::nullopt;
        step.target = *name;
    } else if (in.TakeAll({"save", ",", "close", "and", "reopen"})) {
        // The comma is a word of its own here, since Take lets "save" end at it. This phrase and
        // "save as a new name" come before the plain "save", which would accept their first word
        // and then fail on the rest.
        kind(StepKind::Reopen);
    } else if (in.Take("save")) {
        kind(StepKind::Save);
    } else if (in.Take("close")) {
        kind(StepKind::Close);
    } else if (in.TakeAll({"switch", "to", "window"})) {
        kind(StepKind::SwitchWindow);
        const std::optional<int> place = in.Number();
        if (!place) return std::nullopt;
        step.row = *place;
    } else if (in.TakeAll({"give", "table", "command"})) {
        kind(StepKind::TableCommand);
        const std::optional<std::string> entry = in.Text();
        if (!entry) return std::nullopt;
        step.target = *entry;
        // The text is optional, but once "reading" is there a quoted text must follow.
        if (in.Take("reading")) {
            const std::optional<std::string> text = in.Text();
            if (!text) return std::nullopt;
            step.text = *text;
        }
    } else if (const bool adds = in.TakeAll({"add", "a", "profile", "to", "item"});
               adds || in.TakeAll({"remove", "profile"})) {
        // Adding and removing share the number, the caption and the closing words. The flag
        // remembers which opening matched, as the reader has already moved past it.
        kind(adds ? StepKind::TableNewProfile : StepKind::TableRemoveProfile);
        const std::optional<int> place = in.Number();
        const std::optional<std::string> caption = in.Text();
        if (!place || !caption || !in.TakeAll({"of", "the", "table", "window"}))
            return std::nullopt;
        step.row = *place, step.target = *caption;
    } else if (in.TakeAll({"pick", "profile"})) {
        kind(StepKind::PickProfile);
        const std::optional<int> place = in.Number();
        const std::optional<std::string> caption = in.Text();
        if (!place || !caption || !in.TakeAll({"in", "the", "choice", "tree"})) return std::nullopt;
        step.row = *place, step.target = *caption;
        // A profile is picked in one of two ways, and the line must name one: a double-click sets
        // the option, a tool's caption goes into text. With neither, the line is refused.
        if (in.TakeAll({"by", "double-click"})) {
            step.option = true;
        } else {
            const std::optional<std::string> tool =
                in.TakeAll({"with", "tool"}) ? in.Text() : std::nullopt;
            if (!tool) return std::nullopt;
            step.text = *tool;
        }
    } else if (in.TakeAll({"click", "tool"})) {
        kind(StepKind::ClickTool);
        const std::optional<std::string> text = in.Text();
        if (!text || !in.TakeAll({"in", "tool", "bar"})) return std::nullopt;
        const std::optional<std::string> name = in.Word();
        if (!name) return std::nullopt;
        step.text = *text, step.target = *name;
    } else if (in.TakeAll({"click", "the", "drawing", "at"})) {
        kind(StepKind::ClickDrawing);
        if (!in.PlaceOf(step)) return std::nullopt;
    } else if (in.TakeAll({"double-click", "the", "drawing", "at"})) {
        kind(StepKind::ClickDrawing);
        // Single and double clicks are one kind, told apart by the option.
        step.option = true;
        if (!in.PlaceOf(step)) return std::nullopt;
    } else if (in.TakeAll({"drag", "on", "the", "drawing", "from"})) {
        kind(StepKind::DragDrawing);
        // PlaceOf can fill only row and column, so the end of the drag is read into a spare step
        // and copied from there; reading it into the same step would overwrite the start.
        UserStep to;
        if (!in.PlaceOf(step) || !in.Take("to") || !in.PlaceOf(to)) return std::nullopt;
        step.lastRow = to.row, step.lastColumn = to.column;
    } else {
        return std::nullopt;
    }
    // Answers may follow any kind that gets here, so the branches above stop before the word
    // "answering".
    if (in.Take("answering") && !ReadAnswers(in, step.answers)) return std::nullopt;
    // Words left over mean that the line says more than was understood. Refusing it keeps a
    // mistyped ending from being dropped unnoticed.
    if (!in.AtEnd()) return std::nullopt;
    return step;
}

std::string AnswersLine(const std::vector<Answer>& answers) {
    std::string line;
    for (const Answer& answer : answers) {
        // The first answer brings the leading space and the word "answering", later ones a comma,
        // so that no answers give an empty string. Inputs 5 and 6 with OK, followed by a plain No,
        // give: answering "5" "6" then OK, No.
        line += line.empty() ? " answering " : ", ";
        for (const std::string& input : answer.inputs) line += Quoted(input) + " ";
        line += (answer.inputs.empty() ? "" : "then ") + answer.button;
    }
    return line;
}

}  // namespace

// Writes the phrases that Read takes apart. Texts and captions are quoted, while names of fields,
// lists, buttons and tool bars stand bare, as Read takes them up to the next space.
static std::string LineWithoutAnswers(const UserStep& step) {
    switch (step.kind) {
        case StepKind::NewDocument:
            // An empty target means that nothing was chosen, and the word "choosing" is left out,
            // so that reading the line gives an empty target again.
            return step.target.empty() ? "new document"
                                       : "new document choosing " + Quoted(step.target);
        case StepKind::TypeField:
            return "type " + Quoted(step.text) + " into field " + step.target + " and " +
                   LeaveWords(step);
        case StepKind::TypeCell:
            return "type " + Quoted(step.text) + " into " + Cell(step);
        case StepKind::Choose:
            return "choose " + Quoted(step.text) + " in list " + step.target;
        case StepKind::ClickCheck:
            return "click check box " + step.target;
        case StepKind::ClickButton:
            return "click button " + step.target;
        case StepKind::Paste:
            return "paste " + Quoted(step.text) + " at " + Cell(step);
        case StepKind::Copy:
            return "copy " + Cell(step);
        case StepKind::Press:
            return "press " + step.target;
        case StepKind::InsertRow:
            return "insert row at " + std::to_string(step.row) + " of grid " +
                   std::to_string(step.grid);
        case StepKind::DeleteRow:
            return "delete row " + std::to_string(step.row) + " of grid " +
                   std::to_string(step.grid);
        case StepKind::Undo:
            return "undo";
        case StepKind::Redo:
            return "redo";
        case StepKind::ClickTreeItem:
            return "click tree item " + std::to_string(step.row) + " " + Quoted(step.target);
        case StepKind::Calculate:
            return step.option ? "calculate with sizing" : "calculate";
        case StepKind::Save:
            return "save";
        case StepKind::Reopen:
            return "save, close and reopen";
        case StepKind::Close:
            return "close";
        case StepKind::SwitchWindow:
            return "switch to window " + std::to_string(step.row);
        case StepKind::TypeFieldThen:
            return "type " + Quoted(step.text) + " into field " + step.target + " then " +
                   step.command;
        case StepKind::TypeCellThen:
            return "type " + Quoted(step.text) + " into " + Cell(step) + " then " + step.command;
        case StepKind::CopyPasteBack:
            return "copy cells " + std::to_string(step.row) + "," + std::to_string(step.column) +
                   " to " + std::to_string(step.lastRow) + "," + std::to_string(step.lastColumn) +
                   " of grid " + std::to_string(step.grid) + " and paste them back";
        case StepKind::ChooseBack:
            return "choose " + Quoted(step.text) + " in list " + step.target + " and choose back";
        case StepKind::UndoRedoAll:
            return "undo all and redo all";
        case StepKind::TableCommand:
            // An empty text and no text are the same here: both drop the "reading" part.
            return "give table command " + Quoted(step.target) +
                   (step.text.empty() ? "" : " reading " + Quoted(step.text));
        case StepKind::ClickTool:
            return "click tool " + Quoted(step.text) + " in tool bar " + step.target;
        case StepKind::TreeMenu:
            return "choose " + Quoted(step.target) + " in the menu of the tree's current item";
        case StepKind::ClickDrawing:
            return std::string(step.option ? "double-click" : "click") + " the drawing at " +
                   std::to_string(step.row) + "," + std::to_string(step.column);
        case StepKind::ChooseMenu:
            return "choose menu " + Quoted(step.text);
        case StepKind::PrintToPdf:
            return "print to PDF";
        case StepKind::PrintPreview:
            return "open the print preview and close it";
        case StepKind::SaveAs:
            return "save as a new name";
        case StepKind::OpenRecent:
            return "open recent file " + std::to_string(step.row);
        case StepKind::NewWindow:
            return "open a new window on the document";
        case StepKind::Wheel:
            return std::string("turn the mouse wheel ") + (step.option ? "down" : "up") + " over " +
                   step.target;
        case StepKind::DragDrawing:
            return "drag on the drawing from " + std::to_string(step.row) + "," +
                   std::to_string(step.column) + " to " + std::to_string(step.lastRow) + "," +
                   std::to_string(step.lastColumn);
        case StepKind::TableNewProfile:
            return "add a profile to item " + std::to_string(step.row) + " " + Quoted(step.target) +
                   " of the table window";
        case StepKind::TableRemoveProfile:
            return "remove profile " + std::to_string(step.row) + " " + Quoted(step.target) +
                   " of the table window";
        case StepKind::TableTypeCell:
            return "type " + Quoted(step.text) + " into profile cell " + std::to_string(step.row) +
                   "," + std::to_string(step.column) + " of the table window";
        case StepKind::PickProfile:
            // The option decides alone: with a double-click, a tool kept in text is not written.
            return "pick profile " + std::to_string(step.row) + " " + Quoted(step.target) +
                   " in the choice tree " +
                   (step.option ? std::string("by double-click")
                                : "with tool " + Quoted(step.text));
    }
    return "";
}

const std::vector<std::string>& TypedTextCommands() {
    // ThenCommand takes the first entry that matches, so an entry that begins another one must
    // come after it: a plain "Fil > Lukk" placed first would be taken from "Fil > Lukk answered
    // No", and the words left over would make the line unreadable.
    static const std::vector<std::string> commands = {
        "Ctrl+S", "Fil > Lagre",   "Fil > Lukk answered No", "Fil > Lukk answered Cancel",
        "Beregn", "Fil > Skriv ut"};
    return commands;
}

// The answers come last for every kind, which is why Read can look for them in one place after its
// branches.
std::string ToLine(const UserStep& step) {
    return LineWithoutAnswers(step) + AnswersLine(step.answers);
}

std::optional<UserStep> FromLine(const std::string& line) {
    LineReader in(line);
    return Read(in);
}

// Throws when the file cannot be opened or a line is no step, so a script is played whole or not
// at all.
std::vector<UserStep> ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script " + path);
    std::vector<UserStep> steps;
    std::string line;
    // Blank and comment lines are counted too, so the number in the error is the line's place in
    // the file.
    for (int number = 1; std::getline(file, line); ++number) {
        // A comment is known by its very first character; a # after a space would be read as a
        // step and refused.
        if (line.empty() || line[0] == '#') continue;
        const std::optional<UserStep> step = FromLine(line);
        if (!step)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": no step: " + line);
        steps.push_back(*step);
    }
    return steps;
}

void WriteScript(const std::string& path, const std::vector<std::string>& comments,
                 const std::vector<UserStep>& steps) {
    std::ofstream file(path, std::ios::trunc);
    for (const std::string& comment : comments) {
        // A comment may hold line breaks, such as a breach's description of several lines. Each of
        // its lines gets its own "# ", as ReadScript would otherwise take the second one for a
        // step. An empty comment writes nothing.
        std::istringstream lines(comment);
        std::string line;
        while (std::getline(lines, line)) file << "# " << line << "\n";
    }
    for (const UserStep& step : steps) file << ToLine(step) << "\n";
}

namespace {
// Shared by the writer and the reader of the settings line, so that the mark cannot differ between
// them; in the file it reads "# settings: C.UTF-8", for example.
constexpr const char* kSettings = "settings: ";
}  // namespace

std::string SettingsComment() {
    // An unset and an empty LC_ALL are treated alike, and both are written down as C.UTF-8, the
    // value SettingsOf assumes for a script that has no such line.
    const char* settings = std::getenv("LC_ALL");
    return kSettings + std::string(settings != nullptr && *settings != '\0' ? settings : "C.UTF-8");
}

std::string SettingsOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    const std::string mark = std::string("# ") + kSettings;
    // The first settings line wins. A file that cannot be opened gives no lines, so it ends in the
    // default below without an error, unlike in ReadScript.
    while (std::getline(file, line))
        if (line.rfind(mark, 0) == 0) return line.substr(mark.size());
    return "C.UTF-8";
}

// Tells whether a step of this kind stays with the document of the active window. The kinds listed
// may open, close or switch a window, or change something beyond that document.
bool ActsOnActiveDocument(StepKind kind) {
    switch (kind) {
        case StepKind::NewDocument:
        case StepKind::Reopen:
        case StepKind::Close:
        case StepKind::SwitchWindow:
        case StepKind::ClickTreeItem:
        // Fil > Lukk among the commands closes the window.
        case StepKind::TypeFieldThen:
        case StepKind::TypeCellThen:
        // A table command may change a table that is not the active window's document (a new
        // user profile goes into the user's table) or open one.
        case StepKind::TableCommand:
        case StepKind::ChooseMenu:
        case StepKind::OpenRecent:
        case StepKind::NewWindow:
            return false;
        // A kind not named above counts as acting on the active document, so a new kind that can
        // change which window is active has to be added to the list.
        default:
            return true;
    }
}

}  // namespace user_actions
