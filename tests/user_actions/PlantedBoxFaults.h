// Faults of a program's refusals, questions and focus, planted in its own road on its real window,
// each first passing unplanted and then caught by the driver with the real message boxes answered
// on the screen: a refusal shown after the document was already changed, a question answered
// Cancel whose action still goes ahead, a field a click does not give the focus. Shared by the
// three programs' tests.
#pragma once

#include <string>

#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/UserActionDriver.h"
#include "tests/user_actions/UserStep.h"

namespace user_actions {

// A field of the program with limits: the step that shows its form, a text it refuses with a
// message and one it takes.
struct LimitedField {
    UserStep showForm;
    std::string name;
    std::string refused;
    std::string taken;
};

// The refusal passes unplanted; with a write into the document planted before its message box
// comes up, the refusal is caught as one that changed the document.
void ExpectRefusalAfterAChangeCaught(CUserActionDriver& driver, const LimitedField& field);
// The close of a changed document answered Cancel on its question passes unplanted; with the
// close going ahead all the same, it is caught.
void ExpectCancelThatStillActsCaught(CProgramUnderTest& program, CUserActionDriver& driver,
                                     const LimitedField& field);

// A refusal whose box, as it closes, brings up a second box (planted: the box's hiding shows
// another one at once, inside the answer's click) leaves no window unanswered: both are answered
// on the screen and the step ends.
void ExpectABoxAnAnswerBringsUpAnswered(CUserActionDriver& driver, const LimitedField& field);

// Typing into the field passes unplanted; with the field made to refuse the focus a click gives,
// the step is caught as a click that left the focus elsewhere.
void ExpectFieldWithoutClickFocusCaught(CUserActionDriver& driver, const LimitedField& field);

}  // namespace user_actions
