// The statics report of a beam document as the printer file that is printed or previewed: the
// report settings (the first record of the run record's list 1212) write it, and the figures it
// asks for are drawn here in print mode: the beam, the beam with the single loads of a load case
// (every case drawn to one scale), and the envelope and combination curves of moment, shear and
// displacement.
//
// Each figure takes the page width (kFigureWidth, 0.1 mm) for the beam's length plus a margin on
// both sides and a height in the figure's own proportion; the printer file lays it out.
#pragma once

#include "statics/StaBjeReportContext.h"

class CMinMaxFigure;
class CPxtDocument;
class CStatBjelkVxRec;
class CVxPrintFile;

class CStaBjeFigureWriter : public CStaBjeReportContext {
public:
    static constexpr int kFigureWidth = 1600;
    static constexpr int kFigureSpacing = 50;

    // The status texts go to the application's status bar.
    void ShowStatus(unsigned id) override;
    // Draws the figure into the printer file between its figure begin and end; nothing for a run
    // without a document or with no spans.
    void DrawFigure(CVxPrintFile& pf, CStatBjelkVxRec* run, const CStaBjeFigure& figure) override;

    // Draws a curve figure over the beam's whole length in the curves' proportion (a program
    // layer's curves too); nothing for a run without a document or with no spans.
    virtual void DrawCurveFigure(CVxPrintFile& pf, CStatBjelkVxRec* run, CMinMaxFigure& figure);

    int GetFiguresDrawn() const { return m_drawn; }

private:
    void DrawBeam(CVxPrintFile& pf, CPxtDocument* document, const CStaBjeFigure& figure);
    void DrawCurves(CVxPrintFile& pf, CPxtDocument* document, CStatBjelkVxRec* run,
                    const CStaBjeFigure& figure);

    int m_drawn = 0;
};

// The printout of a beam document (the main frame's CreatePrintFile): true with `file` the closed
// printer file of the statics report, which the caller then owns; true with null when the
// document is no beam document or has no report settings. False when the printer file could not
// be opened: the user is told, and nothing is to be printed or previewed.
bool CreateStaticsPrintFile(CPxtDocument* document, CVxPrintFile*& file);
