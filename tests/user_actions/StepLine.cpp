/*
 * Writes and reads the parts of a script line that several step kinds share. The readers move one
 * LineReader along the line: on NotThis or false it stands where it stood, so another reader can
 * try the same words, while on Malformed it may stand partway. What Quoted and ToolCommand write,
 * LineReader::Text and ToolOfCommand take apart again, so each pair must change together.
 */
#include "tests/user_actions/StepLine.h"

namespace user_actions {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // A bare quote would end the text in LineReader::Text and a bare backslash would swallow
        // the next character. The text a"b is thus written "a\"b".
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

std::string Cell(const UserStep& step) {
    return "cell " + std::to_string(step.row) + "," + std::to_string(step.column) + " of grid " +
           std::to_string(step.grid);
}

bool TypedInto(LineReader& in, UserStep& step, std::initializer_list<const char*> where) {
    // Each Take and Text moves the reader by itself, so a line that fits only halfway, such as a
    // typing into something else, has to be wound back from here.
    const std::size_t start = in.At();
    if (in.Take("type"))
        if (const std::optional<std::string> text = in.Text();
            text && in.Take("into") && in.TakeAll(where)) {
            step.text = *text;
            return true;
        }
    in.Back(start);
    return false;
}

LineRead ReadWords(LineReader& in, std::initializer_list<const char*> words) {
    return in.TakeAll(words) ? LineRead::Read : LineRead::NotThis;
}

LineRead ReadNumbered(LineReader& in, UserStep& step, std::initializer_list<const char*> words) {
    if (!in.TakeAll(words)) return LineRead::NotThis;
    const std::optional<int> place = in.Number();
    // Once the words fit, the line belongs to this kind, so a missing number, or one of more than
    // six digits, is an error and not a line for other readers.
    if (!place) return LineRead::Malformed;
    step.row = *place;
    return LineRead::Read;
}

LineRead ReadItem(LineReader& in, UserStep& step, std::initializer_list<const char*> words) {
    if (!in.TakeAll(words)) return LineRead::NotThis;
    const std::optional<int> place = in.Number();
    const std::optional<std::string> caption = in.Text();
    if (!place || !caption) return LineRead::Malformed;
    step.row = *place, step.target = *caption;
    return LineRead::Read;
}

// Each command is matched as one piece, inner spaces included, and the first that fits wins.
bool ThenCommand(LineReader& in, UserStep& step) {
    // The command's words, and no more: the windows' answers may follow.
    for (const std::string& command : TypedTextCommands())
        if (in.TakeAll({"then", command.c_str()})) {
            step.command = command;
            return true;
        }
    const std::size_t start = in.At();
    if (in.TakeAll({"then", "click", "tool"}))
        if (const std::optional<std::string> tool = in.Text();
            tool && in.TakeAll({"in", "tool", "bar"}))
            if (const std::optional<std::string> bar = in.Word()) {
                step.command = ToolCommand(*bar, *tool);
                return true;
            }
    // TakeAll takes back only its own words, so a tool clause that breaks off after the tool's
    // text is undone here.
    in.Back(start);
    return false;
}

// The bar's name stands without quotes and is read back with Word, so it must not contain a space.
std::string ToolCommand(const std::string& bar, const std::string& tool) {
    return "click tool " + Quoted(tool) + " in tool bar " + bar;
}

std::optional<std::pair<std::string, std::string>> ToolOfCommand(const std::string& command) {
    LineReader in(command);
    if (!in.TakeAll({"click", "tool"})) return std::nullopt;
    const std::optional<std::string> tool = in.Text();
    const std::optional<std::string> bar =
        tool && in.TakeAll({"in", "tool", "bar"}) ? in.Word() : std::nullopt;
    // Words left after the bar's name make it another command.
    if (!bar || !in.AtEnd()) return std::nullopt;
    return std::pair{*bar, *tool};
}

}  // namespace user_actions
