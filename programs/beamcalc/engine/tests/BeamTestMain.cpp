// Loads the program's string table before the tests run, so messages read as the user sees them.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/strings.h"

extern const std::string_view kBeamcalcStringTable;

namespace {

class BeamcalcStrings : public ::testing::Environment {
public:
    void SetUp() override { AddStringTable(kBeamcalcStringTable); }
};

[[maybe_unused]] ::testing::Environment* const kStrings =
    ::testing::AddGlobalTestEnvironment(new BeamcalcStrings);

}  // namespace
