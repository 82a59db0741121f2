// Locale-free printf formatting, "%1" insertion and number parsing.
#include "platform/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

struct Case {
    const char* format;
    CFormatArg arg;
    const char* expected;
};

TEST(VxFormatTest, OneArgumentConversions) {
    const Case cases[] = {
        {"%i", -5, "-5"},
        {"%d", 42, "42"},
        {"%li", 2147483647L, "2147483647"},
        {"%u", -1, "4294967295"},
        {"%u", 25, "25"},
        {"%5d|", 42, "   42|"},
        {"%-5d|", 42, "42   |"},
        {"%05d", -42, "-0042"},
        {"%+d", 7, "+7"},
        {"% d", 7, " 7"},
        {"%.3d", 7, "007"},
        {"%x", 255, "ff"},
        {"%X", 255, "FF"},
        {"%#x", 255, "0xff"},
        {"%o", 8, "10"},
        {"%c", 'A', "A"},
        {"%s", "tekst", "tekst"},
        {"%8s|", "ab", "      ab|"},
        {"%-8s|", "ab", "ab      |"},
        {"%.2s", "abcdef", "ab"},
        {"%f", 1.5, "1.500000"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "3"},  // halves away from zero
        {"%.0f", -2.5, "-3"},
        {"%.2f", 0.125, "0.13"},
        {"%.1f", 0.15, "0.2"},  // 0.15 as written, not as 0.1499999...
        {"%.2f", 2.675, "2.68"},
        {"%.1f", 9.96, "10.0"},
        {"%.2f", 0.004, "0.00"},
        {"%.2f", 0.005, "0.01"},
        {"%.3f", -0.0004, "-0.000"},
        {"%.1f", 0.0, "0.0"},
        {"%8.2f|", 3.14159, "    3.14|"},
        {"%-8.2f|", 3.14159, "3.14    |"},
        {"%08.2f", -3.14159, "-0003.14"},
        {"%+.1f", 2.0, "+2.0"},
        {"%.0f", 1e20, "100000000000000000000"},
        {"%.3f", 123456.789, "123456.789"},
        {"%#.0f", 3.0, "3."},
        {"%e", 12345.678, "1.234568e+04"},
        {"%.2E", 0.000123, "1.23E-04"},
        {"%.1e", 9.96, "1.0e+01"},
        {"%g", 0.0001, "0.0001"},
        {"%g", 0.00001, "1e-05"},
        {"%g", 123456.0, "123456"},
        {"%g", 1234567.0, "1.23457e+06"},
        {"%g", 100.0, "100"},
        {"%.3g", 2.5, "2.5"},
        {"%#.3g", 2.5, "2.50"},
        {"%g", 0.0, "0"},
        {"%f", std::numeric_limits<double>::infinity(), "inf"},
        {"%F", -std::numeric_limits<double>::infinity(), "-INF"},
        {"%f", 3.4028234663852886e38,  // 15 digits, then zeros
         "340282346638529000000000000000000000000.000000"},
        {"%%%d", 5, "%5"},
        {"%y", 5, "%y"},
        {"100%", 5, "100%"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPrintf(c.format, {c.arg}), c.expected) << c.format;
}

TEST(VxFormatTest, SeveralArgumentsStarsAndMissingOnes) {
    EXPECT_EQ(VxFormat("%u,%i,%i,%i", 25u, 1, 2, 9), "25,1,2,9");
    EXPECT_EQ(VxFormat("%u,%f,%f,%f", 1u, 0.5f, -1.25f, 100.0f), "1,0.500000,-1.250000,100.000000");
    EXPECT_EQ(VxFormat("%*.*f|", 7, 2, 1.005), "   1.01|");
    EXPECT_EQ(VxFormat("%-*d|", 4, 3), "3   |");
    EXPECT_EQ(VxFormat("%d %s %f"), "0  0.000000");
    EXPECT_EQ(VxFormat("Side %i av %i", 2, 10), "Side 2 av 10");
}

TEST(VxFormatTest, ProcessLocaleDoesNotChangeTheDecimalPoint) {
    const char* wanted[] = {"nb_NO.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* set = nullptr;
    for (const char* name : wanted)
        if ((set = std::setlocale(LC_ALL, name)) != nullptr) break;
    EXPECT_EQ(VxFormat("%.2f", 1234.5), "1234.50");
    double d = 0;
    EXPECT_TRUE(ParseDouble("1234.5", d));
    EXPECT_EQ(d, 1234.5);
    std::setlocale(LC_ALL, "C");
    if (set == nullptr) GTEST_SKIP() << "no comma-decimal locale installed; checked under C only";
}

TEST(FormatInsertTest, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(FormatInsert("Lagre endringer i %1?", {"bjelke.vxr"}),
              "Lagre endringer i bjelke.vxr?");
    EXPECT_EQ(FormatInsert("%2 før %1", {"a", "b"}), "b før a");
    EXPECT_EQ(FormatInsert("%1%1", {"x"}), "xx");
    EXPECT_EQ(FormatInsert("%3 mangler, 100% og %", {"a"}), " mangler, 100% og %");
}

TEST(ParseNumbers, WholeTextOnly) {
    long long n = 0;
    double d = 0;
    EXPECT_TRUE(ParseLong("-17", n));
    EXPECT_EQ(n, -17);
    EXPECT_TRUE(ParseLong("+3", n));
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(ParseLong("3x", n));
    EXPECT_FALSE(ParseLong("", n));
    EXPECT_TRUE(ParseDouble("-1.5e3", d));
    EXPECT_EQ(d, -1500.0);
    EXPECT_FALSE(ParseDouble("1,5", d));
    EXPECT_FALSE(ParseDouble(" 1", d));
}

}  // namespace
