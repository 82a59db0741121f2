// What the documents need of the running program: which program and design standard it is, the
// document version it writes, the user's id, and the few services of its windows (status bar,
// wait cursor, the calculation's progress window). The application fills this at start-up; the
// defaults serve headless use and tests.
#pragma once

#include <memory>
#include <string>

#include "framework/data/VxGlobals.h"

class CVxDocument;

// The current document version written by all three programs.
inline constexpr int VX_DOCUMENT_VERSION = 623;

// The progress window of a calculation: a pump for the data model, and whether it had the keyboard
// focus when the calculation ended.
class CVxProgressWindow : public CVxCalculationProgress {
public:
    virtual bool HasFocus() const { return false; }
};

class CVxAppShell {
public:
    virtual ~CVxAppShell() = default;
    // Shows the string-table text in the status bar.
    virtual void SetStatusText(unsigned textId) { (void)textId; }
    // Shows a text in the status bar that stays there, whatever the status bar shows besides,
    // until the document that set it takes it away (with an empty text) or another document sets
    // one. An empty text from a document whose text is not the one shown changes nothing.
    virtual void SetLastingStatusText(const CVxDocument* owner, const std::string& text) {
        (void)owner, (void)text;
    }
    virtual void SetWaitCursor(bool on) { (void)on; }
    virtual void EnableMainWindow(bool enable) { (void)enable; }
    // The modeless progress window of a calculation; null when there is none to show.
    virtual std::unique_ptr<CVxProgressWindow> CreateProgressWindow(bool cancelAtOnce) {
        (void)cancelAtOnce;
        return nullptr;
    }
    // After a calculation: the focus to the main window, or the standard beep.
    virtual void FocusMainWindow() {}
    virtual void Beep() {}
    // A document's title or path changed: its windows show the new one.
    virtual void OnDocumentTitleChanged(CVxDocument& document) { (void)document; }
    // A document was opened from or saved to the path.
    virtual void AddToRecentFileList(const std::string& path) { (void)path; }
    // The folder a file dialog starts in: that of the file last opened or saved, else the user's
    // home folder; empty where there is no user (headless).
    virtual std::string GetFileDialogFolder() { return {}; }
    // The open document other than `document` whose file is `path`; null when there is none.
    virtual CVxDocument* FindDocumentHolding(const std::string& path, const CVxDocument& document) {
        (void)path, (void)document;
        return nullptr;
    }
    // Where to save a document that has no path yet; empty for Cancel.
    virtual std::string AskSavePath(CVxDocument& document) {
        (void)document;
        return {};
    }
    // A window could not be made: the low-memory message (OK only unless `allowCancel`).
    virtual void ShowOutOfMemory(bool allowCancel) { (void)allowCancel; }
};

struct VxAppInfo {
    int module = 27;   // 26 sectioncalc, 27 beamcalc, 28 jointcalc
    int standard = 2;  // EU
    int documentVersion = VX_DOCUMENT_VERSION;
    std::string userId;  // at most three characters
    CVxAppShell* shell = nullptr;
};

VxAppInfo& VxApp();
CVxAppShell& VxShell();
// The language code: the number on the first line of string-table text 27012 (1043).
int VxLanguageCode();
