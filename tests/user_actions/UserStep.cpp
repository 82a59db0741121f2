#include "tests/user_actions/UserStep.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace user_actions {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::string Cell(const UserStep& step) {
    return "cell " + std::to_string(step.row) + "," + std::to_string(step.column) + " of grid " +
           std::to_string(step.grid);
}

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
                text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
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
    // A word of letters only (a button's name before a comma).
    std::optional<std::string> Letters() {
        SkipSpaces();
        const std::size_t start = m_at;
        while (m_at < m_line.size() && std::isalpha(static_cast<unsigned char>(m_line[m_at])))
            ++m_at;
        if (m_at == start) return std::nullopt;
        return m_line.substr(start, m_at - start);
    }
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

bool IsButton(const std::string& word) {
    return word == "Yes" || word == "No" || word == "Cancel" || word == "OK" || word == "Escape";
}

// "<answer>[, <answer>]...", each answer "[\"<input>\" ... then] <button>".
bool ReadAnswers(LineReader& in, std::vector<Answer>& answers) {
    do {
        Answer answer;
        while (const std::optional<std::string> input = in.Text()) answer.inputs.push_back(*input);
        if (!answer.inputs.empty() && !in.Take("then")) return false;
        const std::optional<std::string> button = in.Letters();
        if (!button || !IsButton(*button)) return false;
        answer.button = *button;
        answers.push_back(std::move(answer));
    } while (in.Take(","));
    return true;
}

std::optional<UserStep> Read(LineReader& in) {
    UserStep step;
    const auto kind = [&](StepKind k) {
        step.kind = k;
        return true;
    };
    if (in.TakeAll({"new", "document"})) {
        kind(StepKind::NewDocument);
    } else if (in.Take("type")) {
        const std::optional<std::string> text = in.Text();
        if (!text || !in.Take("into")) return std::nullopt;
        step.text = *text;
        if (in.Take("field")) {
            kind(StepKind::TypeField);
            const std::optional<std::string> name = in.Word();
            if (!name || !in.TakeAll({"and", "press"})) return std::nullopt;
            step.target = *name;
            if (in.Take("Return"))
                step.option = true;
            else if (!in.Take("Tab"))
                return std::nullopt;
        } else if (in.Take("cell")) {
            kind(StepKind::TypeCell);
            if (!in.CellOf(step)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    } else if (in.Take("choose")) {
        kind(StepKind::Choose);
        const std::optional<std::string> item = in.Text();
        if (!item || !in.TakeAll({"in", "list"})) return std::nullopt;
        const std::optional<std::string> name = in.Word();
        if (!name) return std::nullopt;
        step.text = *item, step.target = *name;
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
    } else if (in.Take("undo")) {
        kind(StepKind::Undo);
    } else if (in.Take("redo")) {
        kind(StepKind::Redo);
    } else if (in.Take("calculate")) {
        kind(StepKind::Calculate);
        if (in.TakeAll({"with", "sizing"})) step.option = true;
    } else if (in.TakeAll({"save", ",", "close", "and", "reopen"})) {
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
    } else {
        return std::nullopt;
    }
    if (in.Take("answering") && !ReadAnswers(in, step.answers)) return std::nullopt;
    if (!in.AtEnd()) return std::nullopt;
    return step;
}

std::string AnswersLine(const std::vector<Answer>& answers) {
    std::string line;
    for (const Answer& answer : answers) {
        line += line.empty() ? " answering " : ", ";
        for (const std::string& input : answer.inputs) line += Quoted(input) + " ";
        line += (answer.inputs.empty() ? "" : "then ") + answer.button;
    }
    return line;
}

}  // namespace

static std::string LineWithoutAnswers(const UserStep& step) {
    switch (step.kind) {
        case StepKind::NewDocument:
            return "new document";
        case StepKind::TypeField:
            return "type " + Quoted(step.text) + " into field " + step.target + " and press " +
                   (step.option ? "Return" : "Tab");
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
    }
    return "";
}

std::string ToLine(const UserStep& step) {
    return LineWithoutAnswers(step) + AnswersLine(step.answers);
}

std::optional<UserStep> FromLine(const std::string& line) {
    LineReader in(line);
    return Read(in);
}

std::vector<UserStep> ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script " + path);
    std::vector<UserStep> steps;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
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
        std::istringstream lines(comment);
        std::string line;
        while (std::getline(lines, line)) file << "# " << line << "\n";
    }
    for (const UserStep& step : steps) file << ToLine(step) << "\n";
}

bool ActsOnActiveDocument(StepKind kind) {
    switch (kind) {
        case StepKind::NewDocument:
        case StepKind::Reopen:
        case StepKind::Close:
        case StepKind::SwitchWindow:
        case StepKind::ClickTreeItem:
            return false;
        default:
            return true;
    }
}

}  // namespace user_actions
