/*
 * Ties the class names of the beam's result windows to functions that make them, so a window can
 * be made from its name and a document alone. RegisterBeamResultViews must have run before one of
 * these names is looked up.
 */
#include "beam/ui/qt/BeamResultViewClasses.h"

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/FeltKreftKBAlfaView.h"
#include "beam/ui/qt/ForskyFeltKBAlfaView.h"
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"
#include "beam/ui/qt/TKombKBSnittAlfaView.h"
#include "beam/ui/qt/TKombKBSnittGrafFrame.h"
#include "beam/ui/qt/TKombKBSnittGrafView.h"
#include "framework/ui/qt/shell/VxViewClass.h"

void RegisterBeamResultViews() {
    // Each function returns a new widget without handing it a parent, so the caller has to take it
    // over.
    CVxViewClass::Register(kSpanForceView, [](CPxtDocument* doc) -> QWidget* {
        return new CFeltKreftKBAlfaView(doc);
    });
    CVxViewClass::Register(kDisplacementView, [](CPxtDocument* doc) -> QWidget* {
        return new CForskyFeltKBAlfaView(doc);
    });
    CVxViewClass::Register(kSupportForceView, [](CPxtDocument* doc) -> QWidget* {
        return new COpplKKreftKBAlfaView(doc);
    });
    CVxViewClass::Register(kSectionForceView, [](CPxtDocument* doc) -> QWidget* {
        return new CTKombKBSnittAlfaView(doc);
    });
    // In the graphic pane the frame makes its view itself (CreateInPane).
    CVxViewClass::Register(kCurveFrame, [](CPxtDocument* doc) -> QWidget* {
        return new CTKombKBSnittGrafFrame(nullptr, doc);
    });
    // The curve view has a name of its own beside the frame's and can be made without the frame.
    CVxViewClass::Register(
        kCurveView, [](CPxtDocument* doc) -> QWidget* { return new CTKombKBSnittGrafView(doc); });
}
