/*
 * Shows Qt's file, print, font and colour dialogs and translates between their types and the
 * platform-neutral requests. The constructor installs the object as the common dialogs service and
 * the destructor puts back the one it replaced, so such objects must be destroyed in the reverse
 * order of their creation. Each request goes the same way: the starting values are converted to
 * Qt, the dialog runs modally over Parent(), and the answer is converted back only after OK.
 */
#include "platform/commondialog_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

// The printer is created before SetCommonDialogs runs, because the members are initialised in the
// order of their declaration. The service is thus usable from the moment it is installed.
CQtCommonDialogs::CQtCommonDialogs(QWidget* parent)
    : m_parent(parent),
      m_printer(std::make_unique<QPrinter>()),
      m_previous(SetCommonDialogs(this)) {}

CQtCommonDialogs::~CQtCommonDialogs() {
    SetCommonDialogs(m_previous);
}

// Asked anew for each dialog, so without a fixed parent the dialog follows the window that is
// active at that time.
QWidget* CQtCommonDialogs::Parent() const {
    return m_parent != nullptr ? m_parent : QApplication::activeWindow();
}

std::optional<std::string> CQtCommonDialogs::ChooseFile(const VxFileRequest& request) {
    QStringList filters;
    for (const auto& [name, patterns] : ParseFileFilter(request.filter)) {
        QStringList list;
        for (const std::string& p : patterns) list << QString::fromStdString(p);
        // The name of the filter already shows its patterns; Qt reads them from the parentheses.
        QString text = QString::fromStdString(name);
        // A name "Rapport" with the pattern "*.vxr" becomes "Rapport (*.vxr)"; a name with a
        // parenthesis of its own stays as it is.
        if (!text.contains('(')) text += " (" + list.join(' ') + ")";
        filters << text;
    }
    QFileDialog dialog(Parent());
    const bool open = request.open;
    dialog.setWindowTitle(QString::fromStdString(
        request.title.empty() ? (open ? "Åpne" : "Lagre som") : request.title));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening demands a file that exists, while saving must also accept a new name.
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!request.defaultExt.empty()) {
        std::string ext = request.defaultExt;
        // ".vxr" becomes "vxr"; front() is allowed here because the text is not empty.
        if (ext.front() == '.') ext.erase(0, 1);
        dialog.setDefaultSuffix(QString::fromStdString(ext));
    }
    const QFileInfo initial(QString::fromStdString(request.initialPath));
    if (!request.initialPath.empty()) {
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            // A path that is not an existing folder is taken as a file: the dialog starts in its
            // folder with the name filled in, even when the file does not exist yet.
            dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool CQtCommonDialogs::ChoosePrinter(VxPrintRequest& request) {
    // The dialog writes its choices into m_printer, which is why copies, name and output file are
    // read from there below and Printer() can serve the printout afterwards.
    QPrintDialog dialog(m_printer.get(), Parent());
    dialog.setMinMax(request.minPage, request.maxPage);
    dialog.setFromTo(request.fromPage, request.toPage);
    // Cancel returns before the request is touched, so the caller keeps its own values.
    if (dialog.exec() != QDialog::Accepted) return false;
    request.allPages = dialog.printRange() == QAbstractPrintDialog::AllPages;
    request.fromPage = dialog.fromPage();
    request.toPage = dialog.toPage();
    request.copies = m_printer->copyCount();
    request.printerName = m_printer->printerName().toStdString();
    request.outputFile = m_printer->outputFileName().toStdString();
    return true;
}

std::optional<LOGFONT> CQtCommonDialogs::ChooseFont(const LOGFONT& initial) {
    QFont start(QString::fromStdString(initial.lfFaceName));
    if (initial.lfHeight != 0)
        start.setPixelSize(initial.lfHeight < 0 ? -initial.lfHeight : initial.lfHeight);
    // A weight of 0 means no preference and starts as normal, 400.
    start.setWeight(static_cast<QFont::Weight>(initial.lfWeight > 0 ? initial.lfWeight : 400));
    start.setItalic(initial.lfItalic != 0);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, start, Parent(), "Skrift");
    if (!ok) return std::nullopt;
    // Starting from the initial font keeps the fields that the dialog knows nothing about.
    LOGFONT result = initial;
    result.lfFaceName = font.family().toStdString();
    // Qt reports a pixel size of -1 for a font sized in points, which is then converted at 96 dots
    // per inch: 12 points give 16 pixels and lfHeight -16. The minus sign marks a character
    // height.
    result.lfHeight = -(font.pixelSize() > 0 ? font.pixelSize()
                                             : static_cast<int>(font.pointSizeF() * 96 / 72 + 0.5));
    result.lfWeight = font.bold() ? 700 : 400;
    result.lfItalic = font.italic() ? 1 : 0;
    result.lfUnderline = font.underline() ? 1 : 0;
    result.lfStrikeOut = font.strikeOut() ? 1 : 0;
    return result;
}

std::optional<unsigned> CQtCommonDialogs::ChooseColour(unsigned initial) {
    // Red lies in the lowest byte, so 0x0000FF starts the dialog at pure red.
    const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                       static_cast<int>((initial >> 16) & 0xFF));
    const QColor colour = QColorDialog::getColor(start, Parent(), "Farge");
    if (!colour.isValid()) return std::nullopt;
    return static_cast<unsigned>(colour.red()) | (static_cast<unsigned>(colour.green()) << 8) |
           (static_cast<unsigned>(colour.blue()) << 16);
}
