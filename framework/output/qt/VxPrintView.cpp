/*
 * Takes a document's printout from the main frame as a printer file and plays it through a player,
 * either onto a QPrinter or into a preview window. Both roads start with OnPreparePrinting, which
 * leaves file and player ready or releases whatever was made. Printing then runs its page loop and
 * releases them in OnEndPrinting, while the preview keeps them until it closes. The current page
 * travels in the CPrintInfo, which must name it before OnPrepareDC is asked.
 */
#include "framework/output/qt/VxPrintView.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrinter.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/exceptions.h"
#include "platform/qt/dc_qt.h"

namespace {

constexpr unsigned IDS_MAKING_PRINTOUT = 27387;   // "Lager utskrift..."
constexpr unsigned IDS_SENDING_PRINTOUT = 27388;  // "Sender utskrift til skriver..."

// The highest page a print dialog offers before the count is known.
constexpr int kPageLimit = 9999;

// Does nothing when the application has no shell.
void SetWaitCursor(bool on) {
    if (VxApp().shell != nullptr) VxApp().shell->SetWaitCursor(on);
}

}  // namespace

CVxPrintView::CVxPrintView(CVxMDIFrameWnd* frame, CPxtDocument* document)
    : CVxPrintViewBase(frame), m_frame(frame), m_document(document) {
    setObjectName("printView");
    hide();
}

void CVxPrintView::Install(CVxMDIFrameWnd& frame) {
    frame.printViewMaker = [](CVxMDIFrameWnd& owner, CPxtDocument* document) -> CVxPrintViewBase* {
        return new CVxPrintView(&owner, document);
    };
}

CVxPrintView::~CVxPrintView() {
    // A preview that closed itself has already cleared this pointer through OnPreviewClosed, so
    // nothing is deleted twice.
    delete m_preview;
}

// The player goes before the file because it was attached to it by plain pointer. Calling this
// with neither present only resets the status text.
void CVxPrintView::Release() {
    m_player.reset();
    m_file.reset();
    // The printout is done, given up or its preview closed: the status bar no longer tells of it.
    m_frame->SetStatusText(kIdleTextId, {}, true);
}

bool CVxPrintView::OnPreparePrinting(CPrintInfo* info, bool preview) {
    if (PreparePrinting(info, preview)) return true;
    Release();
    return false;
}

// A false answer can leave a file or player behind; OnPreparePrinting does the cleaning up, so
// callers go through it.
bool CVxPrintView::PreparePrinting(CPrintInfo* info, bool preview) {
    // A printer file still held is used again, and the frame is then asked neither to prepare nor
    // to create one.
    if (!m_file) {
        int settings = 0;
        if (!m_frame->PreparePrint(settings)) return false;
    }
    info->m_nNumPreviewPages = 2;
    info->m_bPreview = preview;
    info->m_nMinPage = 1;
    info->m_nMaxPage = kPageLimit;
    info->m_nFromPage = 1;
    info->m_nToPage = kPageLimit;
    if (!preview) {
        m_request = VxPrintRequest{};
        m_request.fromPage = 1;
        m_request.toPage = kPageLimit;
        m_request.maxPage = kPageLimit;
        // Direct printing repeats the destination of the last dialog. Both names are empty before
        // any dialog, which leaves QPrinter on its default printer.
        if (info->m_bDirect) {
            m_request.printerName = m_currentPrinter;
            m_request.outputFile = m_currentFile;
        } else {
            if (!CommonDialogs().ChoosePrinter(m_request)) return false;
            m_currentPrinter = m_request.printerName;
            m_currentFile = m_request.outputFile;
            if (!m_request.allPages) {
                // Keeps the range in order: a request for pages 5 to 3 prints page 5 alone, and a
                // first page of 0 becomes 1.
                info->m_nFromPage = std::max(1, m_request.fromPage);
                info->m_nToPage = std::max(info->m_nFromPage, m_request.toPage);
            }
        }
    }
    if (!m_file) {
        m_frame->SetStatusText(IDS_MAKING_PRINTOUT, {}, true);
        SetWaitCursor(true);
        CVxPrintFile* file = nullptr;
        const bool made = m_frame->CreatePrintFile(m_document, file);
        SetWaitCursor(false);
        // Ownership is taken before the result is tested, so a file handed out along with a
        // failure is freed too.
        m_file.reset(file);
        if (!made || !m_file) return false;
    }
    m_player = std::make_unique<CVxPrinter>();
    if (!m_player->AttachPrintFile(m_file.get())) return false;
    m_frame->SetStatusText(IDS_SENDING_PRINTOUT, {}, true);
    return true;
}

void CVxPrintView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    if (m_player) m_player->BeginPrinting(dc, info);
}

// With a last page of 3, page 3 goes on and page 4 stops. Without a player the flag already in the
// information is the answer. The device context is not used, so the preview can pass null.
bool CVxPrintView::OnPrepareDC(CDC*, CPrintInfo* info) {
    if (info == nullptr || !m_player) return info != nullptr && info->m_bContinuePrinting;
    info->m_bContinuePrinting =
        m_player->GetContinue() && m_player->GetLastPage() >= info->m_nCurPage;
    return info->m_bContinuePrinting;
}

void CVxPrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    if (m_player) m_player->PrintPage(dc, info);
}

void CVxPrintView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
    if (m_player) m_player->SetDC(dc, info);
    Release();
}

bool CVxPrintView::OnFilePrint() {
    return Print(false);
}

bool CVxPrintView::OnFilePrintDirect() {
    return Print(true);
}

bool CVxPrintView::Print(bool direct) {
    CPrintInfo info;
    info.m_bDirect = direct;
    if (!OnPreparePrinting(&info, false)) return false;
    QPrinter printer(QPrinter::HighResolution);
    // An output file takes precedence over a printer name.
    if (!m_request.outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(m_request.outputFile));
    } else if (!m_request.printerName.empty()) {
        printer.setPrinterName(QString::fromStdString(m_request.printerName));
    }
    printer.setCopyCount(std::max(1, m_request.copies));
    QPainter painter;
    if (!painter.begin(&printer)) {
        // The printer or the file cannot be opened: a file error, and nothing was printed.
        Release();
        ReportException(CFileException(CFileException::accessDenied, 0, m_request.outputFile));
        return false;
    }
    std::unique_ptr<CDC> dc = CreatePagedDC(printer, painter);
    OnBeginPrinting(dc.get(), &info);
    bool first = true;
    // The upper end may be just the 9999 limit; OnPrepareDC is what normally ends the loop, at the
    // report's last page.
    for (int page = info.m_nFromPage; page <= info.m_nToPage; ++page) {
        info.m_nCurPage = page;
        if (!OnPrepareDC(dc.get(), &info)) break;
        // The painter has opened the first page itself, so a new page is started only before the
        // later ones.
        if (!first) printer.newPage();
        first = false;
        OnPrint(dc.get(), &info);
    }
    // Order matters: the player lets go of the device context, then the context is destroyed, and
    // last the painter it draws with ends.
    OnEndPrinting(dc.get(), &info);
    dc.reset();
    painter.end();
    // True once at least one page was handed to the player.
    return !first;
}

bool CVxPrintView::OnFilePrintPreview() {
    // An open preview counts as success and is left as it is; only one exists at a time.
    if (m_preview != nullptr) return true;
    auto info = std::make_unique<CPrintInfo>();
    if (!OnPreparePrinting(info.get(), true)) return false;
    // The player must exist by now, since the preview's constructor plays pages. The preview takes
    // over the print information.
    m_preview = new CVxPrintPreview(this, std::move(info));
    // Over the main window at its size, where a page shows whole and can be read; its own
    // default size only without a main window.
    const QWidget* main = window();
    if (main != this && main->isMaximized()) {
        m_preview->showMaximized();
        return true;
    }
    if (main != this) m_preview->setGeometry(main->geometry());
    m_preview->show();
    return true;
}

// Called by the preview as it closes; it deletes itself later, and the next preview command can
// then make a new one.
void CVxPrintView::OnPreviewClosed() {
    m_preview = nullptr;
}
