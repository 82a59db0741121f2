// The faults the check of a printout against its document must catch, planted in a program's own
// print road on its real window: the printout written in other number separators than the
// user's (as a report made without the user's settings would be), and a printout that leaves out
// the blocks its print options tick (made, for the print alone, with every tick taken off). Each
// first passes the same print unplanted, so that the catch is the fault's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/data/VxCountrySettings.h"
#include "tests/user_actions/OutputPlanted.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions::planted {

// What the planted print broke, printed; fails when it broke nothing or another invariant.
inline void ExpectThePaperCaught(const std::optional<Violation>& caught) {
    ASSERT_TRUE(caught.has_value()) << "not caught";
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, Invariant::PaperReadsAsDocument);
}

inline void ExpectAPrintoutInOtherSeparatorsCaught(CUserActionDriver& driver) {
    const UserStep print = Step(StepKind::PrintToPdf);
    EXPECT_EQ(Broken(driver, print), std::nullopt);
    CVxCountrySettings& settings = CountrySettings();
    const std::string decimal = settings.m_strDecimalSeparator;
    const std::string thousands = settings.m_strThousandsSeparator;
    const auto restore = [&] {
        settings.m_strDecimalSeparator = decimal;
        settings.m_strThousandsSeparator = thousands;
    };
    settings.m_strDecimalSeparator = decimal == "." ? "," : ".";
    settings.m_strThousandsSeparator.clear();
    const std::optional<Violation> caught = driver.TakePlanted(print, restore);
    restore();
    ExpectThePaperCaught(caught);
}

// `ticks`: the ticks of the document's print options, as its options record holds them; taken
// off behind the record's back (no undo, no notice), as a report blind to them would print.
inline void ExpectATickedBlockLeftOutCaught(CUserActionDriver& driver,
                                            std::span<std::int32_t> ticks) {
    ASSERT_FALSE(ticks.empty());
    const UserStep print = Step(StepKind::PrintToPdf);
    EXPECT_EQ(Broken(driver, print), std::nullopt);
    const std::vector<std::int32_t> held(ticks.begin(), ticks.end());
    const auto restore = [&] { std::copy(held.begin(), held.end(), ticks.begin()); };
    std::fill(ticks.begin(), ticks.end(), 0);
    const std::optional<Violation> caught = driver.TakePlanted(print, restore);
    restore();
    ExpectThePaperCaught(caught);
}

}  // namespace user_actions::planted
