// Records: typed access, the two doors of a write, notification order, status bits, formatting,
// record-type replacement and the cancel of a calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxDeletedRecords.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/test_records.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/messagebox.h"

namespace {

using Lines = std::vector<std::string>;

TEST(RecordBasics, DefaultsWhenPutIntoAList) {
    TestDocument t;
    auto* r = new CTestRec;
    r->m_int = 99;
    r->m_text = "gammel";
    t.A().AddTail(r);
    EXPECT_EQ(r->GetByte(kByte), 1);  // the minimum above 0
    EXPECT_EQ(r->GetInt(kBool), 1);   // explicit default
    EXPECT_EQ(r->GetInt(kInt), 5);
    EXPECT_EQ(r->GetFloat(kFloat), 1.5f);
    EXPECT_EQ(r->GetText(kText), "abc");
    EXPECT_EQ(r->GetDocument(), &t.doc);
    EXPECT_EQ(r->GetOwnerRecord(), t.run);
    EXPECT_EQ(r->GetIndex(), 0);
}

TEST(RecordBasics, UndeclaredColumnsReadEmptyAndIgnoreWrites) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    r->SetInt(5, 99);
    r->SetFloat(1, 12345);
    r->ChangeString("x", VXC_VALIDATE, nullptr, 777);
    r->SetLink(r, 98);
    EXPECT_EQ(r->GetInt(99), 0);
    EXPECT_EQ(r->GetText(777), "");
    EXPECT_EQ(r->GetLink(98), nullptr);
    EXPECT_EQ(r->FormatValue(99), "");
    EXPECT_EQ(r->GetColumnType(99), -1);
    t.Undo().EndAction();
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    // A column of another type is not written through the wrong function either.
    r->SetFloat(3.0f, kInt);
    EXPECT_EQ(r->GetInt(kInt), 5);
}

TEST(RecordSet, UndoItemsOnlyForRealChanges) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    struct Case {
        const char* name;
        std::function<void()> write;
        int items;
    };
    const Case cases[] = {
        {"same int", [&] { r->SetInt(5, kInt); }, 0},
        {"other int", [&] { r->SetInt(7, kInt); }, 1},
        {"same text", [&] { r->SetString("abc", kText); }, 0},
        {"float to NaN", [&] { r->SetFloat(NAN, kFloat); }, 1},
        {"NaN to NaN", [&] { r->SetFloat(NAN, kFloat); }, 0},
        {"NaN to number", [&] { r->SetFloat(2.0f, kFloat); }, 1},
        {"double to NaN", [&] { r->SetDouble(NAN, kDouble); }, 1},
        {"negative zero over zero",
         [&] {
             r->SetDouble(-0.0, kDouble);
             r->SetDouble(0.0, kDouble);
         },
         1},
        // Equal as numbers, but a file holds the sign: -0 typed over 0 is a change, as is 0 back.
        {"-0 over 0", [&] { r->SetDouble(-0.0, kDouble); }, 1},
        {"-0 over -0", [&] { r->SetDouble(-0.0, kDouble); }, 0},
        {"0 over -0", [&] { r->SetDouble(0.0, kDouble); }, 1},
        {"float 0", [&] { r->SetFloat(0.0f, kFloat); }, 1},
        {"float -0 over 0", [&] { r->SetFloat(-0.0f, kFloat); }, 1},
    };
    for (const Case& c : cases) {
        t.doc.SetModifiedFlag(false);
        t.Undo().BeginAction(27446);
        c.write();
        t.Undo().EndAction();
        const int before = t.Undo().GetUndoCount();
        EXPECT_EQ(before > 0 ? 1 : 0, c.items) << c.name;
        // Modified when the value changed: the same value again leaves the file's content.
        EXPECT_EQ(t.doc.IsModified(), c.items > 0) << c.name;
        t.Undo().Clear();
    }
}

TEST(RecordSet, ResultColumnsKeepTheStatusBitsInputColumnsClearThem) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.doc.SetStatusFlags(2 | 4);
    r->SetFloat(0.5f, kUtil);  // a result column (status mask 2)
    EXPECT_EQ(t.doc.GetStatusFlags(), 6);
    r->SetInt(6, kInt);  // an input column: kept status 0
    EXPECT_EQ(t.doc.GetStatusFlags(), 0);
    t.doc.SetStatusFlags(6);
    t.run->SetInt(3, kRunSetting);  // the run record's class keeps the status
    EXPECT_EQ(t.doc.GetStatusFlags(), 6);
    t.doc.SetStatusFlags(6);
    NotificationsEnabled = false;
    t.doc.SetModifiedFlag(false);
    r->SetInt(7, kInt);
    NotificationsEnabled = true;
    EXPECT_EQ(t.doc.GetStatusFlags(), 6);
    EXPECT_FALSE(t.doc.IsModified());
}

// The road of one edit from a control: sender first, the column's bindings, then all columns.
struct Bound {
    TestDocument t;
    CTestRec* r;
    CTestDestination control{"control"}, other{"other"}, whole{"whole"}, listCol{"list"};
    CTestSpreadInfo form{"form"}, grid{"grid"};
    Bound() {
        r = t.Add(t.A());
        form.m_destinations = {&control, &other, &whole};
        grid.m_destinations = {&listCol};
        r->AddBinding(kInt, &form, 0);
        r->AddBinding(kInt, &form, 1);
        r->AddBinding(VX_ALL_COLUMNS, &form, 2);
        t.A().AddBinding(kInt, &grid, 0);
        TestLog::Clear();
    }
    ~Bound() {
        r->MoveBindings(&form, nullptr);
        t.A().MoveBindings(&grid, nullptr);
    }
};

TEST(RecordChange, EditFromAControl) {
    Bound b;
    b.r->ChangeInt(7, 0x3800 | 0x10000, &b.control, kInt);
    EXPECT_EQ(b.r->GetInt(kInt), 7);
    EXPECT_EQ(
        TestLog::Lines(),
        (Lines{
            "hook CTestRec col 2 flags 0x12804",  // validate: 0x800 kept, 0x1000 taken out, int bit
            "hook CTestRec col 2 flags 0x13004",  // after storing: 0x1000 kept, 0x800 taken out
            "control cell col 2",                 // the owner list: the sender first...
            "list cell col 2",                    // ...then the list's bindings
            "control cell col 2",                 // the record: the sender first...
            "other cell col 2",                   // ...not again through its own binding
            "whole cell col 2",                   // all-column bindings last
            "data changed col 2 flags 0x13800",
        }));
}

TEST(RecordChange, RefusedBeforeStoring) {
    Bound b;
    CTestRec::refuseBefore = {kInt};
    b.t.Undo().BeginAction(27446);
    b.r->ChangeInt(9, 0x3800, &b.control, kInt);
    b.t.Undo().EndAction();
    EXPECT_EQ(b.r->GetInt(kInt), 5);
    EXPECT_EQ(b.t.Undo().GetUndoCount(), 0);
    // Only the sender hears, once through the list and once through the record.
    EXPECT_EQ(TestLog::Lines(), (Lines{"hook CTestRec col 2 flags 0x2804", "control cell col 2",
                                       "control cell col 2"}));
}

TEST(RecordChange, RejectedChangeWithoutBindingsStillReachesOnDataChanged) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CTestRec::refuseBefore = {kLong};
    TestLog::Clear();
    r->ChangeLong(3, VXC_VALIDATE, nullptr, kLong);
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"hook CTestRec col 3 flags 0x808", "data changed col 3 flags 0x800"}));
}

TEST(RecordChange, RefusedAfterStoringKeepsTheValueAndTellsNobody) {
    Bound b;
    CTestRec::refuseAfter = {kInt};
    b.r->ChangeInt(8, 0x1800, nullptr, kInt);
    EXPECT_EQ(b.r->GetInt(kInt), 8);
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"hook CTestRec col 2 flags 0x804", "hook CTestRec col 2 flags 0x1004"}));
}

TEST(RecordChange, HookMayAdjustTheValue) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CTestRec::adjust = [](void* value, int column) {
        if (column == kText) *static_cast<std::string*>(value) += "!";
        if (column == kFloat) *static_cast<float*>(value) = 9.0f;
    };
    r->ChangeString("hei", VXC_VALIDATE, nullptr, kText);
    r->ChangeFloat(1.0f, VXC_VALIDATE, nullptr, kFloat);
    EXPECT_EQ(r->GetText(kText), "hei!");
    EXPECT_EQ(r->GetFloat(kFloat), 9.0f);
}

// The document stores texts in Windows-1252: a typed or pasted text with a character outside it
// is refused with a message naming the character, and the old text stays. Every character 1252
// holds passes.
TEST(RecordChange, TextOutside1252IsRefusedWithAMessage) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    r->SetString("gammel", kText);
    CScriptedMessageBox box;
    const std::pair<const char*, const char*> refused[] = {
        {"a \u2264 b", "\u2264"}, {"\u03a3 N", "\u03a3"}, {"ok \u2713", "\u2713"}};
    for (auto [text, character] : refused) {
        r->ChangeString(text, VXC_VALIDATE, nullptr, kText);
        EXPECT_EQ(r->GetText(kText), "gammel") << text;
        ASSERT_FALSE(box.Calls().empty()) << text;
        EXPECT_NE(box.Calls().back().text.find(character), std::string::npos) << text;
    }
    const std::size_t shown = box.Calls().size();
    const std::string held = "\u00e6\u00f8\u00e5 \u20ac \u2013 \u00bd";  // all in 1252
    r->ChangeString(held, VXC_VALIDATE, nullptr, kText);
    EXPECT_EQ(r->GetText(kText), held);
    EXPECT_EQ(box.Calls().size(), shown);
}

TEST(RecordChange, NegatedColumnStoresTheNegatedControlValue) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    r->ChangeInt(12, VXC_FROM_CONTROL, nullptr, kNegated);
    EXPECT_EQ(r->GetInt(kNegated), -12);
    EXPECT_EQ(r->FormatValue(kNegated), "12");
    r->ChangeInt(12, 0, nullptr, kNegated);  // program code passes the stored value
    EXPECT_EQ(r->GetInt(kNegated), 12);
}

// A nested record that logs when it is detached.
class CDetachLogNest : public CNestRec {
public:
    explicit CDetachLogNest(std::string name) { m_name = std::move(name); }
    void OnDetached(bool closingOrUndoing) override {
        TestLog::Add(m_name + (closingOrUndoing ? " detached closing" : " detached"));
        CNestRec::OnDetached(closingOrUndoing);
    }
};

// A closing document detaches every record of its tree once, each as the list that goes with
// its owner deletes it, however deep it lies.
TEST(RecordTree, AClosingDocumentDetachesEveryRecordOfItsTreeOnce) {
    auto t = std::make_unique<TestDocument>();
    auto* top = new CDetachLogNest("top");
    t->A().AddTail(top);
    auto* mid = new CDetachLogNest("mid");
    top->m_children->AddTail(mid);
    mid->m_children->AddTail(new CDetachLogNest("leaf"));
    top->m_children->AddTail(new CDetachLogNest("second"));
    TestLog::Clear();
    t.reset();
    std::vector<std::string> lines = TestLog::Lines();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Lines{"leaf detached closing", "mid detached closing",
                            "second detached closing", "top detached closing"}));
}

TEST(RecordChange, OwnersValidateInTurnAndTheFirstRefusalWins) {
    TestDocument t;
    auto* top = new CNestRec;
    t.A().AddTail(top);
    top->m_name = "top";
    auto* mid = new CNestRec;
    top->m_children->AddTail(mid);
    mid->m_name = "mid";
    auto* leaf = new CNestRec;
    mid->m_children->AddTail(leaf);
    leaf->m_name = "leaf";
    TestLog::Clear();
    leaf->ChangeInt(4, VXC_VALIDATE, nullptr, kNestValue);
    EXPECT_EQ(leaf->GetInt(kNestValue), 4);
    // The owners hear with 0x2000000 added; the chain stops at the run record's list owner,
    // whose class does not validate (top's owner is the run record).
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"nest leaf col 0 flags 0x804", "nest mid col 0 flags 0x2000804",
                     "nest top col 0 flags 0x2000804"}));
    CNestRec::refuse = {"mid"};
    TestLog::Clear();
    leaf->ChangeInt(6, VXC_VALIDATE, nullptr, kNestValue);
    EXPECT_EQ(leaf->GetInt(kNestValue), 4);
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"nest leaf col 0 flags 0x804", "nest mid col 0 flags 0x2000804"}));
    // Inserting into a sub-list asks the owners too, without a value.
    CNestRec::refuse.clear();
    TestLog::Clear();
    leaf->m_children->AddTail(new CNestRec);
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"nest leaf col -1 flags 0x2800000", "nest mid col -1 flags 0x2800000",
                     "nest top col -1 flags 0x2800000"}));
}

TEST(RecordFormat, ByTypeAndFlag) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CTestRec* target = t.Add(t.A());
    t.Add(t.A());
    struct Case {
        const char* name;
        std::function<void()> set;
        int column;
        int formatFlags;
        const char* expected;
    };
    const Case cases[] = {
        {"byte", [&] { r->SetByte(200, kByte); }, kByte, 0, "200"},
        {"bool yes", [&] { r->SetBool(1, kBool); }, kBool, 0, "Ja"},
        {"bool no", [&] { r->SetBool(0, kBool); }, kBool, 0, "Nei"},
        {"int", [&] { r->SetInt(-42, kInt); }, kInt, 0, "-42"},
        {"int no value", [&] { r->SetInt(INT_MAX, kInt); }, kInt, 0, "****"},
        {"int minus no value", [&] { r->SetInt(-INT_MAX, kInt); }, kInt, 0, "****"},
        {"int grouped", [&] { r->SetInt(1234567, kLast); }, kLast, 1, "1234567"},
        {"long no value", [&] { r->SetLong(INT_MAX, kLong); }, kLong, 0, "****"},
        {"float with format", [&] { r->SetFloat(2.5f, kFloat); }, kFloat, 0, "2.50"},
        // An input shows every decimal it holds beyond its format's, so that it reads back.
        {"float input with more decimals than its format", [&] { r->SetFloat(2.345f, kFloat); },
         kFloat, 0, "2.345"},
        {"float no value", [&] { r->SetFloat(-FLT_MAX, kFloat); }, kFloat, 0, "****"},
        {"double without format", [&] { r->SetDouble(0.5, kDouble); }, kDouble, 0, "0.50"},
        {"double input with more decimals than two", [&] { r->SetDouble(0.125, kDouble); }, kDouble,
         0, "0.125"},
        {"text", [&] { r->SetString("Søyle", kText); }, kText, 0, "Søyle"},
        {"string id", [&] { r->SetInt(27400, kStringId); }, kStringId, 0, "Ja"},
        {"string id plus base", [&] { r->SetInt(1, kLast); }, kLast, 0x10, "Nei"},
        {"link", [&] { r->SetLink(target, kLink); }, kLink, 0, "2"},
        {"empty link", [&] { r->SetLink(nullptr, kLink); }, kLink, 0, ""},
    };
    for (const Case& c : cases) {
        c.set();
        const int idBase = c.formatFlags == 0x10 ? 27400 : 0;
        EXPECT_EQ(r->FormatValue(c.column, c.formatFlags, idBase), c.expected) << c.name;
    }
}

TEST(RecordFormat, ResultColumnsShowOnlyWithTheirStatusAndUtilisations) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.doc.SetStatusFlags(0);
    r->SetFloat(1.234f, kUtil);
    EXPECT_FALSE(r->IsColumnAvailable(kUtil));
    EXPECT_EQ(r->FormatValue(kUtil), "");  // not calculated: no number
    EXPECT_FALSE(r->IsOverUtilised(kUtil));
    t.doc.SetStatusFlags(2);
    EXPECT_EQ(r->FormatValue(kUtil), "1.234");
    EXPECT_TRUE(r->IsOverUtilised(kUtil));
    r->SetFloat(150.0f, kUtil);
    EXPECT_EQ(r->FormatValue(kUtil), "> 100.0");
    // In the user's decimal sign, as every number.
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    EXPECT_EQ(r->FormatValue(kUtil), "> 100,0");
    r->SetFloat(-150.0f, kUtil);
    EXPECT_EQ(r->FormatValue(kUtil), "> 100,0");
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
    EXPECT_EQ(r->FormatValue(kUtil), "> 100.0");
    r->SetFloat(FLT_MAX, kUtil);
    EXPECT_FALSE(r->IsOverUtilised(kUtil));
    EXPECT_EQ(r->FormatValue(kUtil), "****");
}

// An input column (no status mask) shows what it holds so that it reads back, with more decimals
// than its format where they are needed; a result keeps its column's format.
TEST(RecordFormat, AnInputReadsBackAndAResultKeepsItsFormat) {
    TestDocument t;
    auto* r = new CResultRec;
    t.A().AddTail(r);
    t.doc.SetStatusFlags(2 | 8);
    struct Case {
        const char* name;
        float input;    // in a "%.1f" input column
        double result;  // in a result column of two decimals
        const char* inputText;
        const char* resultText;
    };
    const Case cases[] = {
        {"0.04", 0.04f, 0.04, "0.04", "0.04"},
        {"4.56", 4.56f, 4.561, "4.56", "4.56"},
        {"23.13", 23.13f, 23.1349, "23.13", "23.13"},
        {"fits the format", 2.5f, 2.5, "2.5", "2.50"},
        {"negative", -0.125f, -0.126, "-0.125", "-0.13"},
    };
    for (const Case& c : cases) {
        r->SetFloat(c.input, kResInput);
        r->SetDouble(c.result, kResDouble);
        EXPECT_EQ(r->FormatValue(kResInput), c.inputText) << c.name;
        EXPECT_EQ(r->FormatValue(kResDouble), c.resultText) << c.name;
    }
}

// A result shows only while the document's status word holds every bit of its column's mask;
// otherwise it was not calculated and shows empty, whatever its kind. An input column shows
// whatever the status.
TEST(RecordFormat, AResultWithoutItsStatusBitsShowsEmpty) {
    TestDocument t;
    auto* r = new CResultRec;
    t.A().AddTail(r);
    r->SetByte(7, kResByte);
    r->SetBool(1, kResBool);
    r->SetInt(12, kResInt);
    r->SetLong(-3, kResLong);
    r->SetFloat(0.5f, kResUtil);
    r->SetDouble(2.25, kResDouble);
    r->SetString("C24", kResText);
    r->SetInt(27400, kResStringId);
    r->SetFloat(3.5f, kResInput);
    struct Case {
        const char* name;
        int column;
        int status;
        const char* expected;
    };
    const Case cases[] = {
        {"byte, its bit on", kResByte, 2, "7"},
        {"byte, another bit only", kResByte, 4, ""},
        {"bool, its bit on", kResBool, 2 | 4, "Ja"},
        {"bool, no bits", kResBool, 0, ""},
        {"int, its bit on", kResInt, 4, "12"},
        {"int, the other bits only", kResInt, 2 | 8, ""},
        {"long, its bit on", kResLong, 2, "-3"},
        {"long, no bits", kResLong, 0, ""},
        {"utilisation, both its bits", kResUtil, 2 | 8, "0.50"},
        {"utilisation, every bit", kResUtil, 1 | 2 | 4 | 8, "0.50"},
        {"utilisation, one of its two bits", kResUtil, 2, ""},
        {"utilisation, the other of its two bits", kResUtil, 8 | 4, ""},
        {"double, its bit on", kResDouble, 8, "2.25"},
        {"double, another bit only", kResDouble, 2, ""},
        {"text, its bit on", kResText, 2, "C24"},
        {"text, no bits", kResText, 0, ""},
        {"string id, its bit on", kResStringId, 2, "Ja"},
        {"string id, no bits", kResStringId, 0, ""},
        {"input, no bits", kResInput, 0, "3.5"},
        {"input, every bit", kResInput, 1 | 2 | 4 | 8, "3.5"},
    };
    for (const Case& c : cases) {
        t.doc.SetStatusFlags(c.status);
        EXPECT_EQ(r->FormatValue(c.column), c.expected) << c.name;
        EXPECT_EQ(r->IsColumnAvailable(c.column), *c.expected != '\0') << c.name;
    }
    // A time: its time of day with its bit, nothing without.
    r->SetTime(86400 * 365, kResTime);
    t.doc.SetStatusFlags(2);
    EXPECT_NE(r->FormatValue(kResTime, 0x08), "");
    t.doc.SetStatusFlags(4);
    EXPECT_EQ(r->FormatValue(kResTime, 0x08), "");
    // The three states of a result: calculated (a number), not calculated (empty), not
    // applicable (the no-value marker, which shows only while calculated).
    t.doc.SetStatusFlags(2 | 8);
    r->SetFloat(1.25f, kResUtil);
    EXPECT_EQ(r->FormatValue(kResUtil), "1.25");
    EXPECT_TRUE(r->IsOverUtilised(kResUtil));
    r->SetFloat(FLT_MAX, kResUtil);
    EXPECT_EQ(r->FormatValue(kResUtil), "****");
    t.doc.SetStatusFlags(2);
    EXPECT_EQ(r->FormatValue(kResUtil), "");
    r->SetFloat(1.25f, kResUtil);
    EXPECT_EQ(r->FormatValue(kResUtil), "");
    EXPECT_FALSE(r->IsOverUtilised(kResUtil));
}

TEST(RecordFormat, RegionalSeparatorsNotTheProcessLocale) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    r->SetFloat(1234.5f, kFloat);
    const bool comma = std::setlocale(LC_ALL, "nb_NO.UTF-8") != nullptr;
    EXPECT_EQ(r->FormatValue(kFloat), "1234.50");  // no regional settings: the point stays
    CVxCountrySettings& cs = CountrySettings();
    cs.ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}, {"sThousand", " "}});
    EXPECT_EQ(r->FormatValue(kFloat, 1), "1 234,50");
    cs.ReadIntlSettings(nullptr, CVxMapIntlSource{});
    std::setlocale(LC_ALL, "C");
    if (!comma) GTEST_SKIP() << "nb_NO.UTF-8 not installed: checked under the C locale only";
}

TEST(RecordType, ChangeReplacesTheRecordInItsList) {
    TestDocument t;
    CTestRec* linker = t.Add(t.A());
    CTestRec* r = t.Add(t.A(), 77);
    t.Add(t.A());
    linker->SetLink(r, kLink);
    r->SetString("behold", kText);
    t.Undo().BeginAction(27446);
    t.view.m_messages.clear();
    CVxRecord* now = r->ChangeInt(1, 0, nullptr, kType);
    t.Undo().EndAction();
    ASSERT_NE(now, r);
    EXPECT_TRUE(now->IsKindOf(RUNTIME_CLASS(CTestRecB)));
    EXPECT_EQ(t.A().GetAt(1), now);
    EXPECT_EQ(now->GetInt(kType), 1);
    EXPECT_EQ(now->GetInt(30), 42);          // the new class's default
    EXPECT_EQ(linker->GetLink(kLink), now);  // incoming links moved
    EXPECT_EQ(t.view.m_messages.front(), WM_VX_BEGINUPDATE);
    EXPECT_EQ(t.view.m_messages.back(), WM_VX_ENDUPDATE);
    EXPECT_EQ(CheckLinkInvariant({&t.A()}), "");
    // Undo puts the very same record object back, with its link.
    ASSERT_TRUE(t.Undo().Undo());
    EXPECT_EQ(t.A().GetAt(1), r);
    EXPECT_EQ(r->GetInt(kType), 0);
    EXPECT_EQ(r->GetText(kText), "behold");
    EXPECT_EQ(linker->GetLink(kLink), r);
    EXPECT_EQ(CheckLinkInvariant({&t.A()}), "");
    ASSERT_TRUE(t.Undo().Redo());
    EXPECT_TRUE(t.A().GetAt(1)->IsKindOf(RUNTIME_CLASS(CTestRecB)));
    EXPECT_EQ(CheckLinkInvariant({&t.A()}), "");
}

TEST(RecordType, WithoutUndoTheOldRecordWaitsForIdleTime) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    const int waiting = CVxDeletedRecords::Instance().GetCount();
    CVxRecord* now = r->ChangeInt(1, 0, nullptr, kType);
    EXPECT_NE(now, r);
    EXPECT_EQ(CVxDeletedRecords::Instance().GetCount(), waiting + 1);
    CVxDeletedRecords::Instance().DeleteAll();
    EXPECT_EQ(CVxDeletedRecords::Instance().GetCount(), 0);
}

class CancellingProgress : public CVxCalculationProgress {
public:
    void PumpOneMessage() override {
        if (++pumped == 3) CalculationCancelled = true;
    }
    int pumped = 0;
};

TEST(RecordCalculation, WriteAfterCancelThrowsAndEarlierValuesStay) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CancellingProgress progress;
    SetCalculationProgress(&progress);
    r->SetFloat(1.0f, kUtil);
    r->SetFloat(2.0f, kUtil);
    EXPECT_THROW(r->SetFloat(3.0f, kUtil), CUserException);
    SetCalculationProgress(nullptr);
    EXPECT_EQ(r->GetFloat(kUtil), 3.0f);  // stored before the after-write step threw
    EXPECT_EQ(progress.pumped, 3);
}

// A cancel asked for while a record is released (its incoming links cleared, each a value write)
// waits for the next write after it: the record goes whole instead of being left half released
// and never deleted.
TEST(RecordCalculation, CancelDuringARemovalWaitsForTheNextWrite) {
    TestDocument t;
    CTestRec* target = t.Add(t.B());
    CTestRec* linker = t.Add(t.A());
    linker->SetLink(target, kLink);
    CancellingProgress progress;
    SetCalculationProgress(&progress);
    linker->SetFloat(1.0f, kUtil);
    linker->SetFloat(2.0f, kUtil);
    EXPECT_NO_THROW(t.B().RemoveAll(0, nullptr));
    EXPECT_EQ(t.B().GetCount(), 0);
    EXPECT_EQ(linker->GetLink(kLink), nullptr);
    EXPECT_EQ(CheckLinkInvariant({&t.A(), &t.B()}), "");
    EXPECT_EQ(progress.pumped, 2);
    EXPECT_THROW(linker->SetFloat(3.0f, kUtil), CUserException);
    SetCalculationProgress(nullptr);
}

TEST(RecordCopy, CopyAndCompareStopWhereTypesDiffer) {
    TestDocument t;
    CTestRec* a = t.Add(t.A());
    CTestRec* b = t.Add(t.A());
    CTestRec* target = t.Add(t.B());
    a->SetByte(9, kByte);
    a->SetBool(0, kBool);
    a->SetInt(8, kInt);
    a->SetInt(1, kType);  // skipped: flagged 0x100
    a->SetLink(target, kLink);
    EXPECT_FALSE(b->IsEqual(a));
    b->CopyColumnsFrom(a);
    EXPECT_EQ(b->GetInt(kInt), 8);
    EXPECT_EQ(b->GetInt(kType), 0);
    EXPECT_EQ(b->GetLink(kLink), target);
    EXPECT_EQ(target->GetBackReferenceCount(), 2);  // the copy's link has its back-reference
    EXPECT_TRUE(b->IsEqual(a));
    EXPECT_TRUE(b->IsEqual(a, 3));

    auto* nest = new CNestRec;  // column 0 is an int where CTestRec has a byte
    t.B().AddTail(nest);
    nest->SetInt(5, kNestValue);
    b->CopyColumnsFrom(nest);
    EXPECT_EQ(b->GetByte(kByte), 9);
    EXPECT_FALSE(b->IsEqual(nest, 1));
}

// ---- notices of classes that keep the framework's own hooks ----

enum NoticeTestColumn { kNoticeResult = 0, kNoticeInput = 1 };

// A record class with nothing of its own to tell: its writes reach only bindings.
class CPlainNoticeRec : public CVxRecord {
    VX_DECLARE_SERIAL(CPlainNoticeRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        DeclareFloat(dx, m_value, kNoticeResult, 0, 2, "%.2f", 0, 0, 0, 0,
                     0);  // a result (status mask 2)
        DeclareFloat(dx, m_input, kNoticeInput, 0, 0, "%.2f", 0, 0, 0, 0, 0);  // an input
    }
    float m_value = 0, m_input = 0;
};
VX_IMPLEMENT_SERIAL(CPlainNoticeRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

// One that tells its owners itself.
class CRelayingRec : public CPlainNoticeRec {
    VX_DECLARE_SERIAL(CRelayingRec)
public:
    void ColumnChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                       int column, int row, bool rejected) override {
        TestLog::Add(VxFormat("relayed col %i", column));
        CPlainNoticeRec::ColumnChanged(record, flags, sender, column, row, rejected);
    }
};
VX_IMPLEMENT_SERIAL(CRelayingRec, CPlainNoticeRec, 510 | VERSIONABLE_SCHEMA)

// A class that listens to its own changes but has no run-time class of its own: it shares
// CPlainNoticeRec's.
class CListeningWithoutClass : public CPlainNoticeRec {
public:
    void OnDataChanged(CVxRecord*, std::uint32_t, CVxDataDestination*, int column, int) override {
        TestLog::Add(VxFormat("heard col %i", column));
    }
};

TEST(RecordNotices, TheClassTraitSaysWhetherAClassKeepsTheFrameworksHooks) {
    CPlainNoticeRec plain;
    CRelayingRec relaying;
    CListeningWithoutClass withoutClass;
    CTestRec listening;
    CVxRecordList list;
    const struct {
        const CObject* object;
        bool plain;
    } cases[] = {
        {&plain, true},          // nothing overridden
        {&list, true},           // a list: the data source's own ColumnChanged
        {&relaying, false},      // ColumnChanged overridden
        {&listening, false},     // OnDataChanged overridden
        {&withoutClass, false},  // another type behind the run-time class: nothing is known
    };
    for (const auto& c : cases)
        EXPECT_EQ((c.object->GetExactClassTraits() & CVxDataSource::kPlainNotices) != 0, c.plain)
            << c.object->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(withoutClass.GetRuntimeClass(), RUNTIME_CLASS(CPlainNoticeRec));
}

TEST(RecordNotices, AWriteOfAPlainRecordReachesTheListsBindingsThenItsOwn) {
    TestDocument t;
    auto* r = new CPlainNoticeRec;
    t.A().AddTail(r);
    CTestDestination column{"column"}, whole{"whole"}, listColumn{"list"};
    CTestSpreadInfo form{"form"}, grid{"grid"};
    form.m_destinations = {&column, &whole};
    grid.m_destinations = {&listColumn};
    TestLog::Clear();
    t.doc.SetModifiedFlag(false);
    r->ChangeFloat(2.5f, 0, nullptr, kNoticeResult);  // nothing bound yet: stored, nobody told
    EXPECT_FLOAT_EQ(r->GetFloat(kNoticeResult), 2.5f);
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_TRUE(TestLog::Lines().empty());

    r->AddBinding(0, &form, 0);
    r->AddBinding(VX_ALL_COLUMNS, &form, 1);
    t.A().AddBinding(0, &grid, 0);
    r->ChangeFloat(3.5f, 0, nullptr, kNoticeResult);
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"list cell col 0", "column cell col 0", "whole cell col 0"}));

    // Bound to the list only.
    r->MoveBindings(&form, nullptr);
    TestLog::Clear();
    r->ChangeFloat(4.5f, 0, nullptr, kNoticeResult);
    EXPECT_EQ(TestLog::Lines(), (Lines{"list cell col 0"}));
    t.A().MoveBindings(&grid, nullptr);
}

// Written without anybody to tell, a value still has every effect a write has.
TEST(RecordNotices, AQuietWriteStoresRecordsUndoMarksAndPumpsAsAnyWrite) {
    TestDocument t;
    auto* r = new CPlainNoticeRec;
    t.A().AddTail(r);
    r->ChangeFloat(1.0f, 0, nullptr, kNoticeResult);  // the first write learns the class's notices

    t.doc.SetStatusFlags(6);
    t.doc.SetModifiedFlag(false);
    t.Undo().BeginAction(27446);
    r->ChangeFloat(2.0f, 0, nullptr, kNoticeResult);
    r->ChangeFloat(2.0f, 0, nullptr, kNoticeResult);  // unchanged: no second item
    t.Undo().EndAction();
    EXPECT_EQ(r->GetFloat(kNoticeResult), 2.0f);
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_EQ(t.doc.GetStatusFlags(), 6);  // a result column keeps the status
    ASSERT_EQ(t.Undo().GetUndoCount(), 1);
    t.Undo().Undo();
    EXPECT_EQ(r->GetFloat(kNoticeResult), 1.0f);

    r->ChangeFloat(3.0f, 0, nullptr, kNoticeInput);  // an input column clears it
    EXPECT_EQ(t.doc.GetStatusFlags(), 0);

    CancellingProgress progress;
    SetCalculationProgress(&progress);
    r->ChangeFloat(4.0f, 0, nullptr, kNoticeResult);
    r->ChangeFloat(5.0f, 0, nullptr, kNoticeResult);
    EXPECT_THROW(r->ChangeFloat(6.0f, 0, nullptr, kNoticeResult), CUserException);
    SetCalculationProgress(nullptr);
    EXPECT_EQ(progress.pumped, 3);
    EXPECT_EQ(r->GetFloat(kNoticeResult), 6.0f);
}

TEST(RecordNotices, ClassesWithTheirOwnHooksAreToldThroughThem) {
    TestDocument t;
    auto* listening = new CListeningWithoutClass;
    auto* relaying = new CRelayingRec;
    t.A().AddTail(listening);
    t.A().AddTail(relaying);
    TestLog::Clear();
    listening->ChangeFloat(1.5f, 0, nullptr, kNoticeResult);
    relaying->ChangeFloat(2.5f, 0, nullptr, kNoticeResult);
    EXPECT_EQ(TestLog::Lines(), (Lines{"heard col 0", "relayed col 0"}));
}

}  // namespace
