#include "tests/user_actions/PrintedTitle.h"

namespace user_actions {
namespace {

// The report flags' bits that name the document, and those that make a front page.
constexpr std::int32_t kFrontHeading = 1 << 9;
constexpr std::int32_t kFrontPath = 1 << 14;
constexpr std::int32_t kHeaderHeading = 1 << 20;
constexpr std::int32_t kFooterPath = 1 << 28;
constexpr std::int32_t kPageNumber = 1 << 16;
// Firm, address, project heading, date, time, signature, program, path: the document heading
// alone makes no front page.
constexpr std::int32_t kFrontPageItems =
    (1 << 6) | (1 << 7) | (1 << 8) | (1 << 10) | (1 << 11) | (1 << 12) | (1 << 13) | kFrontPath;

}  // namespace

std::vector<std::string> TitleTexts(const ReportTitle& report) {
    std::vector<std::string> texts;
    const auto add = [&](bool asked, const std::string& text) {
        if (asked && !text.empty()) texts.push_back(text);
    };
    const bool frontPage = (report.flags & kFrontPageItems) != 0;
    add((report.flags & kHeaderHeading) != 0, report.headerHeading);
    add(frontPage && (report.flags & kFrontHeading) != 0, report.frontHeading);
    add((frontPage && (report.flags & kFrontPath) != 0) || (report.flags & kFooterPath) != 0,
        report.path);
    return texts;
}

std::string FirstPageLine(const ReportTitle& report) {
    if ((report.flags & kPageNumber) == 0) return {};
    return report.pagePrefix + std::to_string(report.firstPage);
}

}  // namespace user_actions
