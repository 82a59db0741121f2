// What the beam's input forms in the form pane of the three-pane frame share and leave to other
// parts of the program: the explanatory sketches of the help pane, the combination generation,
// and the registration of every form under its run-time class name, which the model tree's data
// groups name (BeamGroupViews). The forms:
//
//   CGenMatKBAlfaView   (200) the beam material: E and density
//   CGenGeomView        (202) one general cross-section geometry
//   CSoylOpplVxView     (203) one column or wall geometry; the fields follow its type
#pragma once

#include <functional>
#include <memory>

class CPxtDocument;
class CStatBjelkVxRec;
class CTegneInfo;
class QWidget;

// ---- what the forms ask of other parts ----

// The explanatory sketches the forms show in the help pane.
enum class BeamSketch {
    mainGeometry,       // CHovedGeomTegneInfo
    loadCase,           // CHovedLastTegneInfo
    columnRectangular,  // the column form, rectangular column
    columnCircular,     // the column form, circular column
    columnPlain,        // the column form, wall and general column
};
// The sketch maker, for a program that draws sketches of its own; without one (or when it gives
// none) a form shows the beam's sketch of the kind (the general column shows its text only).
using BeamSketchMaker = std::function<std::unique_ptr<CTegneInfo>(BeamSketch)>;
void SetBeamSketchMaker(BeamSketchMaker maker);
// The sketch of the kind: the maker's, else the beam's.
std::unique_ptr<CTegneInfo> MakeBeamSketch(BeamSketch kind);

// What the generate button runs instead of the combination-generation dialog (180), for tests
// and programs that generate otherwise; without it the dialog is run modally for the document.
using GenerateCombinationsHook = std::function<void(CPxtDocument&)>;
void SetGenerateCombinationsHook(GenerateCombinationsHook hook);
const GenerateCombinationsHook& GetGenerateCombinationsHook();

// Registers every input form and list form under its class name (once is enough).
void RegisterBeamInputViews();

// The beam run record of the view's document; null without one.
CStatBjelkVxRec* BeamRunOfView(const QWidget* view);
// Gives the edit of the id the focus with all its text selected and its start in view.
void FocusAndSelectAll(QWidget* form, int id);
