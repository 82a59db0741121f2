/*
 * Runs the property dialogs of the beam and load figures through one template that settles the
 * dialog's edit action. The copy into other selected records comes between OK and the end of the
 * action, so it belongs to the same undo step. The figure-level functions take the focus object's
 * record and pass the rest of the selection along as the others.
 */
#include "beam/ui/qt/BeamFigureProperties.h"

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/qt/EnkLastKBProp.h"
#include "beam/ui/qt/KnuteOpplKBProp.h"
#include "beam/ui/qt/StavVxProp.h"
#include "framework/data/PxtDocument.h"
#include "framework/output/VxDrawObject.h"
#include "platform/messagebox.h"

namespace {
constexpr unsigned kEndTypeOnlyAtEnds = 5171;
}  // namespace

namespace {
// Runs the dialog; after an OK of several-objects mode copies into the others and closes the
// action. True when the document changed.
template <class Copy>
bool RunPropertyDialog(CBeamPropDialog& dialog, CPxtDocument* document, Copy copy) {
    dialog.SetDocument(document);
    const int answer = dialog.DoModal();
    CPropertyEditAction& action = dialog.GetAction();
    // Any answer but IDOK cancels the action, so nothing is copied.
    if (answer != IDOK) {
        action.Cancel();
        return false;
    }
    // An action already closed by the dialog skips both the copy and End. An open one must be
    // ended here, after the copy.
    if (action.IsOpen()) {
        copy(dialog.GetRecord());
        action.End();
    }
    // Asked last, after the copy and End, and not right after the dialog.
    return action.Changed();
}
}  // namespace

bool EditSpanProperties(CPxtDocument* document, CVxRecord* member, QWidget* parent) {
    if (member == nullptr) return false;
    CStavVxProp dialog(member, parent);
    // A span has no several-objects mode, so the copy step is empty.
    return RunPropertyDialog(dialog, document, [](CVxRecord*) {});
}

bool EditSupportProperties(CPxtDocument* document, CVxRecord* node,
                           const std::vector<CVxRecord*>& others, QWidget* parent) {
    if (node == nullptr) return false;
    CKnuteOpplKBProp dialog(node, !others.empty(), parent);
    return RunPropertyDialog(dialog, document, [&](CVxRecord* edited) {
        // One message box appears for a positive result, however large it is, and it shows while
        // the action is still open, because the copy runs before End.
        if (CopySupportType(edited, others, nullptr) > 0)
            VxMessageBoxId(kEndTypeOnlyAtEnds, MB_OK | MB_ICONSTOP);
    });
}

bool EditLoadProperties(CPxtDocument* document, CVxRecord* load,
                        const std::vector<CVxRecord*>& others, QWidget* parent) {
    if (load == nullptr) return false;
    CEnkLastKBProp dialog(load, !others.empty(), parent);
    return RunPropertyDialog(dialog, document,
                             [&](CVxRecord* edited) { CopyLoadValues(edited, others, nullptr); });
}

namespace {
// The records of the figure's selection other than the focus object's.
std::vector<CVxRecord*> OtherSelected(const CVxFigure& figure, CVxRecord* focus) {
    // Keeps the selection's order: with A, B and C selected and the focus on B, the result is A
    // and C. Objects that are null or have no record are left out.
    std::vector<CVxRecord*> others;
    for (CVxDrawObject* object : figure.GetSelection()) {
        CVxRecord* record = object != nullptr ? object->GetRecord() : nullptr;
        if (record != nullptr && record != focus) others.push_back(record);
    }
    return others;
}
}  // namespace

bool ShowBeamFigureProperties(CBeamFigure& figure, QWidget* parent) {
    CVxDrawObject* focus = figure.GetFocusObject();
    // The beam figure must also allow its properties to be shown; the load figure below is asked
    // only whether it can be edited.
    if (focus == nullptr || !figure.CanEdit() || !figure.CanShowProperties()) return false;
    CVxRecord* record = focus->GetRecord();
    // The class of the focus object picks the dialog, and another kind of object gives false. A
    // null record is turned away by the edit functions.
    if (focus->IsKindOf(RUNTIME_CLASS(CBeamDrawObject)))
        return EditSpanProperties(figure.GetDocument(), record, parent);
    if (focus->IsKindOf(RUNTIME_CLASS(CSupportDrawObject)))
        return EditSupportProperties(figure.GetDocument(), record, OtherSelected(figure, record),
                                     parent);
    return false;
}

bool ShowLoadFigureProperties(CLoadFigure& figure, QWidget* parent) {
    CVxDrawObject* focus = figure.GetFocusObject();
    if (focus == nullptr || !figure.CanEdit()) return false;
    CVxRecord* record = focus->GetRecord();
    return EditLoadProperties(figure.GetDocument(), record, OtherSelected(figure, record), parent);
}
