#include "tests/user_actions/UserStep.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/user_actions/StepHandler.h"

namespace user_actions {
namespace {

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
    for (const StepHandler* handler : HandlersInReadingOrder()) {
        UserStep step;
        step.kind = handler->kind;
        const LineRead read = handler->read(in, step);
        if (read == LineRead::NotThis) continue;
        if (read == LineRead::Malformed) return std::nullopt;
        if (in.Take("answering") && !ReadAnswers(in, step.answers)) return std::nullopt;
        if (!in.AtEnd()) return std::nullopt;
        return step;
    }
    return std::nullopt;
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

const std::vector<std::string>& TypedTextCommands() {
    static const std::vector<std::string> commands = {
        "Ctrl+S", "Fil > Lagre",   "Fil > Lukk answered No", "Fil > Lukk answered Cancel",
        "Beregn", "Fil > Skriv ut"};
    return commands;
}

std::string ToLine(const UserStep& step) {
    const StepHandler* handler = HandlerOf(step.kind);
    return (handler != nullptr ? handler->line(step) : std::string()) + AnswersLine(step.answers);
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

namespace {
constexpr const char* kSettings = "settings: ";
}  // namespace

std::string SettingsComment() {
    const char* settings = std::getenv("LC_ALL");
    return kSettings + std::string(settings != nullptr && *settings != '\0' ? settings : "C.UTF-8");
}

std::string SettingsOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    const std::string mark = std::string("# ") + kSettings;
    while (std::getline(file, line))
        if (line.rfind(mark, 0) == 0) return line.substr(mark.size());
    return "C.UTF-8";
}

bool ActsOnActiveDocument(StepKind kind) {
    const StepHandler* handler = HandlerOf(kind);
    return handler == nullptr || handler->actsOnActiveDocument;
}

}  // namespace user_actions
