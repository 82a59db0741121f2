// The text table file: exact bytes written, every field rule of the reader (decimal comma,
// blank lines, CR, non-finite and missing values), files refused for a profile of no section's
// size, status from the tags, and the paths a text open and a text save use.
#include <gtest/gtest.h>

#include <string>

#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibTextFile.h"
#include "timber/ProLibTextLine.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/tests/timber_test_model.h"

namespace {

// Checks the text form of a profile table in both directions. ReadTextLine turns one
// semicolon-separated line into a group, a table and a profile, ProLibTextFile::Read does this for
// a whole file after checking its section sizes, and Write turns the tree back into bytes. The
// tags in the keys set the document's status on the way in. Number scanning and the choice of file
// paths are tested on their own at the end.
const std::string kKey = "//STD/NOR/TIM/R/KSAW";

// The indexes must exist, since groups and tables are cast without a check. Profil alone uses a
// checked cast and gives null for a profile of another class.
struct TextDoc {
    explicit TextDoc(int status) {
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        // A status of -1 stands for a document that has none yet, so that the tags read decide it.
        run->SetInt(status, PROLIB_STATUS);
    }
    CVxRecordList* Tables(int g) {
        return static_cast<CProLibProfilGruppeHolder*>(run->GetGroups()->GetAt(g))->GetTables();
    }
    CProLibProfilTabell* Profiles(int g, int t) {
        return static_cast<CProLibProfilTabellHolder*>(Tables(g)->GetAt(t))->GetProfiles();
    }
    C_Rekt_Tre_Profil* Profil(int g, int t, int p) {
        return dynamic_cast<C_Rekt_Tre_Profil*>(Profiles(g, t)->GetAt(p));
    }
    CPxtDocument doc;
    CTreProfilKjoringRec* run;
};

using TableTextTest = TimberTest;

// Only height and width are given in the input lines; the seven values after them are computed.
// Both profiles are 48 x 98, so they share one value string, and the name "48x98 special" has no
// effect on the numbers.
TEST_F(TableTextTest, WriterGivesTheExactBytes) {
    TextDoc t(0);
    ASSERT_GT(t.run->ReadTextLine(kKey + ";0;'48x98';'Sawn';'';'';0;0.098;0.048"), 0);
    ASSERT_GT(t.run->ReadTextLine(kKey + ";1;'48x98 special';'';'';'';0;0.098;0.048"), 0);
    // 48 x 98: surface 2 (0.146) = 0.2920; A = 4.704e-3; 500 A = 2.35;
    // Iy = 0.048 * 0.098^3 / 12 = 3.765e-6; Iz = 0.098 * 0.048^3 / 12 = 9.032e-7;
    // Wy = 0.048 * 0.098^2 / 6 = 7.683e-5; Wz = 0.098 * 0.048^2 / 6 = 3.763e-5.
    const std::string values =
        "\t0.098;\t0.048;\t0.2920;\t4.704e-03;\t2.35;\t3.765e-06;\t9.032e-07;\t7.683e-05;"
        "\t3.763e-05\r\n";
    // The heading lines start with "!", which the reader skips, so the output can be read back.
    // The letter \xE6 is one byte in the file, while the model's own group name holds it as the
    // two UTF-8 bytes C3 A6.
    const std::string expected =
        "!     Dette er en automatisk generert profiltabell.\r\n"
        "!\r\n!     Rektangul\xE6rt virke\r\n!\r\n"
        "!\r\n!     Tverrsnitt av skurlast\r\n!\r\n" +
        kKey + ";   0;\t'48x98';\t\t'Sawn';\t'';\t'';\t 0;" + values + kKey +
        ";   1;\t'48x98 special';\t'';\t'';\t'';\t 0;" + values;
    EXPECT_EQ(ProLibTextFile::Write(*t.run), expected);
}

// The fields are key, kind, name, description, two texts and a number, then height and width. A
// missing or unreadable value becomes 0 and the line is still taken; a line without a key or a
// name is not. The size limits belong to reading a whole file, which is why a profile of height
// and width 0 passes here.
TEST_F(TableTextTest, ReaderFieldRules) {
    struct Case {
        const char* name;
        std::string line;
        bool taken;
        int kind;
        std::string profile, description;
        float h, b;
    };
    const Case cases[] = {
        {"plain", kKey + ";   0;\t'48x98';\t\t'Sawn';\t'';\t'';\t 0;\t0.098;\t0.048;\t0.29", true,
         0, "48x98", "Sawn", 0.098f, 0.048f},
        {"decimal comma", kKey + ";2;'a';'';'';'';0;0,098;\t0,048", true, 2, "a", "", 0.098f,
         0.048f},
        {"carriage return", kKey + ";0;'a';'';'';'';0;0.098;0.048\r", true, 0, "a", "", 0.098f,
         0.048f},
        {"eight fields: one value", kKey + ";0;' b c ';'d';'';'';0;0.12", true, 0, "b c", "d",
         0.12f, 0.0f},
        {"no value field", kKey + ";3;'a';'d'", true, 3, "a", "d", 0.0f, 0.0f},
        {"non-finite values", kKey + ";0;'a';'';'';'';0;inf;nan", true, 0, "a", "", 0.0f, 0.0f},
        {"huge value", kKey + ";0;'a';'';'';'';0;1e999;0.05", true, 0, "a", "", 0.0f, 0.05f},
        {"text and trailing text", kKey + ";0;'a';'';'';'';0;abc;0.05m", true, 0, "a", "", 0.0f,
         0.05f},
        {"blank", "", false, 0, "", "", 0, 0},
        {"white space only", " \t\r", false, 0, "", "", 0, 0},
        {"comment", "!" + kKey + ";0;'a';'';'';'';0;1;1", false, 0, "", "", 0, 0},
        {"empty key", ";0;'a';'';'';'';0;1;1", false, 0, "", "", 0, 0},
        // Lines of another kind of text name no profile.
        {"words only", "Handleliste for helgen", false, 0, "", "", 0, 0},
        {"no name field", kKey + ";0", false, 0, "", "", 0, 0},
        {"empty name", kKey + ";0;'';'d';'';'';0;0.1;0.05", false, 0, "", "", 0, 0},
        {"ignored table", "//STD/NOR/TIM/R/FANER;0;'a';'';'';'';0;1;1", false, 0, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        // A new document for each line, so that a profile left from an earlier case cannot count
        // as taken.
        TextDoc t(0);
        const int result = t.run->ReadTextLine(c.line);
        // Tested from the outside in: a refused line may leave no group, or a group without tables
        // as the FANER key does, and the inner lists must not be asked for then.
        const bool hasProfile = t.run->GetGroups()->GetCount() > 0 && t.Tables(0)->GetCount() > 0 &&
                                t.Profiles(0, 0)->GetCount() > 0;
        EXPECT_EQ(hasProfile, c.taken) << c.name;
        // The return value has to agree with the tree: above 0 exactly when a profile was stored.
        EXPECT_EQ(result > 0, c.taken) << c.name;
        if (!c.taken || !hasProfile) continue;
        C_Rekt_Tre_Profil* p = t.Profil(0, 0, 0);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->GetText(PROFIL_NAME), c.profile) << c.name;
        EXPECT_EQ(p->GetText(PROFIL_TEXT), c.description) << c.name;
        EXPECT_EQ(p->GetInt(PROFIL_KIND), c.kind) << c.name;
        EXPECT_FLOAT_EQ(p->GetFloat(REKT_H), c.h) << c.name;
        EXPECT_FLOAT_EQ(p->GetFloat(REKT_B), c.b) << c.name;
        // The derived values are recomputed, never taken from the file.
        EXPECT_FLOAT_EQ(p->GetFloat(REKT_AREA), c.h * c.b) << c.name;
    }
}

// Written, read and written again, the bytes must be the same, which covers keys, names and values
// in one comparison. The copy starts without a status and gets 1 from the user tags.
TEST_F(TableTextTest, FileRoundTripAndStatusFromTags) {
    TextDoc source(1);
    source.run->ReadTextLine("//OPS/NOR/TIM/R/EGENK0;0;'45x95';'x';'';'';0;0.095;0.045");
    source.run->ReadTextLine("//OPS/NOR/TIM/R/EGENL0;0;'115x315';'';'';'';0;0.315;0.115");
    const std::string bytes = ProLibTextFile::Write(*source.run);
    // Blank lines and bare CR lines in between change nothing.
    std::string withBlanks = bytes;
    // Goes in just before the first profile line, after the headings.
    withBlanks.insert(withBlanks.find("//OPS"), "\r\n  \r\n\n");

    TextDoc copy(-1);
    // The return value counts profiles, not lines: the headings and blank lines add nothing to the
    // 2.
    EXPECT_EQ(ProLibTextFile::Read(*copy.run, withBlanks), 2);
    EXPECT_EQ(copy.run->GetStatus(), 1);
    EXPECT_EQ(ProLibTextFile::Write(*copy.run), bytes);
    ASSERT_EQ(copy.Tables(0)->GetCount(), 2);
    EXPECT_EQ(copy.Tables(0)->GetAt(1)->GetInt(HOLDER_KIND), 6);
    EXPECT_FLOAT_EQ(copy.Profil(0, 1, 0)->GetFloat(REKT_H), 0.315f);

    // Mixed tags: the highest wins and every key carries it.
    TextDoc mixed(-1);
    const std::string file = kKey +
                             ";0;'a';'';'';'';0;0.1;0.05\r\n"
                             "//EDI/NOR/TIM/R/GLUE;0;'b';'';'';'';0;0.2;0.1\r\n"
                             "//OPS/NOR/TIM/R/KSAW;0;'c';'';'';'';0;0.3;0.1\r\n";
    // "a" starts a standard KSAW table, "b" raises the document to 2 and retags that table, and
    // "c", with a user tag, must then find it under the edited tag. That gives two tables for
    // three profiles.
    EXPECT_EQ(ProLibTextFile::Read(*mixed.run, file), 3);
    EXPECT_EQ(mixed.run->GetStatus(), 2);
    ASSERT_EQ(mixed.Tables(0)->GetCount(), 2);
    EXPECT_EQ(mixed.Tables(0)->GetAt(0)->GetText(HOLDER_KEY), "//EDI/NOR/TIM/R/KSAW");
    EXPECT_EQ(mixed.Profiles(0, 0)->GetCount(), 2);  // "c" landed in the retagged table
}

// A file is read only when each of its profile lines gives a section: height and width above 0
// and at most the 3 m a table takes, as a paste must. Otherwise nothing of it is read: the table
// that was there keeps its one profile.
TEST_F(TableTextTest, AFileWithAProfileOfNoSectionSizeIsNotRead) {
    // This line is read first on its own and then repeated in each file. Having the same key and
    // name, it overwrites its profile, so an accepted file ends with 2 profiles and not 3.
    const std::string good = "//OPS/NOR/TIM/R/EGENK0;0;'48x98';'';'';'';0;0.098;0.048\r\n";
    struct Case {
        const char* name;
        std::string values;
        int read;
    };
    // A read of 2 means both lines were taken and -1 that the file was refused. The upper limit is
    // inclusive: 3 passes and 3.001 does not, while 0 is already too small.
    const Case cases[] = {
        {"sizes", "0.198;0.048", 2},
        {"a large beam", "2.0;0.5", 2},
        {"the largest section", "3;3", 2},
        {"height 198 (mm meant)", "198;0.048", -1},
        {"width 48 (mm meant)", "0.198;48", -1},
        {"height just above 3 m", "3.001;0.048", -1},
        {"height below 0", "-0.198;0.048", -1},
        {"width 0", "0.198;0", -1},
        {"no values", "", -1},
        {"height not a number", "abc;0.048", -1},
        {"infinite height", "inf;0.048", -1},
        {"moments beyond a float", "1e10;0.048", -1},
        {"width beyond a float", "0.048;1e10", -1},
    };
    for (const Case& c : cases) {
        TextDoc t(1);
        ASSERT_EQ(ProLibTextFile::Read(*t.run, good), 1) << c.name;
        // The tested line comes after a good one, so a fault further down must still stop the
        // whole file. The closing "!" line is a comment and gives no profile.
        const std::string file =
            good + kKey + ";0;'x';'';'';'';0;" + c.values + "\r\n" + "! slutt\r\n";
        EXPECT_EQ(ProLibTextFile::Read(*t.run, file), c.read) << c.name;
        int profiles = 0;
        // Summed over groups and tables because "x" goes into KSAW and the other profile into
        // EGENK0.
        for (int g = 0; g < t.run->GetGroups()->GetCount(); ++g)
            for (int i = 0; i < t.Tables(g)->GetCount(); ++i)
                profiles += t.Profiles(g, i)->GetCount();
        EXPECT_EQ(profiles, c.read > 0 ? 2 : 1) << c.name;
    }
}

// The number is read from the front of the field after white space, with a comma or a point. In
// "2e" the exponent has no digits, so the number ends at 2. The words inf and nan and a value too
// large for a double, such as 1e400, are refused.
TEST_F(TableTextTest, ValueFieldScanning) {
    struct Case {
        const char* field;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"0.048", true, 0.048},     {"\t0.048", true, 0.048}, {" 0,048 ", true, 0.048},
        {"-1.5e-3", true, -1.5e-3}, {"12", true, 12.0},       {"5.", true, 5.0},
        {".5", true, 0.5},          {"2e", true, 2.0},        {"", false, 0.0},
        {"abc", false, 0.0},        {"inf", false, 0.0},      {"nan", false, 0.0},
        {"-infinity", false, 0.0},  {"1e400", false, 0.0},    {"-", false, 0.0},
    };
    for (const Case& c : cases) {
        // Starts at 99 to show that a refused field sets the value to 0 and does not leave the old
        // one.
        double v = 99.0;
        EXPECT_EQ(ScanValueField(c.field, v), c.ok) << "'" << c.field << "'";
        EXPECT_DOUBLE_EQ(v, c.value) << "'" << c.field << "'";
    }
}

// Only the last extension is cut, whatever its case: "tabell.v2.Sd" keeps ".v2". A dot in a folder
// name does not count, with either kind of slash, so "/home/a.b/tabell" is not shortened.
TEST_F(TableTextTest, PathsOfTextOpenAndTextSave) {
    struct Case {
        const char* path;
        const char* binary;  // after opening it as text
        const char* cut;     // before saving as text
    };
    const Case cases[] = {
        {"/home/a/tabell.sd", "/home/a/tabell.tpr", "/home/a/tabell"},
        {"/home/a/TABELL.SD", "/home/a/TABELL.tpr", "/home/a/TABELL"},
        {"/home/a/tabell.v2.Sd", "/home/a/tabell.v2.tpr", "/home/a/tabell.v2"},
        {"/home/a.b/tabell", "/home/a.b/tabell.tpr", "/home/a.b/tabell"},
        {"C:\\data.d\\tabell", "C:\\data.d\\tabell.tpr", "C:\\data.d\\tabell"},
        {"tabell", "tabell.tpr", "tabell"},
        {"tabell.tpr", "tabell.tpr", "tabell"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BinaryPathForTextFile(c.path), c.binary) << c.path;
        EXPECT_EQ(CutExtension(c.path), c.cut) << c.path;
        const std::string opened = BinaryPathForTextFile(c.path);
        // The length is tested first, since size() is unsigned and subtracting 4 from a shorter
        // one would wrap around.
        EXPECT_TRUE(opened.size() >= 4 && opened.compare(opened.size() - 4, 4, ".tpr") == 0);
    }
}

}  // namespace
