// A print road that leaves out what names the document, planted in a program's own road on its
// real window: the document saved (so that it has a path name), printed to PDF as it is, then
// printed with the report settings' items that name it (the document heading in the header and
// on the front page, the path name on the front page and in the footer) turned off for the print
// alone, as a printout made without the document's settings would be.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "framework/data/KjoringRecord.h"
#include "framework/data/PxtDocument.h"
#include "tests/user_actions/PrintedTitle.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions::planted {

inline void ExpectAPrintoutWithoutTheDocumentsNameCaught(CUserActionDriver& driver) {
    UserStep save;
    save.kind = StepKind::SaveAs;
    UserStep print;
    print.kind = StepKind::PrintToPdf;
    const std::optional<Violation> saved = driver.Take(save);
    ASSERT_FALSE(saved.has_value()) << saved->what;
    CPxtDocument* document = driver.ActiveDocument();
    ASSERT_NE(document, nullptr);
    auto* run = dynamic_cast<CKjoringRecord*>(document->GetRunRecord());
    ASSERT_NE(run, nullptr);
    const std::int32_t flags = run->m_reportFlags;
    // The settings name the document on paper: by its path at the least.
    const std::vector<std::string> titles =
        TitleTexts({flags, run->m_header, run->m_front, document->GetPathName(), run->m_prefix,
                    run->m_firstPage});
    ASSERT_FALSE(titles.empty());
    EXPECT_NE(std::find(titles.begin(), titles.end(), document->GetPathName()), titles.end());
    const std::optional<Violation> printed = driver.TakePlanted(print, {});
    EXPECT_FALSE(printed.has_value()) << printed->what;

    // Bits 9, 14, 20 and 28 of the report flags: the heading on the
    // front page, the path on the front page, the heading in the header, the path in the footer.
    const std::int32_t naming = (1 << 9) | (1 << 14) | (1 << 20) | (1 << 28);
    run->m_reportFlags = flags & ~naming;
    const std::optional<Violation> caught =
        driver.TakePlanted(print, [&] { run->m_reportFlags = flags; });
    run->m_reportFlags = flags;
    ASSERT_TRUE(caught.has_value()) << "not caught";
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, Invariant::OutputAsAsked);
    EXPECT_EQ(caught->kind, "printout lacks the document's name");
}

}  // namespace user_actions::planted
