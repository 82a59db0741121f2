// What an engineer checks on a printout before handing it in, for the programs' acceptance tests:
// the words of every page as pdftotext places them, pairs of words printed over each other, words
// outside the paper, a copy of the PDF kept for a look after the run, and the preview walked page
// by page with its buttons.
//
// Two words overlap when their boxes share more than 15 % of the smaller box's area (a touching
// pair of boxes, as a word and its neighbour in a tight line, does not count). A word outside the
// page reaches more than one point beyond the paper's edge.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/VxPrinter.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxQtIntlSource.h"
#include "platform/qt/dc_qt.h"

namespace printouttest {

// A Norwegian user's regional settings (nb_NO: a decimal comma, digits grouped by a no-break
// space, the Norwegian date) while it lives; the platform's again afterwards, as the programs'
// start reads them.
class NorwegianNumbers {
public:
    NorwegianNumbers() {
        CountrySettings().ReadIntlSettings(
            nullptr, CVxQtIntlSource(QLocale(QLocale::NorwegianBokmal, QLocale::Norway)));
    }
    ~NorwegianNumbers() { CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource()); }
    NorwegianNumbers(const NorwegianNumbers&) = delete;
    NorwegianNumbers& operator=(const NorwegianNumbers&) = delete;
};

struct PdfWord {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;  // points, y down from the page's top
    std::string text;
};

struct PdfPage {
    double width = 0.0, height = 0.0;
    std::vector<PdfWord> words;
};

// The text of a PDF file as pdftotext gives it (its layout mode with `layout`). A pdftotext that
// is missing or fails fails the test: the set-up installs it.
inline std::string PdfText(const std::string& pdf, bool layout = false) {
    QStringList arguments;
    if (layout) arguments << "-layout";
    arguments << QString::fromStdString(pdf) << "-";
    QProcess process;
    process.start("pdftotext", arguments);
    const bool ran = process.waitForFinished(60000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ran) << "pdftotext could not read " << pdf;
    return process.readAllStandardOutput().toStdString();
}

// The titles the contents pages ("Innholdsfortegnelse") of a PDF list, without their numbers
// and pages, in order: each contents line as pdftotext lays it out is a heading number, the
// title and its page number.
inline std::vector<std::string> ContentsTitles(const std::string& pdf) {
    const QString text = QString::fromStdString(PdfText(pdf, true));
    std::vector<std::string> titles;
    bool inContents = false;
    static const QRegularExpression line(R"(^\s*([0-9]+\.)+[0-9]*\s+(.*\S)\s+[0-9]+\s*$)");
    for (const QString& row : text.split('\n')) {
        // Each contents page begins with its title; a page of the report proper ends them.
        if (row.contains("Innholdsfortegnelse")) {
            inContents = true;
            continue;
        }
        if (row.contains('\f')) inContents = row.contains("Innholdsfortegnelse");
        if (!inContents) continue;
        const QRegularExpressionMatch m = line.match(row);
        if (m.hasMatch()) titles.push_back(m.captured(2).toStdString());
    }
    return titles;
}

// How many pixels of the PDF's pages, rendered by pdftoppm at 30 dpi, have exactly the colour
// `rgb` (0xRRGGBB): a mark colour the printout uses only for what it marks. A pdftoppm that is
// missing or fails fails the test and counts 0.
inline int PixelsOfColour(const std::string& pdf, unsigned rgb) {
    QTemporaryDir dir;
    QProcess process;
    process.start("pdftoppm", {"-r", "30", "-png", QString::fromStdString(pdf), dir.path() + "/p"});
    const bool ran = process.waitForFinished(60000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ran) << "pdftoppm could not render " << pdf;
    int count = 0;
    for (const QFileInfo& file : QDir(dir.path()).entryInfoList({"p*.png"}, QDir::Files)) {
        const QImage image = QImage(file.filePath()).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) == rgb) ++count;
    }
    return count;
}

// Every page's words with their boxes. A pdftotext that is missing or fails fails the test and
// gives no pages.
inline std::vector<PdfPage> PdfWords(const std::string& pdf) {
    QProcess process;
    process.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    const bool ran = process.waitForFinished(60000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ran) << "pdftotext could not read " << pdf;
    if (!ran) return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageRe(
        R"re(<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>)re",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordRe(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*?)</word>)re");
    std::vector<PdfPage> pages;
    for (auto p = pageRe.globalMatch(out); p.hasNext();) {
        const auto page = p.next();
        PdfPage result;
        result.width = page.captured(1).toDouble();
        result.height = page.captured(2).toDouble();
        const QString body = page.captured(3);
        for (auto w = wordRe.globalMatch(body); w.hasNext();) {
            const auto word = w.next();
            result.words.push_back(PdfWord{
                word.captured(1).toDouble(), word.captured(2).toDouble(),
                word.captured(3).toDouble(), word.captured(4).toDouble(),
                QTextDocumentFragment::fromHtml(word.captured(5)).toPlainText().toStdString()});
        }
        pages.push_back(std::move(result));
    }
    return pages;
}

struct PrintoutFaults {
    int pages = 0;
    int words = 0;
    int overlapping = 0;                // pairs of words printed over each other
    int outside = 0;                    // words beyond the paper's edge
    std::vector<std::string> examples;  // the first few, for the test's message

    std::string Describe() const {
        std::string text = std::to_string(pages) + " pages, " + std::to_string(words) + " words, " +
                           std::to_string(overlapping) + " overlapping pairs, " +
                           std::to_string(outside) + " outside the page";
        for (const std::string& e : examples) text += "\n  " + e;
        return text;
    }
};

inline PrintoutFaults FindPrintoutFaults(const std::string& pdf) {
    PrintoutFaults faults;
    const std::vector<PdfPage> pages = PdfWords(pdf);
    faults.pages = static_cast<int>(pages.size());
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const PdfPage& page = pages[n];
        const std::string where = "page " + std::to_string(n + 1) + ": ";
        faults.words += static_cast<int>(page.words.size());
        std::vector<PdfWord> words = page.words;
        for (const PdfWord& w : words)
            if (w.x0 < -1 || w.y0 < -1 || w.x1 > page.width + 1 || w.y1 > page.height + 1) {
                ++faults.outside;
                if (faults.examples.size() < 12)
                    faults.examples.push_back(where + "'" + w.text + "' outside the page");
            }
        std::sort(words.begin(), words.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.x0 < b.x0; });
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size() && words[j].x0 < words[i].x1; ++j) {
                const PdfWord& a = words[i];
                const PdfWord& b = words[j];
                const double ix = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const double iy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                if (ix <= 0 || iy <= 0) continue;
                const double small =
                    std::min((a.x1 - a.x0) * (a.y1 - a.y0), (b.x1 - b.x0) * (b.y1 - b.y0));
                if (small > 0 && ix * iy > 0.15 * small) {
                    ++faults.overlapping;
                    if (faults.examples.size() < 12)
                        faults.examples.push_back(where + "'" + a.text + "' over '" + b.text + "'");
                }
            }
    }
    return faults;
}

// A copy of the printout as <VX_TEST_OUTPUT_DIR>/<name>.pdf when that variable names a folder.
inline void KeepPrintout(const std::string& pdf, const std::string& name) {
    const char* dir = std::getenv("VX_TEST_OUTPUT_DIR");
    if (dir == nullptr || *dir == '\0') return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QString target =
        QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString(name) + ".pdf");
    QFile::remove(target);
    QFile::copy(QString::fromStdString(pdf), target);
}

// Walks the preview as a user does: "Neste side" while it can be clicked, then "Forrige side"
// back to the first page; every page shown on the way must have been made. Answers the last page
// shown (0 when a shown page was missing).
inline int WalkPreview(CVxPrintPreview& preview) {
    auto* next = preview.findChild<QPushButton*>("next");
    auto* previous = preview.findChild<QPushButton*>("previous");
    if (next == nullptr || previous == nullptr) return 0;
    const auto shownPagesExist = [&] {
        const bool first = !preview.PageImage(preview.GetPage()).isNull();
        EXPECT_TRUE(first) << "page " << preview.GetPage();
        return first;
    };
    if (!shownPagesExist()) return 0;
    for (int steps = 0; steps < 500 && next->isEnabled(); ++steps) {
        QTest::mouseClick(next, Qt::LeftButton);
        if (!shownPagesExist()) return 0;
    }
    EXPECT_FALSE(next->isEnabled()) << "on the last page";
    int last = preview.GetPage();
    if (preview.GetPagesShown() == 2 && !preview.PageImage(last + 1).isNull()) ++last;
    EXPECT_TRUE(preview.PageImage(last + 1).isNull()) << "a page after " << last;
    for (int steps = 0; steps < 500 && previous->isEnabled(); ++steps) {
        QTest::mouseClick(previous, Qt::LeftButton);
        if (!shownPagesExist()) return 0;
    }
    EXPECT_EQ(preview.GetPage(), 1);
    return last;
}

// Lines of text that the player printed into a figure's area, found by playing a closed printer
// file page by page onto a PDF at the printer's resolution (the fonts measured as on paper).
struct FigureTextClashes {
    int pages = 0;
    int figures = 0;
    int lines = 0;
    std::vector<std::string> clashes;   // page, line and figure rectangles
    std::vector<std::string> overruns;  // lines beyond their column's edges, by page
    std::vector<std::string> stranded;  // headings with nothing below them on their page
    std::vector<std::string> runOns;    // headings with other text on their line
};

inline FigureTextClashes FindFigureTextClashes(CVxPrintFile& file, const std::string& pdf) {
    FigureTextClashes found;
    CVxPrinter player;
    if (!player.AttachPrintFile(&file)) {
        ADD_FAILURE() << "the printer file does not play";
        return found;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    QPainter painter(&printer);
    std::unique_ptr<CDC> dc = CreatePagedDC(printer, painter);
    CPrintInfo info;
    player.BeginPrinting(dc.get(), &info);
    const auto text = [](const RECT& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
               std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    };
    for (int page = 1; page <= 500 && page <= player.GetLastPage() && player.GetContinue();
         ++page) {
        if (page > 1) printer.newPage();
        info.m_nCurPage = page;
        if (!player.PrintPage(dc.get(), &info)) break;
        ++found.pages;
        const CVxPrinter::PageLayout& layout = player.GetPageLayout();
        found.figures += static_cast<int>(layout.figures.size());
        found.lines += static_cast<int>(layout.lines.size());
        for (const RECT& line : layout.overruns)
            found.overruns.push_back("page " + std::to_string(page) + ": line " + text(line));
        for (const RECT& line : layout.runOns)
            found.runOns.push_back("page " + std::to_string(page) + ": heading " + text(line));
        for (const RECT& heading : layout.headings)
            if (heading.bottom >= layout.bodyBottom)
                found.stranded.push_back("page " + std::to_string(page) + ": heading " +
                                         text(heading));
        for (const RECT& line : layout.lines)
            for (const RECT& figure : layout.figures)
                if (line.left < figure.right && figure.left < line.right &&
                    line.top < figure.bottom && figure.top < line.bottom)
                    found.clashes.push_back("page " + std::to_string(page) + ": line " +
                                            text(line) + " in figure " + text(figure));
    }
    player.SetDC(dc.get(), &info);
    dc.reset();
    painter.end();
    return found;
}

// The same for the printout the main frame makes of the document.
inline FigureTextClashes FindFigureTextClashes(CVxMDIFrameWnd& frame, CPxtDocument* document,
                                               const std::string& pdf) {
    CVxPrintFile* made = nullptr;
    if (!frame.CreatePrintFile(document, made) || made == nullptr) {
        ADD_FAILURE() << "no printout";
        return {};
    }
    const std::unique_ptr<CVxPrintFile> file(made);
    return FindFigureTextClashes(*file, pdf);
}

// A printout printed to `pdf` checked as an engineer checks it before handing it in: pages, no
// word over another, none outside the paper, no line of text in a figure's area (the document's
// printout played again at the printer's resolution), at least `figures` figures; the PDF is kept
// as `name` (VX_TEST_OUTPUT_DIR). Answers the number of pages.
inline int ExpectCleanPrintout(const std::string& pdf, const std::string& name,
                               CVxMDIFrameWnd& frame, CPxtDocument* document, int figures) {
    KeepPrintout(pdf, name);
    const PrintoutFaults faults = FindPrintoutFaults(pdf);
    EXPECT_GT(faults.pages, 0) << name;
    EXPECT_EQ(faults.overlapping, 0) << name << ": " << faults.Describe();
    EXPECT_EQ(faults.outside, 0) << name << ": " << faults.Describe();
    const FigureTextClashes clashes = FindFigureTextClashes(frame, document, pdf + ".figures.pdf");
    EXPECT_EQ(clashes.pages, faults.pages) << name;
    EXPECT_GE(clashes.figures, figures) << name;
    EXPECT_TRUE(clashes.clashes.empty()) << name << ": " << clashes.clashes.front();
    EXPECT_TRUE(clashes.stranded.empty()) << name << ": " << clashes.stranded.front();
    EXPECT_TRUE(clashes.runOns.empty()) << name << ": " << clashes.runOns.front();
    EXPECT_TRUE(clashes.overruns.empty())
        << name << ": " << clashes.overruns.size() << " lines beyond the text's edges, first "
        << clashes.overruns.front();
    return faults.pages;
}

// The records of the document's printout as the main frame makes it for the printer and the
// preview; none (and a failure) when it makes none.
inline std::vector<CVxPrintFileRecord> PrintedRecords(CVxMDIFrameWnd& frame,
                                                      CPxtDocument* document) {
    CVxPrintFile* made = nullptr;
    if (!frame.CreatePrintFile(document, made) || made == nullptr) {
        ADD_FAILURE() << "no printout";
        return {};
    }
    const std::unique_ptr<CVxPrintFile> file(made);
    return CVxPrintFileDecoder::Decode(file->GetMemoryBytes()).records;
}

// Every text of the document's printout as the main frame makes it for the printer and the
// preview, in the order written (headings, labels, values, headers).
inline std::vector<std::string> PrintedTexts(CVxMDIFrameWnd& frame, CPxtDocument* document) {
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : PrintedRecords(frame, document))
        for (const VxPrintField& f : r.fields)
            if (const auto* text = std::get_if<std::string>(&f)) texts.push_back(*text);
    EXPECT_FALSE(texts.empty()) << "the printout holds no text";
    return texts;
}

// The numbers of the document's headings as its printout writes them ("1.", "2.1"): words that
// are no numbers on paper.
inline std::set<std::string> HeadingNumbers(CVxMDIFrameWnd& frame, CPxtDocument* document) {
    std::set<std::string> numbers;
    for (const CVxPrintFileRecord& r : PrintedRecords(frame, document))
        if (r.code == VXPR_HEADING && !r.Str(0).empty()) {
            std::string number = r.Str(0);
            numbers.insert(number);
            if (number.back() == '.') number.pop_back();
            numbers.insert(number);
        }
    return numbers;
}

// What a reader in Norwegian settings (a decimal comma) finds wrong with the numbers on paper:
// a number written with a decimal point, and two numbers run together into one word (as
// "4,4712e+084,14e+04"). A heading's number ("2.1"), a date ("17.12.2026"), a clause of the
// standard named after "etter", "kapittel", "tab." or "/" ("etter 6.17 / 6.19") and a bolt's
// steel grade after its symbol "Kval" ("8.8") are no numbers; a sentence's comma after a number
// ("kmod = 0,80,") is no part of it.
struct NumberFaults {
    std::vector<std::string> pointed;   // page and word
    std::vector<std::string> touching;  // page and word
    int numbers = 0;                    // the words read as one number with a decimal comma
};

inline NumberFaults FindNorwegianNumberFaults(const std::string& pdf,
                                              const std::set<std::string>& headingNumbers) {
    static const QRegularExpression pointed(R"(^[-+]?\d+\.\d+([eE][-+]?\d+)?[,;:]?$)");
    static const QRegularExpression commaNumber(R"(^[-+]?\d+,\d+([eE][-+]\d+)?$)");
    static const QRegularExpression single(R"(^[-+]?\d+(,\d+)?([eE][-+]\d+)?$)");
    static const QRegularExpression numeric(R"(^[-+]?\d[-+0-9,eE]*$)");
    static const QRegularExpression digit(R"(\d)");
    NumberFaults faults;
    const std::vector<PdfPage> pages = PdfWords(pdf);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::string where = "page " + std::to_string(n + 1) + ": ";
        const std::vector<PdfWord>& words = pages[n].words;
        // The word before `w` on its line: the nearest that ends to its left.
        const auto before = [&](const PdfWord& w) {
            const PdfWord* found = nullptr;
            for (const PdfWord& x : words)
                if (std::abs(x.y0 - w.y0) < 1.0 && x.x1 <= w.x0 &&
                    (found == nullptr || x.x1 > found->x1))
                    found = &x;
            return found != nullptr ? found->text : std::string();
        };
        for (const PdfWord& w : words) {
            QString word = QString::fromStdString(w.text);
            while (!word.isEmpty() && QString(",;:").contains(word.back())) word.chop(1);
            if (pointed.match(word).hasMatch()) {
                QString bare = word;
                while (!bare.isEmpty() && !bare.back().isDigit()) bare.chop(1);
                const std::string previous = before(w);
                const bool named = previous == "etter" || previous == "kapittel" ||
                                   previous == "tab." || previous == "/" || previous == "Kval";
                if (!named && headingNumbers.count(bare.toStdString()) == 0)
                    faults.pointed.push_back(where + w.text);
                continue;
            }
            if (commaNumber.match(word).hasMatch()) ++faults.numbers;
            if (numeric.match(word).hasMatch() && word.count(digit) >= 2 &&
                !single.match(word).hasMatch())
                faults.touching.push_back(where + w.text);
        }
    }
    return faults;
}

// A printout made under Norwegian settings read as its reader reads it: numbers with the decimal
// comma only (at least one is there), no two numbers run together.
inline void ExpectNorwegianNumbers(const std::string& pdf, const std::string& name,
                                   CVxMDIFrameWnd& frame, CPxtDocument* document) {
    const NumberFaults faults = FindNorwegianNumberFaults(pdf, HeadingNumbers(frame, document));
    EXPECT_GT(faults.numbers, 0) << name << ": no number with a decimal comma";
    const auto list = [](const std::vector<std::string>& words) {
        std::string all;
        for (std::size_t i = 0; i < words.size() && i < 12; ++i) all += "\n  " + words[i];
        return all;
    };
    EXPECT_TRUE(faults.pointed.empty()) << name << ": " << faults.pointed.size()
                                        << " numbers with a decimal point" << list(faults.pointed);
    EXPECT_TRUE(faults.touching.empty())
        << name << ": " << faults.touching.size() << " words of two numbers run together"
        << list(faults.touching);
}

// The pages that begin with a line of a table's legend ("L : Spennvidde"), parted from its table
// on the page before: the first line under the page header (the line of the program module and
// the running heading's line) is a symbol, blanks, ": " and its explanation.
inline std::vector<int> PagesBeginningWithALegend(const std::string& pdf) {
    static const QRegularExpression legend(R"(^\s*\S+\s+: \S)");
    std::vector<int> pages;
    const QStringList texts = QString::fromStdString(PdfText(pdf, true)).split('\f');
    for (int n = 0; n < texts.size(); ++n) {
        const QStringList lines = texts[n].split('\n');
        int line = 0;
        while (line < lines.size() && !lines[line].contains("Programmodul:")) ++line;
        line += 2;  // the module's line and the running heading's
        while (line < lines.size() && lines[line].trimmed().isEmpty()) ++line;
        if (line < lines.size() && legend.match(lines[line]).hasMatch()) pages.push_back(n + 1);
    }
    return pages;
}

// Whether every page of the contents (numbered "i-1", "i-2" ...) is headed "Innholdsfortegnelse";
// false also when there is no contents page.
inline bool ContentsPagesHeadedAsContents(const std::string& pdf, int* contentsPages = nullptr) {
    static const QRegularExpression number(R"(^i-\d+$)");
    int count = 0;
    bool headed = true;
    for (const PdfPage& page : PdfWords(pdf)) {
        bool contents = false, titled = false;
        for (const PdfWord& w : page.words) {
            contents = contents || number.match(QString::fromStdString(w.text)).hasMatch();
            titled = titled || w.text == "Innholdsfortegnelse";
        }
        if (!contents) continue;
        ++count;
        headed = headed && titled;
    }
    if (contentsPages != nullptr) *contentsPages = count;
    return count > 0 && headed;
}

// The page (from 1) of the first word `word` on a page after `fromPage`, or 0.
inline int PageOfWord(const std::vector<PdfPage>& pages, const std::string& word,
                      int fromPage = 0) {
    for (std::size_t n = static_cast<std::size_t>(std::max(fromPage, 0)); n < pages.size(); ++n)
        for (const PdfWord& w : pages[n].words)
            if (w.text == word) return static_cast<int>(n) + 1;
    return 0;
}

// The pages of the document's print preview as its own player lays them out after the preview
// was walked forward to its last page and back (the road that replays the printout from its
// start), played again in order onto the PDF `pdf`; the preview is closed afterwards. Answers the
// pages played (0 when no preview opened).
inline int PreviewPagesToPdf(CVxMDIFrameWnd& frame, CPxtDocument* document,
                             const std::string& pdf) {
    if (!frame.PrintPreviewDocument(document)) return 0;
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    CVxPrintPreview* preview = view != nullptr ? view->GetPreview() : nullptr;
    if (preview == nullptr) return 0;
    const int last = WalkPreview(*preview);
    CVxPrinter* player = view->GetPlayer();
    int played = 0;
    if (player != nullptr) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        QPainter painter(&printer);
        std::unique_ptr<CDC> dc = CreatePagedDC(printer, painter);
        CPrintInfo info;
        for (int page = 1; page <= last; ++page) {
            if (page > 1) printer.newPage();
            info.m_nCurPage = page;
            if (!player->PrintPage(dc.get(), &info)) break;
            ++played;
        }
        player->SetDC(nullptr, &info);
        dc.reset();
        painter.end();
    }
    preview->ClosePreview();
    QApplication::processEvents();
    return played;
}

// A full printout made under Norwegian settings, read as its reader reads it: the numbers with
// the decimal comma and none run together, no legend parted from its table at the top of a page,
// and the preview's contents pages headed "Innholdsfortegnelse" as the paper's are (kept as
// `name`-preview).
inline void ExpectNorwegianPrintout(const std::string& pdf, const std::string& name,
                                    CVxMDIFrameWnd& frame, CPxtDocument* document) {
    ExpectNorwegianNumbers(pdf, name, frame, document);
    EXPECT_EQ(PagesBeginningWithALegend(pdf), std::vector<int>{})
        << name << ": pages that begin with a legend";
    int paper = 0, previewed = 0;
    EXPECT_TRUE(ContentsPagesHeadedAsContents(pdf, &paper)) << name;
    const std::string shown = pdf + ".preview.pdf";
    EXPECT_GT(PreviewPagesToPdf(frame, document, shown), 0) << name;
    KeepPrintout(shown, name + "-preview");
    EXPECT_TRUE(ContentsPagesHeadedAsContents(shown, &previewed)) << name << ": the preview";
    EXPECT_EQ(previewed, paper) << name;
}

// The document's print preview opened through the main frame, walked with its buttons to the
// last page and back, and closed: the last page (0 when no preview opened).
inline int WalkDocumentPreview(CVxMDIFrameWnd& frame, CPxtDocument* document) {
    if (!frame.PrintPreviewDocument(document)) return 0;
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    CVxPrintPreview* preview = view != nullptr ? view->GetPreview() : nullptr;
    if (preview == nullptr) return 0;
    const int pages = WalkPreview(*preview);
    preview->ClosePreview();
    QApplication::processEvents();
    return pages;
}

}  // namespace printouttest
