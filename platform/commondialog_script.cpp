/*
 * Keeps the installed common dialogs service in one global pointer and supplies the answers when
 * no desktop is involved. Callers reach the service through CommonDialogs(), which falls back on a
 * service that cancels everything. The scripted service installs itself on construction, hands out
 * queued answers first in, first out, and restores its predecessor on destruction, so nested
 * services must end in reverse order.
 */
#include "platform/commondialog.h"

namespace {

class CCancellingDialogs : public CVxCommonDialogs {
public:
    std::optional<std::string> ChooseFile(const VxFileRequest&) override { return std::nullopt; }
    bool ChoosePrinter(VxPrintRequest&) override { return false; }
    std::optional<LOGFONT> ChooseFont(const LOGFONT&) override { return std::nullopt; }
    std::optional<unsigned> ChooseColour(unsigned) override { return std::nullopt; }
};

// Not owned: whoever installs a service must keep it alive until another one replaces it.
CVxCommonDialogs* g_dialogs = nullptr;

// An empty queue and a queued nullopt give the same answer, Cancel.
template <class T>
std::optional<T> TakeFront(std::deque<std::optional<T>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace

CVxCommonDialogs* SetCommonDialogs(CVxCommonDialogs* dialogs) {
    CVxCommonDialogs* previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}

CVxCommonDialogs& CommonDialogs() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static CCancellingDialogs cancelling;
    return g_dialogs != nullptr ? *g_dialogs : cancelling;
}

// "Rapport|*.a;*.b||" splits into "Rapport", "*.a;*.b" and an empty part, and yields one entry
// with the patterns "*.a" and "*.b".
std::vector<std::pair<std::string, std::vector<std::string>>> ParseFileFilter(
    const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = filter.find('|'); bar != std::string::npos;
         bar = filter.find('|', start)) {
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    // The last part counts even when no bar follows it.
    if (start < filter.size()) parts.push_back(filter.substr(start));
    std::vector<std::pair<std::string, std::vector<std::string>>> result;
    // Parts are taken in pairs; a last name without patterns is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        // An empty name marks the end of the list, as the double bar does.
        if (parts[i].empty()) break;
        std::vector<std::string> patterns;
        std::size_t from = 0;
        const std::string& list = parts[i + 1];
        // The loop ends inside, after the piece behind the last semicolon; an empty list therefore
        // still gives one empty pattern.
        for (std::size_t semi = list.find(';');; semi = list.find(';', from)) {
            patterns.push_back(list.substr(from, semi == std::string::npos ? semi : semi - from));
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
        result.emplace_back(parts[i], std::move(patterns));
    }
    return result;
}

CScriptedCommonDialogs::CScriptedCommonDialogs() : m_previous(SetCommonDialogs(this)) {}

CScriptedCommonDialogs::~CScriptedCommonDialogs() {
    SetCommonDialogs(m_previous);
}

std::optional<std::string> CScriptedCommonDialogs::ChooseFile(const VxFileRequest& request) {
    m_fileRequests.push_back(request);
    return TakeFront(m_files);
}

bool CScriptedCommonDialogs::ChoosePrinter(VxPrintRequest& request) {
    std::optional<VxPrintRequest> answer = TakeFront(m_printers);
    if (!answer) return false;
    // The queued answer replaces the whole request, including the page limits the caller had set.
    request = *answer;
    return true;
}

std::optional<LOGFONT> CScriptedCommonDialogs::ChooseFont(const LOGFONT&) {
    return TakeFront(m_fonts);
}

std::optional<unsigned> CScriptedCommonDialogs::ChooseColour(unsigned) {
    return TakeFront(m_colours);
}

// Goes through the virtual ChooseFont, so a service that overrides only that one still answers
// this request.
std::optional<VxFontChoice> CVxCommonDialogs::ChooseFontAndColour(const VxFontChoice& initial) {
    std::optional<LOGFONT> font = ChooseFont(initial.font);
    if (!font) return std::nullopt;
    VxFontChoice choice = initial;
    choice.font = *font;
    return choice;
}

std::optional<VxFontChoice> CScriptedCommonDialogs::ChooseFontAndColour(
    const VxFontChoice& initial) {
    m_fontChoiceRequests.push_back(initial);
    return TakeFront(m_fontChoices);
}
