// Edit types, formats, limits, parsing with its messages, and the one rule of typing and reading
// a field.
#include "framework/ui/VxEditData.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/tests/test_records.h"
#include "platform/messagebox.h"

namespace {

TEST(EditFormats, TypeOfAFormat) {
    const std::pair<const char*, int> cases[] = {
        {"%i", 2},
        {"%d", 2},
        {"%li", 3},
        {"%f", 4},
        {"%.2f", 4},
        {"%lf", 5},
        {"%5.1lf mm", 5},
        {"%hd", 0},
        {"%Lf", 0},
        {"%s", 0},
        {"%u", 0},
        {"%x", 0},
        {"no conversion", 0},
        {"%%d", 0},  // "%%" is a literal percent sign
        {"100%% av %i", 2},
        {"%e", 4},
        {"%G", 4},
    };
    for (auto [format, type] : cases) EXPECT_EQ(CVxEditData::FormatType(format), type) << format;
}

TEST(EditFormats, UncheckedFormatsNeverReachTheFormatter) {
    struct Case {
        const char* format;
        int type;
        const char* used;
    };
    const Case cases[] = {
        {"%.3f", VXEDIT_FLOAT, "%.3f"},     {"%i", VXEDIT_LONG, "%i"},    {"%s", VXEDIT_INT, "%i"},
        {"%f %f", VXEDIT_FLOAT, "%f"},      {"%i", VXEDIT_DOUBLE, "%lf"}, {"", VXEDIT_LONG, "%li"},
        {"%.1f%%", VXEDIT_FLOAT, "%.1f%%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVxEditData::CheckedFormat(c.format, c.type), c.used) << c.format;
}

TEST(EditLimits, OwnLimitsDefaultsAndRange) {
    CVxIntMinMaxData limits;
    EXPECT_EQ(limits.GetMin(), INT_MIN);
    EXPECT_EQ(limits.GetMax(), INT_MAX);
    struct Case {
        int flags;
        double def, min, max, value;
        bool inRange;
        double effectiveDefault;
    };
    const Case cases[] = {
        {CVxMinMaxData::hasMin | CVxMinMaxData::hasMax, 0, 5, 10, 4, false, 5},
        {CVxMinMaxData::hasMin | CVxMinMaxData::hasMax, 0, -10, -5, -11, false, -10},
        {CVxMinMaxData::hasMin | CVxMinMaxData::hasMax, 0, -5, 5, 5, true, 0},
        {CVxMinMaxData::hasMin | CVxMinMaxData::hasDefault, 0, 1, 0, 0, true,
         0},  // the default passes
        {CVxMinMaxData::hasMax, 0, 0, -2, -1, false, -2},
        {0, 0, 5, 10, 1000, true, 0},
    };
    for (const Case& c : cases) {
        CVxMinMaxData m(VXEDIT_INT);
        m.m_flags = c.flags;
        m.SetDefault(c.def);
        m.SetMin(c.min);
        m.SetMax(c.max);
        EXPECT_EQ(m.IsInRange(c.value), c.inRange) << c.flags << " " << c.value;
        EXPECT_EQ(m.GetEffectiveDefault(), c.effectiveDefault) << c.flags;
    }
}

TEST(EditData, FromCellByColumnType) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    struct Case {
        int column;
        int type;
        bool colInfo;
    };
    const Case cases[] = {{kInt, VXEDIT_INT, true},   {kBool, VXEDIT_INT, true},
                          {kLong, VXEDIT_LONG, true}, {kFloat, VXEDIT_FLOAT, true},
                          {kText, VXEDIT_TEXT, true}, {kDouble, VXEDIT_DOUBLE, true},
                          {kLink, VXEDIT_INT, false}};
    for (const Case& c : cases) {
        CVxEditData e;
        e.SetFromCell(r, c.column);
        EXPECT_EQ(e.m_type, c.type) << c.column;
        EXPECT_EQ(e.GetColInfo() != nullptr, c.colInfo) << c.column;
    }
    CVxEditData byte;
    byte.m_type = VXEDIT_TEXT;
    byte.SetFromCell(r, kByte);
    EXPECT_EQ(byte.m_type, VXEDIT_TEXT);  // a byte column leaves the type
    CVxEditData link;
    link.SetFromCell(r, kLink);
    EXPECT_TRUE(link.IsInRange(1));
    EXPECT_TRUE(link.IsInRange(2147483647));
    EXPECT_FALSE(link.IsInRange(0));
    CVxEditData column;
    column.SetFromCell(r, kInt);  // min 5, max 10 from the column
    EXPECT_TRUE(column.HasMin());
    EXPECT_FALSE(column.IsInRange(11));
    EXPECT_TRUE(column.IsInRange(7));
}

TEST(EditData, ConversionMessages) {
    struct Case {
        int type;
        const char* text;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {VXEDIT_INT, "", false, "Kan ikke konvertere \"\" til heltall.\nTom tekst."},
        {VXEDIT_INT, "12x", false, "Kan ikke konvertere \"12x\" til heltall.\nUlovlig tegn."},
        {VXEDIT_LONG, "-", false, "Kan ikke konvertere \"-\" til heltall.\nSiffer mangler."},
        {VXEDIT_FLOAT, "1e40", false,
         "Kan ikke konvertere \"1e40\" til flyttall.\nFor stor tallverdi."},
        {VXEDIT_DOUBLE, "2,5", true, ""},
        {VXEDIT_DOUBLE, "2.5", true, ""},  // the other separator reads as the decimal one
        {VXEDIT_DOUBLE, "1.234,5", false,
         "Kan ikke konvertere \"1.234,5\" til flyttall.\nUlovlig tegn."},  // no thousands
        {VXEDIT_INT, "2,5", false, "Kan ikke konvertere \"2,5\" til heltall.\nUlovlig tegn."},
        {VXEDIT_DATE, "1.1.2026", false, ""},  // shown only: no message, no exception
    };
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    for (const Case& c : cases) {
        CScriptedMessageBox box;
        CVxEditData e;
        e.m_type = static_cast<std::uint8_t>(c.type);
        double v = 0;
        EXPECT_EQ(e.Parse(c.text, v), c.ok) << c.text;
        if (c.message[0] != '\0') {
            ASSERT_EQ(box.Calls().size(), 1u) << c.text;
            EXPECT_EQ(box.Calls()[0].text, c.message);
        } else {
            EXPECT_TRUE(box.Calls().empty()) << c.text;
        }
    }
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
}

// A field with one limit only names that limit, in the field's format: never a missing limit as 0.
// A number typed or pasted reads with either of "," and "." as its decimal separator, whichever
// the region writes: input has no thousands separator, so "2,5" and "2.5" are one number. Without
// a regional separator a number has no decimals, as before.
TEST(EditData, TypedNumbersReadEitherDecimalSeparator) {
    struct Case {
        const char* decimal;  // the regional separator; null for none
        int type;
        const char* text;
        int code;
        double value;
    } const cases[] = {
        {",", VXEDIT_DOUBLE, "2,5", VXPARSE_OK, 2.5},
        {",", VXEDIT_DOUBLE, "2.5", VXPARSE_OK, 2.5},
        {",", VXEDIT_FLOAT, "-0.25", VXPARSE_OK, -0.25},
        {",", VXEDIT_FLOAT, "1.5e3", VXPARSE_OK, 1500},
        {",", VXEDIT_DOUBLE, "1,00", VXPARSE_OK, 1.0},
        {",", VXEDIT_DOUBLE, "2,5.0", VXPARSE_ILLEGAL_CHARACTER, 0},
        {",", VXEDIT_DOUBLE, "1 000,5", VXPARSE_ILLEGAL_CHARACTER, 0},
        {".", VXEDIT_DOUBLE, "2,5", VXPARSE_OK, 2.5},
        {".", VXEDIT_DOUBLE, "2.5", VXPARSE_OK, 2.5},
        {".", VXEDIT_FLOAT, "-50,75", VXPARSE_OK, -50.75},
        {".", VXEDIT_INT, "2.5", VXPARSE_ILLEGAL_CHARACTER, 0},
        {nullptr, VXEDIT_DOUBLE, "2.5", VXPARSE_ILLEGAL_CHARACTER, 0},
        {nullptr, VXEDIT_DOUBLE, "25", VXPARSE_OK, 25},
    };
    for (const Case& c : cases) {
        if (c.decimal != nullptr)
            CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", c.decimal}});
        else
            CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
        CScriptedMessageBox box;
        CVxEditData e;
        e.m_type = static_cast<std::uint8_t>(c.type);
        double v = -1;
        EXPECT_EQ(e.ParseCode(c.text, v), c.code)
            << c.text << " with " << (c.decimal != nullptr ? c.decimal : "none");
        if (c.code == VXPARSE_OK) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(e.Parse(c.text, v), c.code == VXPARSE_OK) << c.text;
        EXPECT_EQ(box.Calls().size(), c.code == VXPARSE_OK ? 0u : 1u) << c.text;
    }
    // The country settings' own parser keeps to the regional separator (files and settings).
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    double raw = 0;
    EXPECT_EQ(CountrySettings().ParseDouble("1.5", raw), VXPARSE_ILLEGAL_CHARACTER);
    // Shown with the regional separator still.
    CVxEditData shown;
    shown.SetFormat("%.2f");
    EXPECT_EQ(shown.Format(2.5), "2,50");
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
}

TEST(EditData, ARangeMessageNamesOnlyTheLimitsThereAre) {
    struct Case {
        int flags;
        double value;
        const char* message;
    } const cases[] = {
        {CVxMinMaxData::hasMin, -1.0, "Den minste gyldige verdien er 0.5."},
        {CVxMinMaxData::hasMax, 99.0, "Den største gyldige verdien er 12.0."},
        {CVxMinMaxData::hasMin | CVxMinMaxData::hasMax, 99.0,
         "Grensene for gyldige verdier er 0.5 og 12.0."},
    };
    for (const Case& c : cases) {
        CScriptedMessageBox box;
        CVxEditData own;
        own.SetFormat("%.1f");
        own.GetLimits()->SetMin(0.5);
        own.GetLimits()->SetMax(12.0);
        own.GetLimits()->m_flags = c.flags;
        EXPECT_EQ(own.CheckRange(c.value, nullptr, -1), 1);
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text, c.message);
    }
}

TEST(EditData, RangeMessagesWithAndWithoutRecordColumn) {
    CScriptedMessageBox box;
    CVxEditData own;
    own.SetFormat("%li");
    own.GetLimits()->SetMin(-5);
    own.GetLimits()->SetMax(100);
    own.GetLimits()->m_flags = CVxMinMaxData::hasMin | CVxMinMaxData::hasMax;
    EXPECT_EQ(own.CheckRange(200, nullptr, -1), 1);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Grensene for gyldige verdier er -5 og 100.");
    EXPECT_EQ(box.Calls()[0].type, unsigned{MB_OK | MB_ICONSTOP});

    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CVxEditData column;
    column.SetFromCell(r, kInt);
    box.QueueAnswer(IDNO);
    EXPECT_EQ(column.CheckRange(11, r, kInt), 1);
    EXPECT_EQ(box.Calls()[1].text,
              "Grensene for gyldige verdier er 5 og 10.\nØnsker du å endre grensene?");
    EXPECT_EQ(box.Calls()[1].type, unsigned{MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2});
    // Yes: the limits dialog widens the column's limits, and the value is taken.
    CVxEditData::SetChangeLimitsDialog([&](CVxRecord* rec, int col) {
        EXPECT_TRUE(CVxEditData::IsChangeLimitsOpen());
        const_cast<CVxColInfo*>(rec->GetColInfo(col))->SetIntMax(20);
        return true;
    });
    box.QueueAnswer(IDYES);
    EXPECT_EQ(column.CheckRange(11, r, kInt), 0);
    EXPECT_FALSE(CVxEditData::IsChangeLimitsOpen());
    const_cast<CVxColInfo*>(r->GetColInfo(kInt))->SetIntMax(10);
    CVxEditData::SetChangeLimitsDialog(nullptr);
    EXPECT_EQ(CVxEditData::ChangeLimits(r, kText), 0);
    EXPECT_EQ(box.Calls().back().text, "Kan ikke endre grensene for dette feltet.");
}

TEST(EditData, ALimitsDialogThatThrowsLeavesItClosed) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CVxEditData::SetChangeLimitsDialog(
        [](CVxRecord*, int) -> bool { throw std::runtime_error("dialog failed"); });
    EXPECT_THROW(CVxEditData::ChangeLimits(r, kInt), std::runtime_error);
    CVxEditData::SetChangeLimitsDialog(nullptr);
    // Closed again: a focus loss commits and the dialog opens the next time.
    EXPECT_FALSE(CVxEditData::IsChangeLimitsOpen());
    bool opened = false;
    CVxEditData::SetChangeLimitsDialog([&](CVxRecord*, int) { return opened = true; });
    EXPECT_EQ(CVxEditData::ChangeLimits(r, kInt), 1);
    EXPECT_TRUE(opened);
    CVxEditData::SetChangeLimitsDialog(nullptr);
}

// A number field takes every printable character typed, so that none is dropped and what is
// left joined into another number: the text is read whole when the field is left. A text field
// goes by its mask; a date or time field, shown only, takes nothing.
TEST(EditKeys, ANumberFieldTakesEveryCharacterAndATextFieldItsMask) {
    for (int type : {VXEDIT_INT, VXEDIT_LONG, VXEDIT_FLOAT, VXEDIT_DOUBLE}) {
        CVxEditData number;
        number.m_type = static_cast<std::uint8_t>(type);
        number.m_mask = 1;  // a mask is the text's: it does not filter numbers
        for (char32_t c = 32; c < 127; ++c)
            EXPECT_TRUE(number.IsKeyAllowed(c)) << type << ": " << static_cast<int>(c);
        for (char32_t c : {U'æ', U'Ø', U'§', U'\u00A0'})
            EXPECT_TRUE(number.IsKeyAllowed(c)) << type;
        EXPECT_TRUE(number.IsKeyAllowed(8));
    }
    CVxEditData text;
    text.m_mask = 2;  // letters only
    EXPECT_TRUE(text.IsKeyAllowed(U'æ'));
    EXPECT_TRUE(text.IsKeyAllowed(U'Ø'));
    EXPECT_TRUE(text.IsKeyAllowed(U'å'));
    EXPECT_FALSE(text.IsKeyAllowed(U'7'));
    EXPECT_FALSE(text.IsKeyAllowed(U'-'));
    EXPECT_TRUE(text.IsKeyAllowed(8));  // control characters pass
    text.m_mask = 1;                    // digits only
    EXPECT_TRUE(text.IsKeyAllowed(U'7'));
    EXPECT_FALSE(text.IsKeyAllowed(U'a'));
    for (int type : {VXEDIT_DATE, VXEDIT_TIME}) {
        CVxEditData shown;
        shown.m_type = static_cast<std::uint8_t>(type);
        EXPECT_FALSE(shown.IsKeyAllowed(U'1')) << type;
    }
}

// The text of a number field read whole as it is left: a number with either decimal separator
// within the limits is valid without a word; a text that is no number (the characters a key
// filter once dropped, an int given a decimal) is refused with the conversion message, the
// message a paste of it gives; a number out of the limits gets the limits message. Texts are no
// numbers to read.
TEST(EditKeys, ATextIsReadWholeOnLeavingWithThePastesMessage) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    using Verdict = CVxEditData::TextVerdict;
    struct Case {
        int type;
        const char* text;
        Verdict verdict;
        double value;
        const char* message;
    };
    const Case cases[] = {
        {VXEDIT_FLOAT, "3,2", Verdict::valid, 3.2, ""},
        {VXEDIT_FLOAT, "3.2", Verdict::valid, 3.2, ""},
        {VXEDIT_DOUBLE, "-1,5e3", Verdict::valid, -1500, ""},
        {VXEDIT_INT, "7", Verdict::valid, 7, ""},
        {VXEDIT_FLOAT, "3;2", Verdict::notANumber, 0,
         "Kan ikke konvertere \"3;2\" til flyttall.\nUlovlig tegn."},
        {VXEDIT_FLOAT, "1x8", Verdict::notANumber, 0,
         "Kan ikke konvertere \"1x8\" til flyttall.\nUlovlig tegn."},
        {VXEDIT_DOUBLE, "5k00", Verdict::notANumber, 0,
         "Kan ikke konvertere \"5k00\" til flyttall.\nUlovlig tegn."},
        {VXEDIT_FLOAT, "2x7", Verdict::notANumber, 0,
         "Kan ikke konvertere \"2x7\" til flyttall.\nUlovlig tegn."},
        {VXEDIT_INT, "2,5", Verdict::notANumber, 0,
         "Kan ikke konvertere \"2,5\" til heltall.\nUlovlig tegn."},
        {VXEDIT_INT, "2.5", Verdict::notANumber, 0,
         "Kan ikke konvertere \"2.5\" til heltall.\nUlovlig tegn."},
        {VXEDIT_LONG, "", Verdict::notANumber, 0,
         "Kan ikke konvertere \"\" til heltall.\nTom tekst."},
        {VXEDIT_FLOAT, "-", Verdict::notANumber, 0,
         "Kan ikke konvertere \"-\" til flyttall.\nSiffer mangler."},
        {VXEDIT_INT, "12", Verdict::outOfRange, 12, "Den største gyldige verdien er 10."},
        {VXEDIT_TEXT, "3;2", Verdict::valid, 0, ""},
    };
    for (const Case& c : cases) {
        CScriptedMessageBox box;
        CVxEditData e;
        e.m_type = static_cast<std::uint8_t>(c.type);
        if (c.type == VXEDIT_INT) {
            e.SetFormat("%i");
            e.SetIntMax(10);
            e.GetLimits()->m_flags |= CVxMinMaxData::hasMax;
        }
        double value = -99;
        EXPECT_EQ(e.ReadText(c.text, value, nullptr, -1), c.verdict) << c.text;
        if (c.verdict != Verdict::notANumber) {
            EXPECT_NEAR(value, c.value, 1e-6) << c.text;
        }
        if (c.message[0] == '\0') {
            EXPECT_TRUE(box.Calls().empty()) << c.text;
            continue;
        }
        ASSERT_EQ(box.Calls().size(), 1u) << c.text;
        EXPECT_EQ(box.Calls()[0].text, c.message);
        // The same text refused by a paste: the same message.
        double pasted = 0;
        const int code = e.ParseCode(c.text, pasted);
        if (c.verdict == Verdict::notANumber) {
            EXPECT_EQ(e.ConversionMessage(c.text, code), c.message) << c.text;
        }
    }
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
}

}  // namespace
