// The data-aware edit over a line edit of a template: takes the typed keys its edit data allows
// (a number field every character), reads its text whole and stores it in one undo action when
// it loses the focus, Return is pressed or its host commits (a text refused shows the stored
// value again), gives the typing up on Escape, pastes only the first cell of the clipboard's
// text, and shows read-only values on the application's read-only colour (over-utilised values
// on the mark colour).
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "framework/ui/VxEditData.h"
#include "framework/ui/qt/controls/VxDataControl.h"

class QFontMetrics;
class QLineEdit;

class CVxEdit : public CVxDataControl {
public:
    // Attaches to the line edit with the id under `parent`.
    CVxEdit(QWidget* parent, int id, int editType = VXEDIT_TEXT, int mask = 7);

    QLineEdit* GetLineEdit() const;
    CVxEditData& GetEditData() { return m_data; }
    virtual int GetHelpId() const { return GetDlgCtrlID(); }
    bool IsReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool IsChanged() const { return (m_flags & textChanged) != 0; }
    // The text was changed by the user (or a spin step): it is committed on leaving.
    void MarkChanged();

    // Validates with the host and stores: 0 when stored or nothing to do, else the host's answer.
    virtual LRESULT Commit();
    // Reads a changed text before a command works on the document, as leaving the field reads
    // it: true when stored (or nothing was changed); false after its message, the text kept as
    // typed, still to be read, with the focus in the field, and nothing stored.
    bool ReadTypedText();
    // Writes the text to the bound cell in one undo action; false when unbound or nothing written.
    virtual bool Store();
    virtual void PassFocusToParent();
    // Reads the text as the field is left (CVxEditData::ReadText): 0 valid (the text is
    // rewritten formatted when `rewrite` or unbound), 1 refused after its message. A text that
    // is no number, or a number the limits refused in a bound edit, leaves the edit showing the
    // stored value again, unchanged; a number the limits refused in an unbound edit stays, with
    // the focus given back to it.
    int Validate(bool rewrite);
    // The text as a number for a step of a spin box: false after the conversion message, the
    // edit showing the stored value again.
    bool ReadNumber(double& value);

    // The text as a number; false after the conversion or limit message (a text that is no
    // number gives way to the stored value, as on leaving).
    bool GetIntValue(int& value);
    bool GetLongValue(std::int32_t& value);
    bool GetFloatValue(float& value);
    bool GetDoubleValue(double& value);
    // Shows the number formatted by the edit data.
    void SetIntText(int value);
    void SetFloatText(float value);

    // Replaces the selection by the first cell of the clipboard's text; the old text comes back
    // when the result is invalid.
    void Paste();
    // The change-limits dialog for the bound cell (the "cannot change" message for others).
    void ChangeLimits();
    // The text of the label the form shows for the field (its buddy, the label of its row in a
    // form or grid layout), without mnemonic and colon; empty without one.
    QString LabelText() const;

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;

protected:
    // Attaches to a line edit that is part of another control.
    CVxEdit(QLineEdit* line, int editType, int mask);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnFocusIn();
    void OnFocusOut();
    // True when the key was consumed.
    bool OnKeyPress(class QKeyEvent* key);
    // A key that would change the text of a read-only field: answered once while the field has
    // the focus with which field is locked and why (the host's words, else the label's).
    void TellLocked();
    // The bound cell's display text, and its colours.
    void ShowValue();
    void UpdateColours();
    // Keeps the field at least as wide as the text it shows (its value, or its placeholder).
    static void FitWidthToText(QLineEdit& line);
    // The pixels a line edit keeps beside its text: frame, padding, margins.
    static int TextFrameWidth(const QLineEdit& line);
    // The least width at which the font shows the text whole (not elided).
    static int WholeTextWidth(const QFontMetrics& metrics, const QString& text);
    CVxRecord* GetCellRecord(int& column) const;
    // The text as a value within the limits; false after the conversion or limits message.
    bool ParseChecked(double& value);
    CVxEditData::TextVerdict ReadText(double& value);
    // Validate, or with `refuse` false only the check and its message (a paste puts the text
    // back itself).
    int CheckText(bool rewrite, bool refuse);
    // After a refusal: the bound cell's value, or unbound the text the edit had when the user
    // began typing; nothing pending.
    void ShowStoredText();

    CVxEditData m_data;

private:
    void WatchUserEdits();

    bool m_bPartOfControl = false;  // the edit of a combo box or spin box: Return is theirs
    bool m_bCommitting = false;     // a focus-out commit may show a box whose loop moves the focus
    bool m_bRefocusing = false;
    bool m_bToldLocked = false;  // a key typed into the locked field was answered
    QString m_textAtFocus;       // the text when the user came to the field
};
