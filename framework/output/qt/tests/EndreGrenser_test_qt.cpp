// The change-limits dialog: the checks in their order with their messages and focus, what OK
// stores in the column's descriptor and in the user's settings, and how the data controls open it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxIniFile.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/output/qt/EndreGrenserDialog.h"
#include "framework/output/qt/tests/DialogTestSupport.h"
#include "framework/ui/VxEditData.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

// A record with a float column whose fixed minimum 0.5 is shown rounded by "%.0f", an int column,
// a float column whose fixed limits contradict each other, and a text.
class CLimitRec : public CVxRecord {
    VX_DECLARE_SERIAL(CLimitRec)
public:
    // The third argument is the column number that the tests pass to GetColInfo, Run and Stored.
    // Column 0 accepts 0.5 to 100 and column 1 accepts 0 to 10, while column 2 has its minimum 5
    // above its maximum 1, so no input can satisfy it.
    void DeclareColumns(CVxDataExchange& dx) override {
        CVxRecord::DeclareColumns(dx);
        // "%.0f" turns 0.5 into "0". A user minimum of 0.2 is above that shown text but below the
        // real limit, so its refusal proves the check uses the descriptor's value and not the
        // rounded one.
        DeclareFloat(dx, m_float, 0, VXF_MIN | VXF_MAX | VXF_NEGATED, 0, "%.0f", 0, 0.5f, 100, 0,
                     0);
        DeclareInt(dx, m_int, 1, VXF_MIN | VXF_MAX, 0, "%i", 0, 0, 10, 0, 0);
        DeclareFloat(dx, m_crossed, 2, VXF_MIN | VXF_MAX, 0, "%.1f", 0, 5, 1, 0, 0);
        DeclareString(dx, m_text, 3, 0, 0, "");
    }
    float m_float = 1, m_crossed = 0;
    std::int32_t m_int = 0;
    std::string m_text;
};
VX_IMPLEMENT_SERIAL(CLimitRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

namespace {

// Each test gets its own settings key and a saved copy of every column's flags and limits. The
// tests change descriptors that belong to the record class, so anything not put back would reach
// the next test.
class EndreGrenserTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        SetApplicationProfileKey("Software\\KMR\\KVERK\\Revira\\TEST\\limits");
        // Fixes the decimal point, so texts such as "0.2" are read alike whatever the machine's
        // locale.
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        info = rec.GetRecordInfo();
        // A failure here skips the test body, but TearDown still runs. The list of saved columns
        // is then empty, so its loop never touches the null info.
        ASSERT_NE(info, nullptr);
        floatCol = info->GetColInfo(0);
        declaredFlags = floatCol->m_flags;
        // The descriptors are the class's own and outlive the test: every column is put back.
        for (std::uint16_t id : info->GetDeclarationOrder())
            declared.push_back(
                {id, info->GetColInfo(id)->m_flags, info->GetColInfo(id)->GetLimitsText()});
    }
    // Undoes SetUp in reverse: columns, country settings, profile key, then the base class.
    void TearDown() override {
        for (const Declared& d : declared) {
            info->GetColInfo(d.id)->SetLimitsText(d.limits);
            // Flags are written after the limits text, so the saved value stands whatever
            // SetLimitsText does to them.
            info->GetColInfo(d.id)->m_flags = d.flags;
        }
        // SetUp appends to this list and can run again on the same fixture, so the old entries
        // must go first.
        declared.clear();
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{});
        SetApplicationProfileKey({});
        SettingsSandbox::TearDown();
    }
    // What the user does: each row's check box and text (null: left as shown), the row named as
    // its controls are without their kind ("userMinimum": "userMinimumCheck", "userMinimumEdit").
    struct Row {
        const char* limit;
        bool checked;
        const char* text;
    };
    // Runs the dialog on column `col` with the rows set, then OK; answers the dialog's result and
    // the name of the control that has the focus afterwards (empty when it closed).
    std::pair<int, std::string> Run(int col, const std::vector<Row>& rows) {
        CEndreGrenserDialog dialog(CVxDataCell(&rec, col));
        std::string focus;
        int result = 0;
        WhileModal<CEndreGrenserDialog>(
            [&] { result = dialog.DoModal(); },
            [&](CEndreGrenserDialog& d) {
                for (const Row& r : rows) {
                    const std::string limit = r.limit;
                    auto* check = Control<QCheckBox>(&d, (limit + "Check").c_str());
                    auto* edit = Control<QLineEdit>(&d, (limit + "Edit").c_str());
                    ASSERT_TRUE(check != nullptr && edit != nullptr) << limit;
                    // Both calls work on disabled controls too, so a text can be set in a row
                    // whose box is left unchecked.
                    check->setChecked(r.checked);
                    if (r.text != nullptr) edit->setText(QString::fromUtf8(r.text));
                }
                formdriving::ClickOk(&d);
                // An accepted OK hides the dialog and leaves the name empty. QWidget::focusWidget
                // gives the child that last got the focus even if the window is not active, so no
                // real window activation is needed.
                if (d.isVisible() && d.focusWidget() != nullptr)
                    focus = d.focusWidget()->objectName().toStdString();
            });
        return {result, focus};
    }
    // Reads through a new CAppUserFile, so the answer comes from the settings and not from the
    // dialog or the descriptor. Column 0 is kept under the key "Felt0".
    std::string Stored(int col) {
        return CAppUserFile().GetString(info->GetLimitsSection(), "Felt" + std::to_string(col));
    }

    CScriptedMessageBox boxes;
    CLimitRec rec;
    CVxRecordInfo* info = nullptr;
    CVxColInfo* floatCol = nullptr;
    std::uint16_t declaredFlags = 0;
    struct Declared {
        std::uint16_t id;
        std::uint16_t flags;
        std::string limits;
    };
    std::vector<Declared> declared;
};

// Runs each case through the dialog and compares result, message and focus. Where several rules
// are broken, the one message expected fixes the order: with minimum 50, maximum 40 and default
// 99, only the minimum against the maximum is reported, though 99 is out of range as well.
TEST_F(EndreGrenserTest, TheChecksInTheirOrderWithTheirMessagesAndFocus) {
    struct Case {
        const char* name;
        int col;
        std::vector<Row> rows;
        unsigned message;   // 0: accepted
        const char* focus;  // the control with the focus after a refusal
    };
    const Case cases[] = {
        // The fixed minimum's edit is disabled and cannot take the focus: it stays on the OK
        // button the user clicked.
        {"fixed minimum above fixed maximum", 2, {}, 27155, "okButton"},
        {"user minimum above user maximum",
         0,
         {{"userMinimum", true, "50"}, {"userMaximum", true, "40"}, {"defaultValue", true, "99"}},
         27156,
         "userMinimumEdit"},
        {"user minimum below the rounded fixed minimum",
         0,
         {{"userMinimum", true, "0.2"}},
         27157,
         "userMinimumEdit"},
        {"user maximum above fixed maximum",
         0,
         {{"userMaximum", true, "150"}},
         27158,
         "userMaximumEdit"},
        {"default above fixed maximum",
         0,
         {{"defaultValue", true, "200"}},
         27159,
         "defaultValueEdit"},
        {"default below the user minimum",
         0,
         {{"userMinimum", true, "10"}, {"userMaximum", true, "20"}, {"defaultValue", true, "5"}},
         27159,
         "defaultValueEdit"},
        {"default outside but not checked",
         0,
         {{"userMinimum", true, "10"}, {"userMaximum", true, "20"}, {"defaultValue", false, "5"}},
         0,
         ""},
        {"user minimum equal to the fixed minimum", 0, {{"userMinimum", true, "0.5"}}, 0, ""},
        {"int column within its limits",
         1,
         {{"userMaximum", true, "8"}, {"defaultValue", true, "3"}},
         0,
         ""},
    };
    for (const Case& c : cases) {
        // A recorder for this case alone, so the count below starts from zero.
        CScriptedMessageBox messages;
        const auto [result, focus] = Run(c.col, c.rows);
        if (c.message == 0) {
            EXPECT_EQ(result, IDOK) << c.name;
            EXPECT_TRUE(messages.Calls().empty()) << c.name;
        } else {
            // A refused OK leaves the dialog open, so IDCANCEL comes from its being closed
            // afterwards.
            EXPECT_EQ(result, IDCANCEL) << c.name;
            ASSERT_EQ(messages.Calls().size(), 1u) << c.name;
            EXPECT_EQ(messages.Calls()[0].text, LoadString(c.message)) << c.name;
            EXPECT_EQ(messages.Calls()[0].type & MB_ICONMASK, unsigned(MB_ICONSTOP)) << c.name;
            EXPECT_EQ(focus, c.focus) << c.name;
        }
        // An accepted case writes to the shared descriptor: the unchecked default leaves user
        // limits 10 and 20 on column 0, which the next case would otherwise start with. Ending on
        // SetUp gives the framework's own final TearDown its partner.
        TearDown();
        SetUp();
    }
}

// OK is never clicked here, so only the state of the controls is examined.
TEST_F(EndreGrenserTest, TheFixedRowsShowTheDescriptorAndCannotBeEdited) {
    CEndreGrenserDialog dialog(CVxDataCell(&rec, 0));
    WhileModal<CEndreGrenserDialog>(
        [&] { dialog.DoModal(); },
        [&](CEndreGrenserDialog& d) {
            for (const char* name : {"fixedMinimumCheck", "fixedMinimumEdit", "fixedMaximumCheck",
                                     "fixedMaximumEdit"}) {
                const QWidget* fixed = Control(&d, name);
                EXPECT_TRUE(fixed != nullptr && !fixed->isEnabled()) << name;
            }
            EXPECT_TRUE(Control<QCheckBox>(&d, "fixedMinimumCheck")->isChecked());
            EXPECT_TRUE(Control<QCheckBox>(&d, "fixedMaximumCheck")->isChecked());
            EXPECT_FALSE(Control<QCheckBox>(&d, "userMinimumCheck")->isChecked());
            EXPECT_FALSE(Control<QLineEdit>(&d, "userMinimumEdit")->isEnabled());
            EXPECT_EQ(Control<QLineEdit>(&d, "fixedMaximumEdit")->text(), "100");
            // The toggle signal is handled at once, so the edit can be tested on the next line.
            Control<QCheckBox>(&d, "userMinimumCheck")->setChecked(true);
            EXPECT_TRUE(Control<QLineEdit>(&d, "userMinimumEdit")->isEnabled());
        });
}

TEST_F(EndreGrenserTest, OkStoresInTheDescriptorAndTheSettingsAndANewDictionaryReadsThemBack) {
    const auto [result, focus] = Run(
        0, {{"userMinimum", true, "2"}, {"userMaximum", true, "60"}, {"defaultValue", true, "4"}});
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(floatCol->GetFloatUserMin(), 2.0f);
    EXPECT_EQ(floatCol->GetFloatUserMax(), 60.0f);
    EXPECT_EQ(floatCol->GetFloatStoredDefault(), 4.0f);
    EXPECT_EQ(floatCol->m_flags, declaredFlags | VXF_USERMIN | VXF_USERMAX | VXF_DEFAULT)
        << "the declared flags (the sign among them) stay";
    // The fields are flags, default, user minimum and user maximum. The declared flags make 70;
    // user minimum adds 8, user maximum 16 and default 1, which gives 95.
    EXPECT_EQ(Stored(0), "95,4.000000,2.000000,60.000000");
    // At the next start the dictionary is built again: the declaration, then the stored limits.
    floatCol->m_flags = declaredFlags;
    // Wiping the values first means that 60 and 4 can only come back from the settings.
    floatCol->SetFloatUserMin(0);
    floatCol->SetFloatUserMax(0);
    floatCol->SetFloatDefault(0);
    info->ReadUserLimits();
    EXPECT_EQ(floatCol->GetFloatUserMax(), 60.0f);
    EXPECT_EQ(floatCol->GetFloatStoredDefault(), 4.0f);
    EXPECT_TRUE(floatCol->HasFlag(VXF_USERMIN));
}

TEST_F(EndreGrenserTest, UncheckingTheUserMinimumClearsItsFlagInTheStoredText) {
    // Set before Run builds the dialog, so there is a user minimum to uncheck.
    floatCol->m_flags |= VXF_USERMIN;
    floatCol->SetFloatUserMin(3);
    ASSERT_EQ(Run(0, {{"userMinimum", false, nullptr}}).first, IDOK);
    EXPECT_FALSE(floatCol->HasFlag(VXF_USERMIN));
    // Only the flag goes: the value 3 stays in its field, and 70 is the declared flags alone.
    EXPECT_EQ(Stored(0), "70,0.000000,3.000000,0.000000");  // 0x46: no 0x8
}

// The user types "12,5" but the stored text keeps the point, because commas separate its four
// fields. The flags are 70 + 16 = 86.
TEST_F(EndreGrenserTest, TheStoredTextIsTheSameUnderADecimalComma) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    ASSERT_EQ(Run(0, {{"userMaximum", true, "12,5"}}).first, IDOK);
    EXPECT_EQ(floatCol->GetFloatUserMax(), 12.5f);
    EXPECT_EQ(Stored(0), "86,0.000000,0.000000,12.500000");
}

TEST_F(EndreGrenserTest, TheDataControlsOpenItForNumbersOnly) {
    CEndreGrenserDialog::Install();
    // Column 3 is a text, so the call answers 0 after one message box and no dialog is driven.
    EXPECT_EQ(CVxEditData::ChangeLimits(&rec, 3), 0);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, LoadString(27154));
    int answer = -1;
    WhileModal<CEndreGrenserDialog>(
        [&] { answer = CVxEditData::ChangeLimits(&rec, 1); },
        [](CEndreGrenserDialog& d) {
            Control<QCheckBox>(&d, "userMaximumCheck")->setChecked(true);
            Control<QLineEdit>(&d, "userMaximumEdit")->setText("7");
            formdriving::ClickOk(&d);
        });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(info->GetColInfo(1)->GetIntUserMax(), 7);
    // An int column stores its limits without decimals. It lacks the sign flag of column 0, so its
    // declared flags are 6, and the user maximum adds 16.
    EXPECT_EQ(Stored(1), "22,0,0,7");
    // The registration is static and would outlive this test, so it is removed here; TearDown does
    // not do it.
    CVxEditData::SetChangeLimitsDialog(nullptr);
    info->GetColInfo(1)->m_flags &= static_cast<std::uint16_t>(~VXF_USERMAX);
}

}  // namespace
