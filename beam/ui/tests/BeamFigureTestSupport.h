// The beam editor's figures without the editor: a new statics beam document, a test view with
// the beam's display flags and snapping, the beam figure and the load figure in it, and readings
// of the lists for comparisons before and after undo.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/LoadFigure.h"
#include "framework/output/tests/FakeFigureView.h"
#include "platform/messagebox.h"

class CLastKBRec;
class CEnkLastVxRec;

// A drawing view of the beam editor: the fake view with display flags and a snap switch. The
// client is 1000 x 200 pixels at 5 view units per pixel, so on the beam figure a pixel is 50 mm
// of world and device x px lies at world x 50 px - 500.
class CBeamTestView : public CFakeFigureView, public CBeamEditorView {
public:
    CBeamTestView() : CFakeFigureView(1000, 200, 5.0f, CVxPoint(0, 1000)) {}
    int GetDisplayFlags() const override { return displayFlags; }
    bool IsSnapOn() const override { return snapOn; }

    int displayFlags = BEAMVIEW_BEAM_INPUT | BEAMVIEW_LOAD_INPUT;
    bool snapOn = false;
};

class BeamFigureFixture {
public:
    // A statics beam with one section "S" and a material, and the spans of the lengths (mm);
    // the figures are bound and built in the test view.
    // With `makeRun` the document holds that run record (a program layer's, or a test's).
    explicit BeamFigureFixture(const std::vector<float>& spans = {},
                               std::function<std::unique_ptr<CVxRecord>()> makeRun = {});
    ~BeamFigureFixture();

    CBjelkeDocument& Doc() { return *m_doc; }
    CStatBjelkVxRec* Run() const;
    CBeamFigure& Beam() { return *m_beam; }
    CLoadFigure& Loads() { return *m_loads; }
    CBeamTestView& View() { return m_view; }
    const CScriptedMessageBox& Messages() const { return m_box; }
    // The message texts shown so far.
    std::vector<std::string> MessageTexts() const;

    // One line per node (x and type) and per member (length and section name).
    std::string Snapshot() const;
    // The single loads of the case: type, span index, x1, x2, q1, q2 per line.
    std::string LoadSnapshot() const;
    // A new load case bound to the load figure.
    CLastKBRec* AddLoadCase();
    // Appends a single load to the case (directly, without the figure).
    CEnkLastVxRec* AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float x2, float q1,
                           float q2);
    // The mouse action of the drawing view: one undo action around `f`.
    template <class F>
    void MouseAction(F f) {
        BeginMouseAction();
        f();
        EndMouseAction();
    }
    void BeginMouseAction();
    void EndMouseAction();
    bool Undo();
    // The device point of a world point of a figure.
    POINT Device(const CVxFigure& figure, float x, float y) const;

private:
    CScriptedMessageBox m_box;
    BjelkeModelChoice m_choice;
    std::unique_ptr<CBjelkeDocument> m_doc;
    CBeamTestView m_view;
    std::unique_ptr<CBeamFigure> m_beam;
    std::unique_ptr<CLoadFigure> m_loads;
    CLastKBRec* m_case = nullptr;
};
