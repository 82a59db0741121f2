// What the lines of a script are made of, for the step kinds' own writers and readers
// (StepHandler.h): texts in quotes with their escapes, cells as "<row>,<column> of grid <n>", and
// a reader that takes a line word by word.
#pragma once

#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "tests/user_actions/UserStep.h"

namespace user_actions {

// What a kind's reader made of a line: not a line of its kind (the reader left where it stood,
// for the other kinds' readers), the step read, or a line of its kind that says no step.
enum class LineRead { NotThis, Read, Malformed };

// The text in double quotes, its quotes, backslashes, tabs and line breaks escaped.
std::string Quoted(const std::string& text);
// "cell <row>,<column> of grid <n>" of the step.
std::string Cell(const UserStep& step);

// Reads a line word by word: plain words, quoted texts and "row,column" pairs.
class LineReader {
public:
    explicit LineReader(const std::string& line) : m_line(line) {}

    // The next word is `word` (taken) or not (left).
    bool Take(const std::string& word) {
        SkipSpaces();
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
        const std::size_t start = m_at;
        for (const char* word : words) {
            if (Take(word)) continue;
            m_at = start;
            return false;
        }
        return true;
    }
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
        for (++m_at; m_at < m_line.size(); ++m_at) {
            const char c = m_line[m_at];
            if (c == '"') {
                ++m_at;
                return text;
            }
            if (c == '\\' && m_at + 1 < m_line.size()) {
                const char next = m_line[++m_at];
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
        step.row = *row, step.column = *column, step.grid = *grid;
        return true;
    }
    // "<x>,<y>" of a drawing into the step's row and column.
    bool PlaceOf(UserStep& step) {
        const std::optional<int> x = Number();
        if (!x || !Take(",")) return false;
        const std::optional<int> y = Number();
        if (!y) return false;
        step.row = *x, step.column = *y;
        return true;
    }
    // A word of letters only (a button's name before a comma).
    std::optional<std::string> Letters() {
        SkipSpaces();
        const std::size_t start = m_at;
        while (m_at < m_line.size() && std::isalpha(static_cast<unsigned char>(m_line[m_at])))
            ++m_at;
        if (m_at == start) return std::nullopt;
        return m_line.substr(start, m_at - start);
    }
    // Where the reader stands, and back there: a kind's reader that finds the line is not its
    // own leaves it as it found it.
    std::size_t At() const { return m_at; }
    void Back(std::size_t at) { m_at = at; }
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

// "type "<text>" into <where>" into the step's text; false, the reader left where it stood, when
// the line says otherwise.
bool TypedInto(LineReader& in, UserStep& step, std::initializer_list<const char*> where);
// The line is the words (Read) or begins otherwise (NotThis).
LineRead ReadWords(LineReader& in, std::initializer_list<const char*> words);
// "<words> <n>" into the step's row.
LineRead ReadNumbered(LineReader& in, UserStep& step, std::initializer_list<const char*> words);
// "<words> <n> "<caption>"" into the step's row and target.
LineRead ReadItem(LineReader& in, UserStep& step, std::initializer_list<const char*> words);
// "then <command>" into the step, a command of TypedTextCommands() or a tool of a form's bar
// ("click tool "<text>" in tool bar <name>", see ToolCommand); nothing taken when the line says
// none there.
bool ThenCommand(LineReader& in, UserStep& step);
// The command that clicks the tool of the bar, as a step given with a typed text waiting keeps
// it; and the bar's name and the tool's text of such a command (none for another command).
std::string ToolCommand(const std::string& bar, const std::string& tool);
std::optional<std::pair<std::string, std::string>> ToolOfCommand(const std::string& command);

}  // namespace user_actions
