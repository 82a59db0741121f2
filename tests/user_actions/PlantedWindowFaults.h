// A view that does not follow its document, planted in a program's own window: the form `form`
// shown in two windows on one document, a number typed into a field of the second window's form,
// and the same field of the first window left showing what it showed before (as a field the
// record's notice of the change did not reach). The same edit is taken first without the fault,
// and keeps every invariant.
#pragma once

#include <string>

#include "tests/user_actions/RoundTripFaults.h"

namespace user_actions {

PlantedTrial ViewThatMissesItsDocument(CUserActionDriver& driver, const std::string& form);
// The trial above on the program's window, with the verdicts of a planted-fault test: the edit
// keeps every invariant without the fault and is caught by the two-windows check with it.
void ExpectAViewThatMissesItsDocumentCaught(CProgramUnderTest& program, const std::string& form);

}  // namespace user_actions
