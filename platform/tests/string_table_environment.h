// A program's string table loaded before the tests run, so messages read as the user sees them.
// A test program registers it at namespace scope:
//   const auto* const kStrings = AddStringTableEnvironment(kBeamcalcStringTable);
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/strings.h"

class StringTableEnvironment : public ::testing::Environment {
public:
    // The table is read when the tests start: an embedded table of another file may not be set up
    // yet while static objects are made.
    explicit StringTableEnvironment(const std::string_view& table) : m_table(table) {}
    void SetUp() override { AddStringTable(m_table); }

private:
    const std::string_view& m_table;
};

inline ::testing::Environment* AddStringTableEnvironment(const std::string_view& table) {
    return ::testing::AddGlobalTestEnvironment(new StringTableEnvironment(table));
}
