// What a control shows after the user's entry, read back as the user reads it: a number in the
// user's own separators (a decimal comma under Norwegian settings, digit groups where the
// settings have them) is the number the document stores, the very float for a float; a list's
// item and a check box's state are the stored ones. A shown "0,00" for a stored 0.001 breaks it,
// though the document holds what was typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"

namespace user_actions {

// The user's number separators: the decimal one, and the one between digit groups (empty when
// the settings group none).
struct NumberSeparators {
    std::string decimal;
    std::string thousands;
};

// The number a shown text says in the user's separators: an optional sign, digits (in groups of
// three after the first where the settings group them), the decimal separator and decimals, an
// optional exponent, spaces around; nothing for any other text (another decimal separator too).
std::optional<double> ReadShownNumber(const std::string& text, const NumberSeparators& separators);

// Whether a number read from a shown text is the stored one: for a number a float holds (a float
// column's, widened to a double) the very same float, as the program reads the text back; for
// any other number within a relative 1e-6.
bool ReadsBackAsStored(double shown, double stored);

// Each entry's shown text against what the document stores for it; an entry refused with a
// message may still show what was typed, and is left to StoredAsGiven.
std::optional<Violation> ShownReadsAsStored(const Entry& entry, const NumberSeparators& separators,
                                            const Observation& before, const Observation& after);

// Every input the windows of the active document show (`shown`, the Input ones) reads back as
// what is stored, by the rules of an entry's: other fields too, and cells nobody typed into. A
// value the record derived itself (the Derived ones) shows its column's format, and reads as
// stored within the digits it shows. Exempt is only a text that may wait unread: a cell's text
// typed and not yet read (in its open editor, or refused and kept there for the next command or
// the leaving of the cell to read again), a field's holding the focus with a text typed and not
// yet read, and, after a step that showed a message (`refused`), the field or cell that holds
// the focus, where a refused text waits to be mended (every command reads it again).
std::optional<Violation> EverythingShownReadsAsStored(const std::vector<ShownValue>& shown,
                                                      const NumberSeparators& separators,
                                                      bool refused);

// Each result shown (the Result ones of `shown`) as a number in the user's separators other than
// the result held, within the digits it shows (a result shows its column's format), said in a
// line; and each shown as a number in other separators than the user's.
std::vector<std::string> ResultsShownOtherwise(const std::vector<ShownValue>& shown,
                                               const NumberSeparators& separators);
// Each result not calculated (the NotCalculated ones of `shown`) that shows a number, in any
// separators, said in a line.
std::vector<std::string> NumbersShownForResultsNotCalculated(const std::vector<ShownValue>& shown,
                                                             const NumberSeparators& separators);

}  // namespace user_actions
