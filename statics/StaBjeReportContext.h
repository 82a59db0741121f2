// What the statics report needs from outside the engine while it writes: the status texts it
// shows, and the figures of the beam, its loads and its result curves, which the window layer
// draws into the printer file (between the file's figure begin and end). Without a context, or
// with this class itself, the report writes no figures and shows no status.
#pragma once

class CKombKBRec;
class CLastKBRec;
class CStatBjelkVxRec;
class CVxPrintFile;

// One figure of the report.
struct CStaBjeFigure {
    enum Kind {
        kMainGeometry,  // the beam with its supports
        kLoadCase,      // the beam with the single loads of a load case, as entered
        kMoments,       // moment curves of a combination, or the envelope of a limit state
        kShears,        // shear curves, likewise
        kDisplacements  // displacement curves, likewise
    };
    Kind kind = kMainGeometry;
    unsigned title = 0;                 // string id of the figure's title; 0 none
    CLastKBRec* loadCase = nullptr;     // kLoadCase
    CKombKBRec* combination = nullptr;  // the combination of a result figure; null the envelope
    int limitState = -1;                // envelope: 0 ultimate, 1 serviceability; -1 otherwise
    int validResults = 0;               // the kinds of result the document has valid
};

class CStaBjeReportContext {
public:
    virtual ~CStaBjeReportContext() = default;
    // The status text (string id) of the part the report writes now.
    virtual void ShowStatus(unsigned id) { (void)id; }
    // Draws the figure for the run record into the printer file.
    virtual void DrawFigure(CVxPrintFile& pf, CStatBjelkVxRec* run, const CStaBjeFigure& figure) {
        (void)pf, (void)run, (void)figure;
    }
};
