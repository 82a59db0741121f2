// The common dialogs: choosing a file to open or to save, a printer, a font and a colour.
//
// The user interface installs the desktop's dialogs (CQtCommonDialogs); tests and the programs'
// acceptance tests install a CScriptedCommonDialogs, which answers from queues and records every
// request. Without any service every dialog answers Cancel.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/logfont.h"

struct VxFileRequest {
    bool open = true;         // false: choose a file to save
    std::string title;        // caption; empty for the dialog's own
    std::string filter;       // "Name (*.ext)|*.ext|Alle filer (*.*)|*.*||"
    std::string defaultExt;   // appended to a typed name without an extension (".vxr")
    std::string initialPath;  // folder or file to start from
};

struct VxPrintRequest {
    int fromPage = 1;
    int toPage = 1;
    int minPage = 1;
    int maxPage = 1;
    int copies = 1;
    bool allPages = true;
    std::string printerName;  // empty: the default printer
    std::string outputFile;   // printing to this file (PDF) instead of a printer when not empty
};

// A font with its size in tenths of a point and its colour (0x00BBGGRR).
struct VxFontChoice {
    LOGFONT font;
    int size = 0;
    unsigned colour = 0;
};

// Colours are 0x00BBGGRR.
class CVxCommonDialogs {
public:
    virtual ~CVxCommonDialogs() = default;
    // The chosen path, nullopt for Cancel.
    virtual std::optional<std::string> ChooseFile(const VxFileRequest& request) = 0;
    // True for OK; the request holds the chosen pages and copies.
    virtual bool ChoosePrinter(VxPrintRequest& request) = 0;
    virtual std::optional<LOGFONT> ChooseFont(const LOGFONT& initial) = 0;
    virtual std::optional<unsigned> ChooseColour(unsigned initial) = 0;
    // A font together with its colour; the base asks for the font only and keeps the colour.
    virtual std::optional<VxFontChoice> ChooseFontAndColour(const VxFontChoice& initial);
};

// Installs a service (null: none); returns the one it replaces.
CVxCommonDialogs* SetCommonDialogs(CVxCommonDialogs* dialogs);
// The installed service; without one, a service that cancels every dialog.
CVxCommonDialogs& CommonDialogs();

// The patterns of a filter text "Name (*.a)|*.a;*.b|...||": one entry (name, patterns) per pair.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseFileFilter(
    const std::string& filter);

// Common dialogs for tests: installs itself while it lives, answers each kind from its queue
// (Cancel when the queue is empty) and records every file request.
class CScriptedCommonDialogs : public CVxCommonDialogs {
public:
    CScriptedCommonDialogs();
    ~CScriptedCommonDialogs() override;
    CScriptedCommonDialogs(const CScriptedCommonDialogs&) = delete;
    CScriptedCommonDialogs& operator=(const CScriptedCommonDialogs&) = delete;

    void QueueFile(std::optional<std::string> path) { m_files.push_back(std::move(path)); }
    // Drops the file answers no file dialog took.
    void ForgetFiles() { m_files.clear(); }
    void QueuePrinter(std::optional<VxPrintRequest> answer) { m_printers.push_back(answer); }
    // Drops the printer answers no print dialog took.
    void ForgetPrinters() { m_printers.clear(); }
    void QueueFont(std::optional<LOGFONT> font) { m_fonts.push_back(std::move(font)); }
    void QueueColour(std::optional<unsigned> colour) { m_colours.push_back(colour); }
    void QueueFontChoice(std::optional<VxFontChoice> choice) {
        m_fontChoices.push_back(std::move(choice));
    }
    // The font and colour each font-and-colour request started from.
    const std::vector<VxFontChoice>& FontChoiceRequests() const { return m_fontChoiceRequests; }
    const std::vector<VxFileRequest>& FileRequests() const { return m_fileRequests; }

    std::optional<std::string> ChooseFile(const VxFileRequest& request) override;
    bool ChoosePrinter(VxPrintRequest& request) override;
    std::optional<LOGFONT> ChooseFont(const LOGFONT& initial) override;
    std::optional<unsigned> ChooseColour(unsigned initial) override;
    std::optional<VxFontChoice> ChooseFontAndColour(const VxFontChoice& initial) override;

private:
    std::deque<std::optional<std::string>> m_files;
    std::deque<std::optional<VxPrintRequest>> m_printers;
    std::deque<std::optional<LOGFONT>> m_fonts;
    std::deque<std::optional<unsigned>> m_colours;
    std::deque<std::optional<VxFontChoice>> m_fontChoices;
    std::vector<VxFontChoice> m_fontChoiceRequests;
    std::vector<VxFileRequest> m_fileRequests;
    CVxCommonDialogs* m_previous;
};
