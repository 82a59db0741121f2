// Whether the results a document holds as valid are what its inputs give: the document's content
// opened in a second document of the program that no window shows, calculated there afresh, and
// every result column the first one holds as valid compared with the fresh one, number by number.
// A result column is one with a status mask (it is shown only while the document holds its kinds
// of result as valid); the inputs are the rest.
#pragma once

#include <string>
#include <vector>

class CPxtDocument;
class CVxRecord;

namespace user_actions {

// Whether a held result is the fresh one: equal, or within a relative 1e-6 of the larger (what a
// float keeps of a sum taken in another order), or both below 1e-9 (rounding noise around 0).
bool SameResult(double held, double fresh);

// Each result column of `held`'s tree that its document holds as valid and that differs from the
// same place in `fresh`'s tree, said in a line (where, the held and the fresh number); a list of
// another length in the fresh tree is said once, and its records are compared as far as both go.
std::vector<std::string> ResultsThatDiffer(CVxRecord& held, CVxRecord& fresh);

// Each result `held` holds as valid that a fresh calculation of its inputs does not give, said in a
// line; empty when all are fresh or none is valid. `fresh` is a new document of the program's
// class (shown nowhere); the content of `held` is saved as a copy at `copyPath` and opened in it,
// its result bits are cleared, and the program's calculation is run on it (not the command, whose
// progress window, status text and focus are the main window's) with every message box answered
// with its first button, unseen (what the copy tells is not the user's step's).
std::vector<std::string> StaleResults(CPxtDocument& held, CPxtDocument& fresh,
                                      const std::string& copyPath);

}  // namespace user_actions
