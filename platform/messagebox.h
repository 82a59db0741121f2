// Message boxes: a text (usually from the string table) with OK, Yes/No or Yes/No/Cancel.
//
// The user interface installs a service that shows real boxes; tests install a
// CScriptedMessageBox that answers from a queue and records every call. Without any service the
// text goes to the error stream and the box answers with its first button.
#pragma once

#include <deque>
#include <string>
#include <vector>

enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_TYPEMASK = 0x0F,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON2 = 0x100,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class CMessageBoxService {
public:
    virtual ~CMessageBoxService() = default;
    // Shows the text with the buttons and icon of `type`; returns the button pressed.
    virtual int Show(const std::string& text, unsigned type) = 0;
};

// Installs a service (null: none); returns the one it replaces.
CMessageBoxService* SetMessageBoxService(CMessageBoxService* service);

int VxMessageBox(const std::string& text, unsigned type = MB_OK);
// Shows the string-table text of the id.
int VxMessageBoxId(unsigned textId, unsigned type = MB_OK);

// The first button of a box type: IDOK for OK and OK/Cancel, IDYES for the Yes kinds.
int FirstButton(unsigned type);

// A message box for tests: installs itself while it lives, answers from the queue (the first
// button when the queue is empty) and records each call.
class CScriptedMessageBox : public CMessageBoxService {
public:
    struct Call {
        std::string text;
        unsigned type;
        int answer;
    };

    CScriptedMessageBox();
    ~CScriptedMessageBox() override;
    CScriptedMessageBox(const CScriptedMessageBox&) = delete;
    CScriptedMessageBox& operator=(const CScriptedMessageBox&) = delete;

    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    // Drops the answers no message box took.
    void ForgetAnswers() { m_answers.clear(); }
    const std::vector<Call>& Calls() const { return m_calls; }
    int Show(const std::string& text, unsigned type) override;

private:
    std::deque<int> m_answers;
    std::vector<Call> m_calls;
    CMessageBoxService* m_previous;
};
