#include "programs/jointcalc/ui/TTreTverrKapSnittView.h"

#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "ui_0128_TTreTverrKapSnittView.h"

namespace jointcalc {

CTTreTverrKapSnittView::CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent)
    : CTreProgLoadSetViewOf({{
                                 {1, 1236, 1238, 1239, 0},
                                 {2, 1240, 1242, 1243, 1},
                                 {3, 1260, 1262, 0, 2},
                             },
                             3,
                             true},
                            parent) {
    setObjectName("kraftView");
    // The controls are found by their ids; the form's names are not kept.
    Ui::TTreTverrKapSnittView().setupUi(GetForm());
    // The force sketch of the connection comes with the connection's sketches; the plain
    // sketch holds its place.
    SetUpForm(document, std::make_unique<CTreForbTegneInfoKraft>());
}

void RegisterTTreTverrKapSnittView() {
    CVxViewClass::Register(kViewForceSets, [](CPxtDocument* doc) -> QWidget* {
        return new CTTreTverrKapSnittView(doc);
    });
}

}  // namespace jointcalc
