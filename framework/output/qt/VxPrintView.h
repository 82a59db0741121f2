// CVxPrintView: the one place where a document's printout is printed or previewed. A hidden
// child of the main frame (child id 0xE9FF) pointed at the document to print. Each print or
// preview asks the main frame for the printout as a closed printer file, plays it through a new
// player page by page, and releases file and player when it ends; the status bar then shows its
// idle text again.
//
// Printing goes to a QPrinter at high resolution: the printer chosen in the print dialog of the
// common-dialog service, or the PDF file the dialog named ("print to file"). Pages are asked for
// in ascending order from the first chosen page while the player goes on and has not reported a
// last page below the page; the count is known only when the player reaches the end.
//
// A main frame prints through it once `Install` made it the frame's print view.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxPrintViewBase.h"
#include "platform/commondialog.h"
#include "platform/printinfo.h"

class CDC;
class CPxtDocument;
class CVxMDIFrameWnd;
class CVxPrintFile;
class CVxPrinter;
class CVxPrintPreview;

class CVxPrintView : public CVxPrintViewBase {
public:
    CVxPrintView(CVxMDIFrameWnd* frame, CPxtDocument* document);
    ~CVxPrintView() override;

    // Makes the frame's print view a CVxPrintView (on the frame's first print or preview).
    static void Install(CVxMDIFrameWnd& frame);

    void SetDocument(CPxtDocument* document) override { m_document = document; }
    CPxtDocument* GetDocument() const { return m_document; }

    // Command 57607: the print dialog, then the printout on the printer or PDF chosen. False when
    // nothing was printed (cancelled, no printout, a bad file, a device that cannot be opened).
    bool OnFilePrint() override;
    // Command 57608: the whole printout, one copy, on the current printer (the printer or file
    // the last print dialog chose, the default printer before any) without the print dialog.
    // False when nothing was printed.
    bool OnFilePrintDirect() override;
    // Command 57609: the preview window over a new printout; false when there is none.
    bool OnFilePrintPreview() override;
    // The open preview window, or null.
    CVxPrintPreview* GetPreview() const { return m_preview; }

    // --- The printing steps, in the order they run.
    // PreparePrinting; when it fails the printer file and the player are released.
    bool OnPreparePrinting(CPrintInfo* info, bool preview);
    // The frame's PreparePrint, two pages to a preview, the print dialog (printing only), the
    // frame's CreatePrintFile (with the status text 27387 and the wait cursor) and a player on
    // the file (status text 27388). False at the first step that fails.
    bool PreparePrinting(CPrintInfo* info, bool preview);
    void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // Whether printing goes on with the page the information names.
    bool OnPrepareDC(CDC* dc, CPrintInfo* info);
    void OnPrint(CDC* dc, CPrintInfo* info);
    // The player lets go of the device; file and player are released.
    void OnEndPrinting(CDC* dc, CPrintInfo* info);

    CVxPrinter* GetPlayer() const { return m_player.get(); }
    CVxPrintFile* GetPrintFile() const { return m_file.get(); }
    // The answer of the last print dialog.
    const VxPrintRequest& GetRequest() const { return m_request; }

private:
    friend class CVxPrintPreview;
    bool Print(bool direct);
    void Release();
    void OnPreviewClosed();

    CVxMDIFrameWnd* m_frame;
    CPxtDocument* m_document;
    std::unique_ptr<CVxPrintFile> m_file;
    std::unique_ptr<CVxPrinter> m_player;
    VxPrintRequest m_request;
    // Where the last print dialog sent its printout (printer name, PDF file).
    std::string m_currentPrinter, m_currentFile;
    CVxPrintPreview* m_preview = nullptr;
};
