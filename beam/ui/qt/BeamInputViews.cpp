/*
 * Holds the two settings other parts of the program can replace, the sketch maker and the
 * combination hook, and registers the factories of the forms. Each setting lives in one static
 * object that its setter and its reader share, and an empty function in it means the built-in
 * behaviour. Two small helpers find the run record behind a view and put the focus in an edit.
 */
#include "beam/ui/qt/BeamInputViews.h"

#include <QLineEdit>

#include "beam/ui/BeamGroupViews.h"
#include "beam/ui/BetbjTegneInfo.h"
#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/qt/GenGeomListView.h"
#include "beam/ui/qt/GenGeomView.h"
#include "beam/ui/qt/GenMatKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/KombinasjonerKBListView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "beam/ui/qt/LasterKBListView.h"
#include "beam/ui/qt/SoylGeomListView.h"
#include "beam/ui/qt/SoylOpplVxView.h"
#include "framework/data/PxtDocument.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "statics/StatBjelkVxRec.h"

namespace {

// A static inside the function is made at the first call, so a maker can be set even while other
// static objects are still being built.
BeamSketchMaker& SketchMaker() {
    static BeamSketchMaker maker;
    return maker;
}

GenerateCombinationsHook& GenerateHook() {
    static GenerateCombinationsHook hook;
    return hook;
}

// The factory captures nothing and makes the view from the document alone, without passing a
// parent, so whoever calls it has to take the widget over.
template <class View>
void RegisterView(const char* name) {
    CVxViewClass::Register(name,
                           [](CPxtDocument* document) -> QWidget* { return new View(document); });
}

}  // namespace

void SetBeamSketchMaker(BeamSketchMaker maker) {
    // Setting an empty maker brings the beam's own sketches back.
    SketchMaker() = std::move(maker);
}

std::unique_ptr<CTegneInfo> MakeBeamSketch(BeamSketch kind) {
    // A maker that returns null for a kind falls through to the built-in sketch, so it may handle
    // just some of the kinds.
    std::unique_ptr<CTegneInfo> made = SketchMaker() ? SketchMaker()(kind) : nullptr;
    if (made != nullptr) return made;
    switch (kind) {
        case BeamSketch::mainGeometry:
            return std::make_unique<CHovedGeomTegneInfo>();
        case BeamSketch::loadCase:
            return std::make_unique<CHovedLastTegneInfo>();
        case BeamSketch::columnRectangular:
            return std::make_unique<CBetbjTegneInfoRSGeom>();
        case BeamSketch::columnCircular:
            return std::make_unique<CBetbjTegneInfoSSGeom>();
        // Leaves the switch for the plain CTegneInfo below, so the function does not return null
        // for this kind.
        case BeamSketch::columnPlain:
            break;
    }
    return std::make_unique<CTegneInfo>();
}

void SetGenerateCombinationsHook(GenerateCombinationsHook hook) {
    // An empty hook makes the combination list run its dialog again.
    GenerateHook() = std::move(hook);
}

const GenerateCombinationsHook& GetGenerateCombinationsHook() {
    return GenerateHook();
}

// The constants name the classes the factories are looked up by, so a new form needs a line here
// as well as its constant.
void RegisterBeamInputViews() {
    using namespace BeamViewClass;
    RegisterView<CGenMatKBAlfaView>(kMaterial);
    RegisterView<CGenGeomView>(kSection);
    RegisterView<CSoylOpplVxView>(kColumn);
    RegisterView<CKnuteOpplKBAlfaView>(kMainGeometry);
    RegisterView<CLastKBAlfaView>(kLoadCase);
    RegisterView<CKombKBAlfaView>(kCombination);
    RegisterView<CGenGeomListView>(kSectionList);
    RegisterView<CSoylGeomListView>(kColumnList);
    RegisterView<CLasterKBListView>(kLoadCaseList);
    RegisterView<CKombinasjonerKBListView>(kCombinationList);
    RegisterView<CKombResultKBListView>(kCombinationResults);
}

CStatBjelkVxRec* BeamRunOfView(const QWidget* view) {
    // A run record of another class also gives null, so callers must test the result.
    return DynamicDowncast<CStatBjelkVxRec>(GetRunRecordOfView(view));
}

void FocusAndSelectAll(QWidget* form, int id) {
    auto* edit = qobject_cast<QLineEdit*>(CVxWnd::FindChildById(form, id));
    // An id that is missing, or that belongs to something other than a line edit, leaves the focus
    // where it is.
    if (edit == nullptr) return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->setCursorPosition(0);
    // The selection comes last because moving the cursor would drop it.
    edit->selectAll();
}
