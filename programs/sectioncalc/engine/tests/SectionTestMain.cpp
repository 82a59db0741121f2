// Loads the program's string table before the tests run, so messages read as the user sees them.
#include <string_view>

#include "platform/tests/string_table_environment.h"

extern const std::string_view kSectioncalcStringTable;

namespace {

[[maybe_unused]] const ::testing::Environment* const kStrings =
    AddStringTableEnvironment(kSectioncalcStringTable);

}  // namespace
