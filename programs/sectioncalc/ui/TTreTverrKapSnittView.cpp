/*
 * Describes the load set grid as a table of columns and leaves the binding and editing to the base
 * view, which is given the record info and the cast to this program's run as template arguments.
 */
#include "programs/sectioncalc/ui/TTreTverrKapSnittView.h"

#include "framework/ui/qt/shell/VxViewClass.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "ui_0128_TTreTverrKapSnittView.h"

namespace sectioncalc {

// In each row the third number is the second plus 2, and the fourth is the second plus 3 or else
// 0. The last number swaps two pairs: columns 2 and 3 have 2 and 1, columns 4 and 5 have 4 and 3.
// The Ui object is a temporary, but the widgets it makes are children of the form and outlive it.
CTTreTverrKapSnittView::CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent)
    : CTreProgLoadSetViewOf({{
                                 {1, 1236, 1238, 1239, 0},
                                 {2, 1240, 1242, 1243, 2},
                                 {3, 1244, 1246, 1247, 1},
                                 {4, 1248, 1250, 1251, 4},
                                 {5, 1252, 1254, 1255, 3},
                                 {6, 1256, 1258, 1259, 5},
                                 {7, 1260, 1262, 0, 6},
                                 {8, 1268, 1270, 0, 7},
                                 {9, 1272, 1274, 1275, 8},
                             },
                             7,
                             true},
                            parent) {
    setObjectName("lastView");
    // The controls are found by their ids; the form's names are not kept.
    Ui::TTreTverrKapSnittView().setupUi(GetForm());
    SetUpForm(document, std::make_unique<CTreTverrTegneinfoKraft>());
}

void RegisterTTreTverrKapSnittView() {
    CVxViewClass::Register("CTTreTverrKapSnittView", [](CPxtDocument* doc) -> QWidget* {
        return new CTTreTverrKapSnittView(doc);
    });
}

}  // namespace sectioncalc
