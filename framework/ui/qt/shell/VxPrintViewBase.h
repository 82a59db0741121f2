// CVxPrintViewBase: the hidden print view as the main frame knows it. The frame points it at the
// document to print and runs its print, direct print and print preview commands; how a printout
// is made, played and previewed is the output windows' business. The frame makes its print view
// with its `printViewMaker`, which the output windows install (a frame without one has nothing to
// print with).
#pragma once

#include <QWidget>

class CPxtDocument;

class CVxPrintViewBase : public QWidget {
public:
    using QWidget::QWidget;

    virtual void SetDocument(CPxtDocument* document) = 0;
    // Command 57607: the print dialog, then the printout. False when nothing was printed.
    virtual bool OnFilePrint() = 0;
    // Command 57608: the whole printout on the current printer without the print dialog. False
    // when nothing was printed.
    virtual bool OnFilePrintDirect() = 0;
    // Command 57609: the print preview; false when there is none.
    virtual bool OnFilePrintPreview() = 0;
};
