// Faults of results held as valid and of a timber material's derived inputs, planted in a
// program's own road on its real window, each after the same step passed unplanted: an input
// typed whose invalidation of the results is missing, and a strength class or material kind
// chosen whose values stay as they were. Shared by the three programs' tests; a program gives its
// calculated file, its forms and fields, and where its document keeps the material.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/UserStep.h"

class CPxtDocument;
class CVxRecord;

namespace user_actions {

class CProgramUnderTest;
class CUserActionDriver;

// The invariant the step breaks with `plant` run between the step and the driver's look (what it
// said printed), or nothing.
std::optional<Invariant> BrokenBy(CUserActionDriver& driver, const UserStep& step,
                                  const std::function<void()>& plant = {});

// The file opened through File Open, the program's file dialog answered with it; fails the test
// when no document comes up.
void OpenThroughTheDialog(CProgramUnderTest& program, CUserActionDriver& driver,
                          const std::string& path);

// An input of a calculated document that its results depend on: the command that shows its form,
// its field, and two values (typed as a user types them) other than the file's and each other.
struct ResultInput {
    unsigned form = 0;
    std::string field = {};
    std::string first = {};
    std::string second = {};
};

// The calculated file at `path` opened: its results are a fresh calculation's; `first` typed
// makes them not valid and Calculate valid again; `second` typed with the results' status put
// back behind the step (the invalidation missing) is caught as a result not fresh.
void ExpectAResultLeftValidAfterItsInputChangedCaught(CProgramUnderTest& program,
                                                      const std::string& path,
                                                      const ResultInput& input);

// The calculated file at `path` opened and its forms shown in turn up to the first that shows a
// result in a field: the same form shown again with the field's text another number (its format
// rounding the result to a whole number and one more) is caught as a result view not fresh.
void ExpectAResultFieldShowingAnotherNumberCaught(CProgramUnderTest& program,
                                                  const std::string& path);

// The same for a grid: the calculated file's forms shown in turn up to the first whose grid shows
// a result in a cell, which is made to show another number (a model write of the grid's own, the
// result held untouched) as the same form is shown again: caught as a result view not fresh.
void ExpectAResultCellShowingAnotherNumberCaught(CProgramUnderTest& program,
                                                 const std::string& path);

// A timber material's form: the command that shows it, its strength-class and material-kind
// lists, and the document's material record as the program keeps it (nothing when none).
struct MaterialForm {
    unsigned form = 0;
    std::string strengthClass = {};
    std::string kind = {};
    std::function<CVxRecord*(CPxtDocument&)> material = {};
    std::string serviceClass = {};
};

// C30 chosen gives EN 338's values; C18 chosen with C30's values written back, and solid timber
// chosen back from glulam with glulam's gamma_M left, are each caught as derived inputs that do not
// follow their sources.
void ExpectValuesLeftAfterAClassOrKindChangeCaught(CProgramUnderTest& program,
                                                   const MaterialForm& at);

// A service class chosen on the material form moves the statics E with it; chosen again with the
// E of the service class before written back, the E left behind is caught as a derived input
// that does not follow its sources.
void ExpectAStaticsELeftAtTheEarlierServiceClassCaught(CProgramUnderTest& program,
                                                       const MaterialForm& at);

}  // namespace user_actions
