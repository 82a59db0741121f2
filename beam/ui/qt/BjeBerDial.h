// The calculation-settings dialogs of the continuous beam. CBjeBerDial holds the values of its
// controls back until OK commits them all at once; CStaBjeBerDial (template 220 "Beregninger")
// edits the two choices of the calculation-settings record (statics 1664, deflections 1668) and
// shows, beside each, a check mark drawn by the dialog when that kind of result is valid now
// (the document's statics and deflections valid).
#pragma once

#include <memory>

#include "beam/ui/qt/BjelkeDialog.h"
#include "statics/BeamFormInfos.h"

class CBjelkeDocument;

namespace Ui {
class StaBjeBerDial;
}

class CBjeBerDial : public CBjelkeDialog {
public:
    CBjeBerDial(int templateId, QWidget* parent);
};

class CStaBjeBerDial : public CBjeBerDial {
public:
    explicit CStaBjeBerDial(QWidget* parent = nullptr);
    ~CStaBjeBerDial() override;

    CStaBjeBerInfo& GetInfo() { return m_info; }
    // Shows the check mark of field 2158 (statics valid) and 2159 (deflections valid) as the
    // document's status flags say.
    void UpdateCheckMarks();
    // Whether the field shows the check mark.
    bool ShowsCheckMark(int fieldId) const;

    // The document's settings step: runs the dialog modally over the document; true on OK.
    static bool Ask(CBjelkeDocument& document);

    // Binds the boxes, then shows the check marks.
    bool OnInitDialog() override;

protected:
    void BindControls() override;

private:
    CStaBjeBerInfo m_info;
    std::unique_ptr<Ui::StaBjeBerDial> m_ui;
};

// The check mark of the calculation dialog and the print-contents tree, drawn by the program.
QPixmap DrawCheckMark(int size, bool checked, bool framed);
