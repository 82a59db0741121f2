// What a step that writes a file or a printout must give, checked over what the driver found
// after it: Save As leaves the document under the new name with its file there and the old file
// as it was; a print to PDF gives the file with pages holding the document's name; a step that
// names a command, a file or a window finds it (a kept script whose step names what is no longer
// there fails instead of passing in silence). Each answers the broken invariant or nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"
#include "tests/user_actions/PaperReadsAsDocument.h"

namespace user_actions {

// A file or a printout a step asked for, and what came of it (filled in by LookAtOutput after the
// step, so that whatever happened to the files after the command counts).
struct Output {
    enum class Kind { SaveAs, PrintToPdf };
    Kind kind = Kind::SaveAs;
    // The file asked for.
    std::string path;
    // The program refused with a message (a field it could not read, a print it could not make).
    bool refused = false;
    bool exists = false;
    // Save As: the document's file before, its bytes before and after the step (nothing for no
    // file), and the path the document carries afterwards.
    std::string oldPath;
    std::optional<std::string> oldBytesBefore;
    std::optional<std::string> oldBytesAfter;
    std::string documentPath;
    // Print to PDF: the pages and the text of the file (pdftotext), and what it must hold.
    int pages = 0;
    std::string text;
    std::vector<std::string> mustHold;
    // Print to PDF: the texts that name the document as its report settings ask (PrintedTitle.h),
    // read whatever the line breaks and spaces of the page.
    std::vector<std::string> titles;
    // Print to PDF: what the paper must agree with (the values printed, told while it was made).
    Paper paper;
};

std::optional<Violation> OutputAsAsked(const std::optional<Output>& output);
// `missing` says what the step named and the screen did not have; empty when it found it.
std::optional<Violation> StepFindsItsTarget(const std::string& missing);

// Fills in what came of the output as its files are now: whether the file asked for is there,
// the old file's bytes, and a PDF's text and pages.
void LookAtOutput(Output& output);
// A file's bytes; nothing for no file.
std::optional<std::string> OldFileBytes(const std::string& path);

// The text of a PDF file as pdftotext gives it, a form feed after each page; nothing when it
// cannot be read.
std::optional<std::string> PdfText(const std::string& path);

}  // namespace user_actions
