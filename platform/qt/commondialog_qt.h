// The common dialogs on Qt: QFileDialog, QPrintDialog, QFontDialog and QColorDialog, with
// Norwegian captions where the caller gives none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/commondialog.h"

class QPrinter;
class QWidget;

// How the file dialog's list shows a file's size and the time it was changed: the program's
// decimal separator, and its date and time (of seconds since 1970); null or empty keep Qt's own.
struct VxFileListFormat {
    std::string decimalSeparator;
    std::function<std::string(std::int64_t)> time;
};

class CQtCommonDialogs : public CVxCommonDialogs {
public:
    // Installs itself while it lives; dialogs open over `parent` (null: the active window).
    explicit CQtCommonDialogs(QWidget* parent = nullptr);
    ~CQtCommonDialogs() override;
    CQtCommonDialogs(const CQtCommonDialogs&) = delete;
    CQtCommonDialogs& operator=(const CQtCommonDialogs&) = delete;

    std::optional<std::string> ChooseFile(const VxFileRequest& request) override;
    bool ChoosePrinter(VxPrintRequest& request) override;
    std::optional<LOGFONT> ChooseFont(const LOGFONT& initial) override;
    std::optional<unsigned> ChooseColour(unsigned initial) override;
    // Qt's font dialog has no colour: it is shown inside a dialog of its own with a colour button.
    std::optional<VxFontChoice> ChooseFontAndColour(const VxFontChoice& initial) override;

    // The file dialog's list in the program's regional format (Qt would show the C library's,
    // often English, and types by names of its own).
    void SetFileListFormat(VxFileListFormat format) { m_fileListFormat = std::move(format); }

    // The printer the last print dialog chose (kept for the printout).
    QPrinter& Printer() { return *m_printer; }

private:
    QWidget* Parent() const;

    QWidget* m_parent;
    std::unique_ptr<QPrinter> m_printer;
    CVxCommonDialogs* m_previous;
    VxFileListFormat m_fileListFormat;
};
