// What a printout says against the document it was printed from: each value a group or a table
// printed reads back, in the user's separators, as the number its record holds (a value the user
// gave as that very number, a result or a derived value within the decimals printed), a result
// the document does not hold as calculated is printed as no number, and each number printed
// stands in the PDF's text; under settings whose decimal separator is not a point, no number on
// the paper is written with a decimal point, but for the texts that stand where a point may
// (the document's own texts, its path, the dates and times, the program's own texts); and the
// heading of each block the print options tick is on the paper.
//
// A result held is compared with a fresh calculation by ResultsAreFresh; this check ties the
// paper to the results held.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/ShownReadsAsStored.h"

class CPxtDocument;
class CVxDataCell;

namespace user_actions {

// One value as a group or a table printed it, taken when it was printed.
struct PrintedValue {
    // The record's class, column and row.
    std::string where;
    std::string text;
    // The number its record held, as the column shows it (negated where it shows the negative),
    // for a number column printed as itself; nothing for a text, a list's item or a link.
    std::optional<double> stored;
    // A number the user gave, shown so that it reads back as the very number; a result, a
    // utilisation and a value the record derived show their column's format instead.
    bool given = false;
    // A result the document does not hold as calculated.
    bool notCalculated = false;
};

// The value a printout's observer was told of (CVxPrintFile::SetCellObserver).
PrintedValue PrintedValueOf(const CVxDataCell& cell, unsigned valueList, const std::string& text);

// What the paper of one print must agree with.
struct Paper {
    std::vector<PrintedValue> values;
    // The texts the ticked blocks put on the paper: their headings, and "Ikke beregnet" under a
    // block of results not calculated.
    std::vector<std::string> blockTexts;
    // The texts that may hold a point where they stand.
    std::vector<std::string> textsWithPoints;
};

// The document's own texts (every text column of its record tree, its path), the dates and times
// a printout made now writes, the firm's lines, and the program's own texts that hold a dotted
// number (its version, a clause of the standard in a label): the texts of a printout of it in
// which a point is no decimal separator.
std::vector<std::string> TextsWithPoints(CPxtDocument& document);

// `pdfText` is the PDF's text (pdftotext); nothing when the paper agrees with the document.
std::optional<Violation> PaperReadsAsDocument(const std::string& pdfText, const Paper& paper,
                                              const NumberSeparators& separators);

}  // namespace user_actions
