/*
 * Turns the form pane of a document window into a map from place to shown text, then compares
 * those maps between windows. ReadBoundInputs fills the inputs, focus places and pane view of one
 * WindowInputs; the caller sets the document, form, item view and window name.
 * WindowsOfOneDocumentAgree needs all of these filled in, and reports the first difference it
 * finds.
 */
#include "tests/user_actions/WindowsOfOneDocument.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "tests/user_actions/DriverWidgets.h"

namespace user_actions {
namespace {

// What a field shows, or nothing for a widget that is no field bound to the document.
std::optional<std::string> BoundFieldText(const QWidget* widget) {
    auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(widget));
    // A control without a source is not tied to the document, so two windows may differ in it
    // without breaking the rule.
    if (control == nullptr || control->GetSource() == nullptr) return std::nullopt;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText().toStdString();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text().toStdString();
    if (auto* check = qobject_cast<const QCheckBox*>(widget))
        return check->isChecked() ? "checked" : "clear";
    return std::nullopt;
}

}  // namespace

void ReadBoundInputs(const QWidget* form, WindowInputs& window) {
    // With no form the window keeps the pane view and inputs it came with.
    if (form == nullptr) return;
    window.paneView = CVxViewClass::GetClassName(form);
    ShownInputs& shown = window.inputs;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || InItemView(w, form)) continue;
        const std::optional<std::string> text = BoundFieldText(w);
        if (!text) continue;
        const std::string where = "field " + w->objectName().toStdString();
        // The text is recorded even where the focus is; the comparison does the skipping, so that
        // one window's focus excludes the place in both.
        shown[where] = *text;
        if (HoldsTheFocus(w)) window.typing.push_back(where);
    }
    int place = 0;
    for (QTableView* table : form->findChildren<QTableView*>()) {
        auto* grid = dynamic_cast<CSpreadSheetView*>(table);
        if (grid == nullptr || !grid->isVisible()) continue;
        // Only visible spreadsheet grids are counted, so a hidden one does not shift the numbers
        // of those after it.
        ++place;
        // The closing blank matters, as this text is also used as a prefix: "grid 1 " covers "grid
        // 1 cell 2,3" but not "grid 10 cell 2,3".
        const std::string at = "grid " + std::to_string(place) + " ";
        if (HoldsTheFocus(grid)) window.typing.push_back(at);
        const QAbstractItemModel* model = grid->GetModel();
        // Read from the model, so cells scrolled out of sight count too. Row 0, column 2 of the
        // second grid is kept as "grid 2 cell 1,3".
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                shown[at + "cell " + std::to_string(r + 1) + "," + std::to_string(c + 1)] =
                    model->data(model->index(r, c), Qt::DisplayRole).toString().toStdString();
    }
}

std::optional<Violation> WindowsOfOneDocumentAgree(const std::vector<WindowInputs>& windows) {
    // Shown text is put in quotes, so a field that reads nothing as its text stays distinct from a
    // missing place, and an empty field gives "" rather than nothing.
    const auto shownIn = [](const WindowInputs& window, const std::string& where) {
        const auto found = window.inputs.find(where);
        return found != window.inputs.end() ? "\"" + found->second + "\"" : "nothing";
    };
    const auto showsItsItemsForm = [](const WindowInputs& window) {
        return window.paneView == window.itemView;
    };
    // Starting b after a takes each pair once; with fewer than two windows there is nothing to
    // compare.
    for (std::size_t a = 0; a < windows.size(); ++a)
        for (std::size_t b = a + 1; b < windows.size(); ++b) {
            const WindowInputs& one = windows[a];
            const WindowInputs& other = windows[b];
            // Two empty forms would compare equal, so windows without a form are ruled out first.
            if (one.document != other.document || one.form.empty() || one.form != other.form)
                continue;
            if (!showsItsItemsForm(one) || !showsItsItemsForm(other)) continue;
            // Merged for its places: on a shared place insert keeps the first window's text, and
            // both texts are looked up afresh below.
            ShownInputs both = one.inputs;
            both.insert(other.inputs.begin(), other.inputs.end());
            std::vector<std::string> typing = one.typing;
            typing.insert(typing.end(), other.typing.begin(), other.typing.end());
            const auto typedInto = [&](const std::string& where) {
                return std::any_of(typing.begin(), typing.end(),
                                   [&](const std::string& at) { return where.rfind(at, 0) == 0; });
            };
            for (const auto& [where, text] : both) {
                if (typedInto(where)) continue;
                const std::string inOne = shownIn(one, where);
                const std::string inOther = shownIn(other, where);
                if (inOne == inOther) continue;
                return Violation{Invariant::WindowsOfOneDocumentAgree,
                                 "form " + one.form + " of one document: " + where + " shows " +
                                     inOne + " in window " + one.window + " and " + inOther +
                                     " in window " + other.window,
                                 inOne == "nothing" || inOther == "nothing" ? "shown in one only"
                                                                            : "shown otherwise"};
            }
        }
    return std::nullopt;
}

}  // namespace user_actions
