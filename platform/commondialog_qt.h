// The common dialogs on Qt: QFileDialog, QPrintDialog, QFontDialog and QColorDialog, with
// Norwegian captions where the caller gives none.
#pragma once

#include <memory>

#include "platform/commondialog.h"

class QPrinter;
class QWidget;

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

    // The printer the last print dialog chose (kept for the printout).
    QPrinter& Printer() { return *m_printer; }

private:
    QWidget* Parent() const;

    QWidget* m_parent;
    std::unique_ptr<QPrinter> m_printer;
    CVxCommonDialogs* m_previous;
};
