// What names the document on its printout, as the document's report settings ask for it (the
// run record's report flags and texts): the document heading in the page header, and on the
// front page the document heading and the document's path name, and the path name in the page
// footer. A printout whose text lacks one of them does not say which document it is of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace user_actions {

// The report settings that name the document on paper.
struct ReportTitle {
    std::int32_t flags = 0;
    std::string headerHeading;   // the document heading in the page header
    std::string frontHeading;    // the document heading on the front page
    std::string path;            // the document's path name; empty for a document without a file
    std::string pagePrefix;      // what stands before the page number
    std::int32_t firstPage = 1;  // the number of the first page
};

// The texts the printout must hold: each item the flags ask for and that is not empty.
std::vector<std::string> TitleTexts(const ReportTitle& report);

// The first page's number line as the flags ask for it (the prefix, then the number); empty when
// the pages carry no number.
std::string FirstPageLine(const ReportTitle& report);

}  // namespace user_actions
