// Windows-1252 on the boundary: every byte survives a round trip; what 1252 lacks becomes '?'.
#include "platform/text1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Text1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8To1252(Utf8From1252(all)), all);
}

TEST(Text1252, KnownCharacters) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Æ Ø Å æ ø å", "\xC6 \xD8 \xC5 \xE6 \xF8 \xE5"},
        {"€ – — ‘ ’ “ ” • …", "\x80 \x96 \x97 \x91 \x92 \x93 \x94 \x95 \x85"},
        {"Š š Ž ž Œ œ Ÿ ƒ ™", "\x8A \x9A \x8E \x9E \x8C \x9C \x9F \x83 \x99"},
        {"°²³µ", "\xB0\xB2\xB3\xB5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8To1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Utf8From1252(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Text1252, UnrepresentableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8To1252("π≤😀"), "???");
    EXPECT_EQ(Utf8To1252("a\xC3"), "a?");  // cut off in the middle
    EXPECT_EQ(Utf8To1252("a\x80"
                         "b"),
              "a?b");                            // stray continuation byte
    EXPECT_EQ(Utf8To1252("\xC0\xAF"), "?");      // overlong form of '/'
    EXPECT_EQ(Utf8To1252("\xED\xA0\x80"), "?");  // surrogate
}

TEST(Text1252, WideTextDecodes) {
    EXPECT_EQ(Utf8FromUtf16Le(std::string("A\0\xE5\0\xAC\x20", 6)), "Aå€");
    EXPECT_EQ(Utf8FromUtf16Le(std::string("\x3D\xD8\x00\xDE", 4)), "😀");
    EXPECT_EQ(Utf8FromUtf16Le(std::string("\x00\xD8", 2)), "\uFFFD");
}

}  // namespace

TEST(Text1252, TextsEqualButForTheCaseOfTheirLetters) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Egenlast G", "egenlast g", true},
        {"ÆØÅ snø", "æøå SNØ", true},
        {"Egenlast G", "Egenlast", false},
        {"Egenlast", "Egenlast G", false},
        {"a b", "ab", false},
        {"×", "÷", false},  // not letters
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << "|" << c.b;
}
