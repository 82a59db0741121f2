#include "platform/qt/commondialog_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>
#include <utility>
#include <vector>

CQtCommonDialogs::CQtCommonDialogs(QWidget* parent)
    : m_parent(parent),
      m_printer(std::make_unique<QPrinter>()),
      m_previous(SetCommonDialogs(this)) {}

CQtCommonDialogs::~CQtCommonDialogs() {
    SetCommonDialogs(m_previous);
}

QWidget* CQtCommonDialogs::Parent() const {
    return m_parent != nullptr ? m_parent : QApplication::activeWindow();
}

namespace {

// The file dialog's list as the program shows it: sizes with its decimal separator, times in its
// date and time format, and the type of a file that one of the dialog's filters shows by that
// filter's name ("Bjelkeberegning"), any other by its extension ("PDF-fil").
class FileListModel : public QIdentityProxyModel {
public:
    FileListModel(VxFileListFormat format,
                  std::vector<std::pair<QRegularExpression, QString>> typeNames, QObject* parent)
        : QIdentityProxyModel(parent),
          m_format(std::move(format)),
          m_typeNames(std::move(typeNames)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
            case kSize:
                return info.isDir() ? QString() : Size(info.size());
            case kType:
                return Type(info);
            case kTime:
                if (m_format.time) {
                    const QDateTime changed = info.lastModified();
                    if (!changed.isValid()) return QString();
                    return QString::fromStdString(m_format.time(changed.toSecsSinceEpoch()));
                }
                break;
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSize = 1, kType = 2, kTime = 3;

    QString Size(qint64 bytes) const {
        if (bytes < 1024) return QString::number(bytes) + " byte";
        QString text = QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
        if (!m_format.decimalSeparator.empty())
            text.replace('.', QString::fromStdString(m_format.decimalSeparator));
        return text;
    }

    QString Type(const QFileInfo& info) const {
        if (info.isDir()) return QCoreApplication::translate("QFileDialog", "Folder");
        for (const auto& [pattern, name] : m_typeNames)
            if (pattern.match(info.fileName()).hasMatch()) return name;
        const QString suffix = info.suffix();
        if (suffix.isEmpty()) return QCoreApplication::translate("QFileDialog", "File");
        return QCoreApplication::translate("QFileDialog", "%1 File").arg(suffix.toUpper());
    }

    VxFileListFormat m_format;
    std::vector<std::pair<QRegularExpression, QString>> m_typeNames;  // pattern, filter's name
};

// The name of a filter without the patterns it shows in parentheses.
QString FilterName(const std::string& name) {
    QString text = QString::fromStdString(name);
    const qsizetype open = text.indexOf('(');
    if (open > 0) text.truncate(open);
    return text.trimmed();
}

}  // namespace

std::optional<std::string> CQtCommonDialogs::ChooseFile(const VxFileRequest& request) {
    QStringList filters;
    std::vector<std::pair<QRegularExpression, QString>> typeNames;
    for (const auto& [name, patterns] : ParseFileFilter(request.filter)) {
        QStringList list;
        for (const std::string& p : patterns) list << QString::fromStdString(p);
        // A filter names the type of the files it shows ("*.vxr", "*.vx?"); one of every file
        // ("*.*") names none.
        for (const std::string& p : patterns)
            if (p != "*" && p != "*.*")
                typeNames.emplace_back(QRegularExpression::fromWildcard(QString::fromStdString(p),
                                                                        Qt::CaseInsensitive),
                                       FilterName(name));
        // The name of the filter already shows its patterns; Qt reads them from the parentheses.
        QString text = QString::fromStdString(name);
        if (!text.contains('(')) text += " (" + list.join(' ') + ")";
        filters << text;
    }
    QFileDialog dialog(Parent());
    // Qt's own dialog, whatever the desktop offers: its texts are the program's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FileListModel(m_fileListFormat, std::move(typeNames), &dialog));
    const bool open = request.open;
    dialog.setWindowTitle(QString::fromStdString(
        request.title.empty() ? (open ? "Åpne" : "Lagre som") : request.title));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!request.defaultExt.empty()) {
        std::string ext = request.defaultExt;
        if (ext.front() == '.') ext.erase(0, 1);
        dialog.setDefaultSuffix(QString::fromStdString(ext));
    }
    const QFileInfo initial(QString::fromStdString(request.initialPath));
    if (!request.initialPath.empty()) {
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool CQtCommonDialogs::ChoosePrinter(VxPrintRequest& request) {
    QPrintDialog dialog(m_printer.get(), Parent());
    dialog.setMinMax(request.minPage, request.maxPage);
    dialog.setFromTo(request.fromPage, request.toPage);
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
    start.setWeight(static_cast<QFont::Weight>(initial.lfWeight > 0 ? initial.lfWeight : 400));
    start.setItalic(initial.lfItalic != 0);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, start, Parent(), "Skrift");
    if (!ok) return std::nullopt;
    LOGFONT result = initial;
    result.lfFaceName = font.family().toStdString();
    result.lfHeight = -(font.pixelSize() > 0 ? font.pixelSize()
                                             : static_cast<int>(font.pointSizeF() * 96 / 72 + 0.5));
    result.lfWeight = font.bold() ? 700 : 400;
    result.lfItalic = font.italic() ? 1 : 0;
    result.lfUnderline = font.underline() ? 1 : 0;
    result.lfStrikeOut = font.strikeOut() ? 1 : 0;
    return result;
}

std::optional<unsigned> CQtCommonDialogs::ChooseColour(unsigned initial) {
    const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                       static_cast<int>((initial >> 16) & 0xFF));
    const QColor colour = QColorDialog::getColor(start, Parent(), "Farge");
    if (!colour.isValid()) return std::nullopt;
    return static_cast<unsigned>(colour.red()) | (static_cast<unsigned>(colour.green()) << 8) |
           (static_cast<unsigned>(colour.blue()) << 16);
}

namespace {

QColor FromBgr(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

unsigned ToBgr(const QColor& colour) {
    return static_cast<unsigned>(colour.red()) | (static_cast<unsigned>(colour.green()) << 8) |
           (static_cast<unsigned>(colour.blue()) << 16);
}

void ShowSwatch(QPushButton* button, unsigned bgr) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, FromBgr(bgr));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

}  // namespace

std::optional<VxFontChoice> CQtCommonDialogs::ChooseFontAndColour(const VxFontChoice& initial) {
    // The size decides the font's size; the height (pixels at 96 per inch) follows it.
    QFont start(QString::fromStdString(initial.font.lfFaceName));
    if (initial.size > 0)
        start.setPointSizeF(initial.size / 10.0);
    else if (initial.font.lfHeight != 0)
        start.setPixelSize(std::abs(initial.font.lfHeight));
    start.setWeight(
        static_cast<QFont::Weight>(initial.font.lfWeight > 0 ? initial.font.lfWeight : 400));
    start.setItalic(initial.font.lfItalic != 0);
    start.setUnderline(initial.font.lfUnderline != 0);
    start.setStrikeOut(initial.font.lfStrikeOut != 0);

    QDialog dialog(Parent());
    dialog.setWindowTitle("Skrift");
    auto* fonts = new QFontDialog(start, &dialog);
    fonts->setOptions(QFontDialog::NoButtons);
    fonts->setWindowFlags(Qt::Widget);
    unsigned colour = initial.colour;
    auto* colourButton = new QPushButton("&Farge...", &dialog);
    ShowSwatch(colourButton, colour);
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(FromBgr(colour), &dialog, "Farge");
        if (!chosen.isValid()) return;
        colour = ToBgr(chosen);
        ShowSwatch(colourButton, colour);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText("Avbryt");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(colourButton);
    row->addStretch(1);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(row);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    const QFont font = fonts->currentFont();
    VxFontChoice choice = initial;
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    choice.size = static_cast<int>(std::lround(points * 10));
    choice.font.lfHeight = -static_cast<std::int32_t>(std::lround(points * 96 / 72));
    choice.font.lfFaceName = font.family().toStdString();
    choice.font.lfWeight = font.bold() ? 700 : 400;
    choice.font.lfItalic = font.italic() ? 1 : 0;
    choice.font.lfUnderline = font.underline() ? 1 : 0;
    choice.font.lfStrikeOut = font.strikeOut() ? 1 : 0;
    choice.colour = colour;
    return choice;
}
