// The string table: the shared texts, a program's table over them, and malformed tables.
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/format.h"

namespace {

TEST(StringTable, SharedTextsAreThere) {
    EXPECT_EQ(LoadString(27372), "Filen er laget med en nyere programversjon enn den du benytter.");
    EXPECT_EQ(LoadString(27446), "Skrive data");
    EXPECT_EQ(LoadString(27400), "Ja");
    EXPECT_EQ(LoadString(27401), "Nei");
    EXPECT_EQ(LoadString(27012), "1043\nNorsk");
    EXPECT_EQ(LoadString(27179), "SHARE.EXE er ikke startet, eller en delt fil-region er låst.");
    EXPECT_EQ(LoadString(22303), "\\tretverrsnitt.tpr");
}

TEST(StringTable, MissingIdGivesTheEmptyText) {
    EXPECT_FALSE(HasString(4000000000u));
    EXPECT_EQ(LoadString(4000000000u), "");
}

TEST(StringTable, AddedTableOverridesAndEscapesAreRead) {
    AddStringTable(
        "# a program's own texts\n3999999990\tEn\\tto\\\\tre\\nfire\r\n\n3999999991\t  blanks stay "
        " \n");
    EXPECT_EQ(LoadString(3999999990u), "En\tto\\tre\nfire");
    EXPECT_EQ(LoadString(3999999991u), "  blanks stay  ");
    AddStringTable("3999999990\tny");
    EXPECT_EQ(LoadString(3999999990u), "ny");
}

TEST(StringTable, MalformedLineIsRefusedWhole) {
    EXPECT_THROW(AddStringTable("3999999980\tok\nno tab here\n"), std::invalid_argument);
    EXPECT_THROW(AddStringTable("12x\ttext\n"), std::invalid_argument);
    EXPECT_FALSE(HasString(3999999980u));
}

TEST(StringTable, MessageWithInsertion) {
    EXPECT_EQ(VxFormat(LoadString(27369), "Bjelke"),
              "Denne filen er generert av Bjelke. Vil du starte denne modulen?");
}

}  // namespace
