// Loads the beam program's string table (beamcalc's) before the tests run, so messages read as
// the user sees them.
#include <string_view>

#include "platform/tests/string_table_environment.h"

extern const std::string_view kBeamcalcStringTable;

namespace {

[[maybe_unused]] const ::testing::Environment* const kStrings =
    AddStringTableEnvironment(kBeamcalcStringTable);

}  // namespace
