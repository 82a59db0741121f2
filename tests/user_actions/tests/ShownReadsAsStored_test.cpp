// What a control shows read back in the user's separators against what the document stores.
#include "tests/user_actions/ShownReadsAsStored.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

const NumberSeparators kNorwegian{",", "\u00a0"};
// The roles are swapped against the Norwegian ones: the comma only groups here. "1,000.5" reads as
// 1000.5, but "3,5" gives no number, since a single digit follows its grouping mark.
const NumberSeparators kCSeparators{".", ","};
const NumberSeparators kNoSeparators{"", ""};

TEST(ReadShownNumber, ReadsTheUsersSeparatorsOnly) {
    const struct {
        const char* text;
        const NumberSeparators& separators;
        // Empty when the text must not be read as a number, which is a different outcome from
        // reading zero.
        std::optional<double> number;
    } cases[] = {
        {"0,25", kNorwegian, 0.25},
        {"0.25", kNorwegian, {}},
        {",5", kNorwegian, 0.5},
        {"-3", kNorwegian, -3.0},
        {" 7 ", kNorwegian, 7.0},
        {"1\u00a0000,5", kNorwegian, 1000.5},
        {"12\u00a0345\u00a0678", kNorwegian, 12345678.0},
        {"1\u00a000,5", kNorwegian, {}},
        {"1 000,5", kNorwegian, {}},
        {"2,5e-3", kNorwegian, 0.0025},
        {"1e", kNorwegian, {}},
        {"3,5 mm", kNorwegian, {}},
        {"", kNorwegian, {}},
        {"-", kNorwegian, {}},
        {",", kNorwegian, {}},
        {"Ikke beregnet", kNorwegian, {}},
        {"3.5", kCSeparators, 3.5},
        {"1,000.5", kCSeparators, 1000.5},
        {"3,5", kCSeparators, {}},
        {"3", kNoSeparators, 3.0},
        {"3.5", kNoSeparators, {}},
    };
    // The optionals are compared without tolerance: "2,5e-3" must give the very double that the
    // literal 0.0025 gives.
    for (const auto& c : cases)
        EXPECT_EQ(ReadShownNumber(c.text, c.separators), c.number) << "\"" << c.text << "\"";
}

// The check takes two of these, the state before the entry and the state after it. Only the
// message count is set, since a rise in it is how a refused entry is recognised.
Observation Messages(std::size_t shown) {
    Observation seen;
    seen.messages = shown;
    return seen;
}

// The stored text stays "0,001" whatever number is passed, so the cases built from this turn on
// the shown text and the stored number. The members are, in order, the place, the text entered,
// the stored text, the stored number and the shown text.
Entry::Value Shown(const char* shown, double stored) {
    Entry::Value value{"cell 1,1", "0,001", std::string("0,001"), stored, std::string(shown)};
    return value;
}

// The stored number need not equal the shown one bit for bit: 0.1f widened to a double is about
// 0.1000000015, and "0,1" still holds for it. "3,6" for 3.57 is off by 0.03 and fails, and "0.001"
// fails because its point is not the user's decimal separator.
TEST(ShownReadsAsStored, ANumberShownReadsBackAsTheStoredOneWithinAFloat) {
    const struct {
        const char* shown;
        double stored;
        // True when no violation is expected. The check returns a violation or nothing, so the
        // expectation below negates this.
        bool holds;
    } cases[] = {
        {"0,001", 0.001, true},
        // What a float keeps of 0.1, shown as typed.
        {"0,1", static_cast<double>(0.1f), true},
        {"1234567", static_cast<double>(1234567.0f), true},
        {"1\u00a0234\u00a0567", 1234567.0, true},
        {"-0", 0.0, true},
        {"0,00", 0.001, false},
        {"3,6", 3.57, false},
        {"0.001", 0.001, false},
        {"", 0.0, false},
        {"****", 2.0, false},
    };
    for (const auto& c : cases) {
        const Entry entry{{Shown(c.shown, c.stored)}};
        // Equal message counts before and after mean that no message refused the entry, so the
        // values are judged and not skipped.
        EXPECT_EQ(ShownReadsAsStored(entry, kNorwegian, Messages(0), Messages(0)).has_value(),
                  !c.holds)
            << "\"" << c.shown << "\" for " << c.stored;
    }
}

// A float's number is exact: the shown text read back gives the very float stored. -10000.101
// is held as the float -10000.1005859375 (floats are 2^-10 apart there); "-10000,1" reads back as
// the float -10000.099609375, within 1e-6 of it but another number.
TEST(ShownReadsAsStored, AFloatShownReadsBackAsTheVeryFloat) {
    const struct {
        const char* shown;
        float stored;
        bool holds;
    } cases[] = {
        {"-10000,101", -10000.101f, true},
        {"-10000,1005859375", -10000.101f, true},
        {"-10000,1", -10000.101f, false},
        {"-1,0000101e+04", -10000.101f, true},
        {"-1,00001e+04", -10000.101f, false},
        // 1/3 as a float is 0.3333333432674408; 0.3333333 is the float 0.3333333134651184.
        {"0,33333334", 1.0f / 3.0f, true},
        {"0,3333333", 1.0f / 3.0f, false},
        {"0,1", 0.1f, true},
        {"16\u00a0777\u00a0216", 16777216.0f, true},
        {"16\u00a0777\u00a0218", 16777216.0f, false},
        {"3,40282347e+38", 3.40282347e38f, true},
        {"3,402823e+38", 3.40282347e38f, false},
        {"0", -0.0f, true},
    };
    for (const auto& c : cases) {
        // Widening a float to a double is exact, so the stored number is still one that a float
        // can hold. That property is what calls for the exact comparison in place of the relative
        // tolerance.
        const Entry entry{{Shown(c.shown, static_cast<double>(c.stored))}};
        EXPECT_EQ(ShownReadsAsStored(entry, kNorwegian, Messages(0), Messages(0)).has_value(),
                  !c.holds)
            << "\"" << c.shown << "\" for " << c.stored;
    }
}

// The first argument is the number read from the screen and the second the number stored. The
// stored one decides the rule: exact when a float holds it, otherwise a relative tolerance.
TEST(ReadsBackAsStored, ExactForAFloatWithinAMillionthForADouble) {
    // The double -10000.101 is not itself the stored value, but rounded to a float it becomes
    // -10000.1005859375, which is.
    EXPECT_TRUE(ReadsBackAsStored(-10000.101, static_cast<double>(-10000.101f)));
    EXPECT_FALSE(ReadsBackAsStored(-10000.1, static_cast<double>(-10000.101f)));
    // A double no float holds: within a relative 1e-6, as before.
    EXPECT_TRUE(ReadsBackAsStored(0.001, 0.001));
    // The sum is 0.30000000000000004, one rounding step away from the stored double, and must
    // pass.
    EXPECT_TRUE(ReadsBackAsStored(0.1 + 0.2, 0.3));
    // The limit scales with the value: for 0.3 it allows about 3e-7, so an offset of 1e-6, some
    // 3.3e-6 of the value, is too much.
    EXPECT_FALSE(ReadsBackAsStored(0.3 + 1e-6, 0.3));
}

TEST(ShownReadsAsStored, NamesWhatIsShownAndWhatIsStored) {
    // The middle value holds and must not appear in the text. The other two fail for different
    // reasons: "0,00" is a number but the wrong one, while "0.5" is no number under these
    // separators although its digits match.
    const Entry entry{{Shown("0,00", 0.001), Shown("2,5", 2.5), Shown("0.5", 0.5)}};
    const std::optional<Violation> v =
        ShownReadsAsStored(entry, kNorwegian, Messages(0), Messages(0));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->invariant, Invariant::ShownReadsAsStored);
    // One violation covers the whole entry, with a line for each failing value in the entry's
    // order. The stored number is written with a point whatever the user's separators are.
    EXPECT_EQ(v->what,
              "what is shown does not read back as what is stored:\n"
              "  cell 1,1: shows \"0,00\", the document 0.001\n"
              "  cell 1,1: shows \"0.5\", no number in the user's settings, the document 0.5");
}

TEST(ShownReadsAsStored, AnEntryRefusedWithAMessageIsLeftToStoredAsGiven) {
    const Entry entry{{Shown("0,00", 0.001)}};
    // The count rises from 2 to 3, so the entry brought up a message and is not judged here. In
    // the next call 3 messages stood there already, and the same entry is a violation.
    EXPECT_FALSE(ShownReadsAsStored(entry, kNorwegian, Messages(2), Messages(3)));
    EXPECT_TRUE(ShownReadsAsStored(entry, kNorwegian, Messages(3), Messages(3)));
}

TEST(ShownReadsAsStored, AListItemOrACheckBoxShowsTheStoredText) {
    // No number is stored, so only the texts could be compared. They differ, yet nothing is
    // reported until showsStoredText is set.
    Entry::Value pick{"list strengthClassCombo", "C24", std::string("C30"), std::nullopt,
                      std::string("C24")};
    // A text compared only where the control must show the stored text itself.
    EXPECT_FALSE(ShownReadsAsStored(Entry{{pick}}, kNorwegian, Messages(0), Messages(0)));
    pick.showsStoredText = true;
    const std::optional<Violation> v =
        ShownReadsAsStored(Entry{{pick}}, kNorwegian, Messages(0), Messages(0));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->what,
              "what is shown does not read back as what is stored:\n"
              "  list strengthClassCombo: shows \"C24\", the document \"C30\"");
    pick.stored = "C24";
    EXPECT_FALSE(ShownReadsAsStored(Entry{{pick}}, kNorwegian, Messages(0), Messages(0)));
    // The last member is showsStoredText, so a box shown as "clear" while "checked" is stored is a
    // violation.
    Entry::Value box{"check box shearCheck", "checked", std::string("checked"), std::nullopt,
                     std::string("clear"),   true};
    EXPECT_TRUE(ShownReadsAsStored(Entry{{box}}, kNorwegian, Messages(0), Messages(0)));
}

// The stored text is set equal to the shown one, so a difference can come only from the number. A
// test about texts must overwrite value.stored afterwards.
ShownValue Value(ShownValue::Kind kind, const char* where, const char* shown, double stored) {
    ShownValue value;
    value.kind = kind;
    value.value = Entry::Value{where, {}, std::string(shown), stored, std::string(shown)};
    return value;
}

ShownValue Input(const char* where, const char* shown, double stored) {
    return Value(ShownValue::Kind::Input, where, shown, stored);
}

// Every input shown, typed into in this step or not, derived or given, reads back as stored.
TEST(EverythingShownReadsAsStored, NamesEachInputShownOtherwise) {
    ShownValue pick = Input("window \"Bjelke1\" list serviceClassCombo", "1", 0);
    // Without a stored number the list item is compared as text, so its "1" is reported against
    // "2" in quotes and not as a numeric difference.
    pick.value.storedNumber.reset();
    pick.value.stored = "2";
    pick.value.showsStoredText = true;
    // The result "12,3" for 12.34 would fail as an input, but results are not held to this
    // comparison, so the expected text leaves it out. The failing values are listed in the order
    // given here.
    const std::vector<ShownValue> shown = {
        Input("window \"Bjelke1\" field selfWeightEdit", "0,04", 0.036855),
        Input("window \"Bjelke1\" grid 1 cell 2,3", "4,5", 4.5),
        Input("window \"Bjelke1\" grid 1 cell 2,4", "1\u00a0000", 1000.0),
        Value(ShownValue::Kind::Result, "window \"Bjelke1\" field momentEdit", "12,3", 12.34),
        pick,
    };
    const std::optional<Violation> v = EverythingShownReadsAsStored(shown, kNorwegian, false);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->invariant, Invariant::ShownReadsAsStored);
    EXPECT_EQ(v->what,
              "what is shown does not read back as what is stored:\n"
              "  window \"Bjelke1\" field selfWeightEdit: shows \"0,04\", the document 0.036855\n"
              "  window \"Bjelke1\" list serviceClassCombo: shows \"1\", the document \"2\"");
    // The three values that were not named give no violation on their own, the rounded result
    // among them.
    EXPECT_FALSE(EverythingShownReadsAsStored({shown[1], shown[2], shown[3]}, kNorwegian, false));
}

// A text that may wait unread is exempt: an open cell editor's always, the focused field's or
// cell's only after a message refused the text there.
TEST(EverythingShownReadsAsStored, ExemptsOnlyATextThatWaitsInItsEditor) {
    ShownValue focused = Input("field lengthEdit", "abc", 6.0);
    focused.value.stored = "6";
    focused.focused = true;
    ShownValue editing = Input("grid 1 cell 1,1", "7,", 6.0);
    editing.editorOpen = true;
    // The last argument says whether a message refused the text. Focus alone does not exempt
    // "abc"; focus together with a message does, as the next line shows.
    EXPECT_TRUE(EverythingShownReadsAsStored({focused}, kNorwegian, false));
    EXPECT_FALSE(EverythingShownReadsAsStored({focused}, kNorwegian, true));
    EXPECT_FALSE(EverythingShownReadsAsStored({editing}, kNorwegian, false));
    // Another field than the focused one is never exempt, message or not.
    ShownValue other = focused;
    other.focused = false;
    EXPECT_TRUE(EverythingShownReadsAsStored({other}, kNorwegian, true));
}

// The no-value marker shows as held; a number shown where the document holds none is another.
TEST(EverythingShownReadsAsStored, ATextWithoutNumberShowsAsHeld) {
    // The marker is no number although a number is held with it. It passes because the shown text
    // equals the stored text; once "0" is shown instead, the value fails.
    ShownValue marker = Input("grid 1 cell 1,2", "****", 3.4e38);
    marker.value.stored = "****";
    EXPECT_FALSE(EverythingShownReadsAsStored({marker}, kNorwegian, false));
    marker.value.shown = "0";
    EXPECT_TRUE(EverythingShownReadsAsStored({marker}, kNorwegian, false));
    ShownValue name = Input("field nameEdit", "B1", 0);
    name.value.storedNumber.reset();
    name.value.stored = "B2";
    name.value.showsStoredText = true;
    EXPECT_TRUE(EverythingShownReadsAsStored({name}, kNorwegian, false));
}

// A value the record derived shows its column's format: it reads as stored within the digits
// shown. 45x195: I = 45 x 195^3 / 12 = 27 805 781.25 mm4, shown "2,78e+07".
TEST(EverythingShownReadsAsStored, ADerivedValueReadsAsStoredWithinTheDigitsShown) {
    // The last mantissa digit of "2,78e+07" is worth 100 000, so the value may be off by 50 000.
    // It is off by 5 781.25 and holds, while "2,79e+07" is off by 94 218.75 and fails.
    EXPECT_FALSE(EverythingShownReadsAsStored(
        {Value(ShownValue::Kind::Derived, "field inertiaEdit", "2,78e+07", 27805781.25)},
        kNorwegian, false));
    const std::optional<Violation> v = EverythingShownReadsAsStored(
        {Value(ShownValue::Kind::Derived, "field inertiaEdit", "2,79e+07", 27805781.25)},
        kNorwegian, false);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->what,
              "what is shown does not read back as what is stored:\n"
              "  field inertiaEdit shows \"2,79e+07\", the document 27805781.2");
}

// A result shows its column's format: within half its last digit shown of the result held (of
// the mantissa's, under an exponent), in the user's separators.
TEST(ResultsShownOtherwise, AResultReadsAsHeldWithinTheDigitsShown) {
    // "12,3" allows 0.05 either way, so 12.34 holds and 12.36 does not. The limit itself is
    // included: "8,78e+03" allows 5, and 8775 is exactly 5 away from 8780. Texts such as "****"
    // and "> 100" give no number to compare and pass, but "12.3" is a number written with the
    // wrong separator and is named.
    const struct {
        const char* shown;
        double held;
        bool same;
    } cases[] = {
        {"12,3", 12.34, true},
        {"12,3", 12.36, false},
        {"12", 12.49, true},
        {"13", 12.4, false},
        {"2,78e+07", 27805781.25, true},
        {"2,79e+07", 27805781.25, false},
        {"8,78e+03", 8775.0, true},
        {"1\u00a0234,5", 1234.46, true},
        {"12.3", 12.34, false},
        {"****", 1.0, true},
        {"> 100", 150.0, true},
        {"", 1.0, true},
    };
    for (const auto& c : cases) {
        const ShownValue result =
            Value(ShownValue::Kind::Result, "grid 2 cell 1,4", c.shown, c.held);
        EXPECT_EQ(ResultsShownOtherwise({result}, kNorwegian).empty(), c.same)
            << "\"" << c.shown << "\" for " << c.held;
    }
    // An input is skipped here even when it is plainly off, 99 against 1: this check judges
    // results only.
    const ShownValue input = Input("grid 1 cell 1,1", "99", 1.0);
    EXPECT_TRUE(ResultsShownOtherwise({input}, kNorwegian).empty());
    // The digits match the held result exactly, so the separator alone is the reason, and the text
    // says so in parentheses.
    EXPECT_EQ(ResultsShownOtherwise(
                  {Value(ShownValue::Kind::Result, "grid 2 cell 1,4", "12.3", 12.3)}, kNorwegian),
              std::vector<std::string>{"grid 2 cell 1,4 shows \"12.3\", the result held is 12.3 "
                                       "(not in the user's settings)"});
}

// The stored zero is no excuse: "0,00" is named although it matches it, because no number at all
// may stand for such a result. "0.5" shows that a number in foreign separators counts too, while
// words, and numbers shown for real results, are left alone.
TEST(NumbersShownForResultsNotCalculated, AnyNumberShownForOneIsNamed) {
    const std::vector<ShownValue> shown = {
        Value(ShownValue::Kind::NotCalculated, "grid 2 cell 1,4", "0,00", 0),
        Value(ShownValue::Kind::NotCalculated, "grid 2 cell 1,5", "0.5", 0),
        Value(ShownValue::Kind::NotCalculated, "field momentEdit", "", 0),
        Value(ShownValue::Kind::NotCalculated, "field shearEdit", "Ikke beregnet", 0),
        Value(ShownValue::Kind::Result, "field forceEdit", "3,5", 3.5),
    };
    EXPECT_EQ(NumbersShownForResultsNotCalculated(shown, kNorwegian),
              (std::vector<std::string>{"grid 2 cell 1,4 shows \"0,00\"",
                                        "grid 2 cell 1,5 shows \"0.5\""}));
}

}  // namespace
}  // namespace user_actions
