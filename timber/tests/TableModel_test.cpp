// The cross-section table model: status tags, kinds from keys, find-or-create with status
// raising and retagging, skipped keys, new user tables and the permission to edit.
#include <gtest/gtest.h>

#include <string>

#include "platform/messagebox.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/C_Rekt_Tre_Tabell.h"
#include "timber/C_Rekt_Tre_TabellHolder.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/ProLibStatusTag.h"
#include "timber/TreProfilGruppeHolder.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/TreTableKeys.h"
#include "timber/tests/timber_test_model.h"

namespace {

// Feeds tagged keys such as //STD/NOR/TIM/R/KSAW to a timber run record and reads back the tree
// they build: groups, the table holders in them and the profile lists the holders carry. A key is
// split into a status tag and a path, the path gives the group and table kinds, and find-or-create
// then reuses or adds the nodes. The document has one status, 0 standard, 1 user or 2 edited,
// which the tags in the tree follow. Message box answers must be queued before the call that asks,
// and tests that set the static administration flag put it back to false.
const std::string kStd = "//STD/NOR";
const std::string kOps = "//OPS/NOR";
const std::string kEdi = "//EDI/NOR";

// The document owns the run record; run is only a borrowed pointer into it, good for as long as
// doc lives and keeps that record.
struct TableDoc {
    explicit TableDoc(int status) {
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        // Written straight into the field, without OnNewDocument, so that a test chooses its own
        // starting status: 0 gives keys with the standard tag, 1 with the user tag.
        run->SetInt(status, PROLIB_STATUS);
    }
    // The cast is unchecked, so the group must exist: tests that expect an empty tree check the
    // count first.
    CProLibProfilGruppeHolder* Group(int i) {
        return static_cast<CProLibProfilGruppeHolder*>(run->GetGroups()->GetAt(i));
    }
    // Both indexes are positions in creation order, not kinds. They shift when a table before them
    // is removed.
    CProLibProfilTabellHolder* Table(int g, int t) {
        return static_cast<CProLibProfilTabellHolder*>(Group(g)->GetTables()->GetAt(t));
    }
    CPxtDocument doc;
    CTreProfilKjoringRec* run;
};

using TableModelTest = TimberTest;

// SplitStatusTag returns how many tags it took out. Hint -1 looks for any of the three tags, while
// a hint of 0 or above looks for that status only. Without a match the path is the whole key, and
// tag and status keep what the caller had in them.
TEST_F(TableModelTest, SplitAndReplaceStatusTags) {
    struct Case {
        std::string key;
        int hint;
        int removed, status;
        std::string rest;
    };
    // The second case has the edited tag at both ends: the two are removed, the count is 2 and
    // only "/TIM/R" remains.
    const Case cases[] = {
        {kStd + "/TIM/R/KSAW", -1, 1, 0, "/TIM/R/KSAW"},
        {kEdi + "/TIM/R" + kEdi, -1, 2, 2, "/TIM/R"},
        {kOps + "/TIM/R", 0, 0, -1, kOps + "/TIM/R"},  // hint 0: only the standard tag
        {"/TIM/R/KSAW", -1, 0, -1, "/TIM/R/KSAW"},
    };
    for (const Case& c : cases) {
        // These starting values show up again in the cases without a match, which proves that the
        // outputs were left alone.
        std::string rest, tag = "unchanged";
        int status = -1;
        EXPECT_EQ(SplitStatusTag(c.key, rest, tag, status, c.hint), c.removed) << c.key;
        EXPECT_EQ(status, c.status) << c.key;
        EXPECT_EQ(rest, c.rest) << c.key;
        EXPECT_EQ(tag, c.status == -1 ? "unchanged" : StatusTag(c.status)) << c.key;
    }
    std::string key = kStd + "/TIM/R/KSAW";
    // The second argument is the new status, the third the hint for which tag to replace. The key
    // is changed in place and the return value counts the replacements.
    EXPECT_EQ(ReplaceStatusTag(key, 2, -1), 1);
    EXPECT_EQ(key, kEdi + "/TIM/R/KSAW");
    EXPECT_EQ(ReplaceStatusTag(key, 0, 1), 0);  // no user tag in it
    EXPECT_EQ(key, kEdi + "/TIM/R/KSAW");
}

// The last part of a key must match as a whole: KSAW2 is -1 although it starts with KSAW, and
// GLUEM is 7, not 3. Only the user tables EGENK and EGENL carry a number after the name, so EGENK7
// is still kind 5. The keys here have their status tag already removed.
TEST_F(TableModelTest, KindsAndNamesFromKeys) {
    struct Case {
        const char* key;
        int kind;
    };
    const Case cases[] = {
        {"/TIM/R/KSAW", 0},    {"/TIM/R/KSAWJ", 1},
        {"/TIM/R/KPLANE", 2},  {"/TIM/R/GLUE", 3},
        {"/TIM/R/FANER", 4},   {"/TIM/R/EGENK7", 5},
        {"/TIM/R/EGENK", 5},   {"/TIM/R/EGENK%i", 5},
        {"/TIM/R/EGENL12", 6}, {"/TIM/R/GLUEM", 7},
        {"/TIM/R/GLUEF", 8},   {"/TIM/R/KSAW2", -1},
        {"/TIM/X/ABC", -1},    {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TreTableKeys::TableKind(c.key), c.kind) << c.key;
    EXPECT_EQ(TreTableKeys::GroupKind("/TIM/R"), 0);
    EXPECT_EQ(TreTableKeys::GroupKind("/TIM/X"), 1);
    // A plain prefix test would take "/TIM/RH" for group 0; the group part must match to its end.
    EXPECT_EQ(TreTableKeys::GroupKind("/TIM/RH"), -1);
    // For a kind without a name of its own, the flag chooses between the text for a user-defined
    // table and the one for an unknown table.
    EXPECT_EQ(TreTableKeys::TableName(-1, true), "Egendefinert konstruksjonsvirke");
    EXPECT_EQ(TreTableKeys::TableName(-1, false), "Ukjent tverrsnittstabell");
    EXPECT_EQ(TreTableKeys::TableName(2, false), "Tverrsnitt av h\xC3\xB8vellast");
    // Veneer, kind 4, counts as glulam here, although its sections get type 31 and not the 30 of
    // the other glulam kinds.
    for (int k : {3, 4, 6, 7, 8}) EXPECT_TRUE(TreTableKeys::IsGlulamKind(k)) << k;
    for (int k : {-1, 0, 1, 2, 5}) EXPECT_FALSE(TreTableKeys::IsGlulamKind(k)) << k;
}

// A section chosen from a table gives its geometry the type of its table's kind: 29
// "Rektangulært tverrsnitt" for sawn timber, 30 "Limtre" for glulam, 31 "Finerbjelke" for
// veneer; a table of no known kind counts as sawn timber, and so does a section in no table.
TEST_F(TableModelTest, TheSectionTypeOfAProfilFollowsItsTableKind) {
    struct Case {
        int tableKind;
        int type;
    };
    const Case cases[] = {
        {0, 29}, {1, 29}, {2, 29}, {5, 29},  // sawn: "/TIM/R/KSAW", KSAWJ, KPLANE, EGENK
        {3, 30}, {6, 30}, {7, 30}, {8, 30},  // GLUE, EGENL, GLUEM, GLUEF
    };
    TableDoc t(0);
    // Adds one section of height 0.198 and width 0.048 and looks it up again by name. Null means
    // that the table is missing, refused the line or made something other than a timber profile,
    // so callers assert on it before use.
    const auto sectionIn = [](CProLibProfilTabell* table) -> CTreProfil* {
        if (table == nullptr || table->AddOrUpdateProfil("48x198", "", 0, "0.198;0.048") == 0)
            return nullptr;
        return dynamic_cast<CTreProfil*>(table->FindByName("48x198"));
    };
    for (const Case& c : cases) {
        // The arguments are group kind, table kind and whether to use the fixed number instead of
        // the next unused one.
        CProLibProfilTabell* table = t.run->NewTable(0, c.tableKind, true);
        ASSERT_NE(table, nullptr) << c.tableKind;
        ASSERT_EQ(table->GetTableKind(), c.tableKind);
        CTreProfil* profil = sectionIn(table);
        ASSERT_NE(profil, nullptr) << c.tableKind;
        EXPECT_EQ(profil->GetSectionType(), c.type) << c.tableKind;
    }
    // The veneer table (4, in binary files only: its key is skipped when read as text).
    CProLibProfilTabell* veneer = t.run->FindTableList(kStd + "/TIM/R/FINER");
    ASSERT_NE(veneer, nullptr);
    // The kind is stored on the holder that owns the list, so it can be set by hand after the
    // table was made. It is done before the section is added.
    veneer->GetOwnerRecord()->SetInt(4, HOLDER_KIND);
    CTreProfil* veneerSection = sectionIn(veneer);
    ASSERT_NE(veneerSection, nullptr);
    EXPECT_EQ(veneerSection->GetSectionType(), 31);
    // A table of no known kind, and a section in no table, count as sawn timber.
    CProLibProfilTabell* unknown = t.run->FindTableList(kStd + "/TIM/R/KSAW2");
    ASSERT_NE(unknown, nullptr);
    // An unknown name under /TIM/R still makes a table; it just has kind -1.
    ASSERT_EQ(unknown->GetTableKind(), -1);
    CTreProfil* profil = sectionIn(unknown);
    ASSERT_NE(profil, nullptr);
    EXPECT_EQ(profil->GetSectionType(), 29);
    // This profile has no owner list, so the type must be found without going through a table.
    C_Rekt_Tre_Profil loose;
    EXPECT_EQ(loose.GetSectionType(), 29);
}

// The key goes in by reference and may come back with another tag, the group is the return value,
// and created tells whether this call made a table. The steps build on each other: the status
// reaches 2 at the GLUE key and the later checks need it there.
TEST_F(TableModelTest, FindOrCreateRaisesTheStatusAndRetagsEveryKey) {
    TableDoc t(0);
    std::string key = kStd + "/TIM/R/KSAW";
    int created = 0;
    CProLibProfilGruppeHolder* group = t.run->FindOrCreateGroup(key, created);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(created, 1);
    // The casts check that the timber run makes its own group, holder and list classes and not
    // just the library's base classes.
    EXPECT_NE(dynamic_cast<CTreProfilGruppeHolder*>(group), nullptr);
    EXPECT_EQ(group->GetInt(GRUPPE_KIND), 0);
    EXPECT_EQ(group->GetText(GRUPPE_KEY), kStd + "/TIM/R");
    EXPECT_EQ(group->GetText(GRUPPE_NAME), "Rektangul\xC3\xA6rt virke");
    CProLibProfilTabellHolder* table = t.Table(0, 0);
    EXPECT_NE(dynamic_cast<C_Rekt_Tre_TabellHolder*>(table), nullptr);
    EXPECT_NE(dynamic_cast<C_Rekt_Tre_Tabell*>(table->GetProfiles()), nullptr);
    EXPECT_EQ(table->GetInt(HOLDER_KIND), 0);
    EXPECT_EQ(table->GetText(HOLDER_NAME), "Tverrsnitt av skurlast");
    // The list has no kind of its own to set here; it must agree with the holder, checked as 0
    // just above.
    EXPECT_EQ(table->GetProfiles()->GetTableKind(), 0);
    EXPECT_EQ(table->GetProfiles()->GetGroupKind(), 0);

    // The same key again finds the table.
    key = kStd + "/TIM/R/KSAW";
    EXPECT_EQ(t.run->FindOrCreateGroup(key, created), group);
    EXPECT_EQ(created, 0);

    // An edited line raises the document and retags what is there.
    key = kEdi + "/TIM/R/GLUE";
    // The lookup must not depend on the tag: the group was stored with the standard one and is
    // found with the edited one. Comparing whole keys would make a second group.
    EXPECT_EQ(t.run->FindOrCreateGroup(key, created), group);
    EXPECT_EQ(created, 1);
    // The status rises from 0 to 2 because of this one key, and the group and the older KSAW table
    // get the new tag along with it.
    EXPECT_EQ(t.run->GetStatus(), 2);
    EXPECT_EQ(group->GetText(GRUPPE_KEY), kEdi + "/TIM/R");
    EXPECT_EQ(t.Table(0, 0)->GetText(HOLDER_KEY), kEdi + "/TIM/R/KSAW");
    EXPECT_EQ(t.Table(0, 1)->GetText(HOLDER_KEY), kEdi + "/TIM/R/GLUE");
    EXPECT_EQ(t.Table(0, 1)->GetInt(HOLDER_KIND), 3);

    // A standard line read into an edited table is stored with the edited tag.
    key = kStd + "/TIM/R/KPLANE";
    // A lower tag does not bring the status down. The caller's key is rewritten from standard to
    // edited, so it equals the key that was stored.
    t.run->FindOrCreateGroup(key, created);
    EXPECT_EQ(key, kEdi + "/TIM/R/KPLANE");
    EXPECT_EQ(t.Table(0, 2)->GetText(HOLDER_KEY), kEdi + "/TIM/R/KPLANE");
    EXPECT_EQ(t.run->GetGroups()->GetCount(), 1);
}

// Skipped groups give null and leave the tree empty, whereas a skipped table inside a known group
// still leaves its group behind.
TEST_F(TableModelTest, SkippedKeysMakeNothing) {
    TableDoc t(0);
    int created = 0;
    std::string key = kStd + "/TIM/RH/LR708-00";
    EXPECT_EQ(t.run->FindOrCreateGroup(key, created), nullptr);
    EXPECT_EQ(t.run->GetGroups()->GetCount(), 0);
    key = kStd + "/TIM/I/IB730-00";
    EXPECT_EQ(t.run->FindOrCreateGroup(key, created), nullptr);
    // Veneer tables are never read from text: the group exists, the table does not.
    EXPECT_EQ(t.run->FindTableList(kStd + "/TIM/R/FANER"), nullptr);
    // The one group is the one made for the veneer key, so the two skipped keys before it added
    // none. The assert also keeps Group(0) from reading past the end.
    ASSERT_EQ(t.run->GetGroups()->GetCount(), 1);
    EXPECT_EQ(t.Group(0)->GetTables()->GetCount(), 0);
    EXPECT_EQ(created, 0);
}

// Profiles within a table are identified by name. The third call finds the first "48x98" and
// rewrites it where it stands, so the count stays 2, index 0 holds "second" with kind 1, and the
// order is kept.
TEST_F(TableModelTest, SecondLineWithTheSameNameOverwritesTheProfile) {
    TableDoc t(0);
    CProLibProfilTabell* list = t.run->FindTableList(kStd + "/TIM/R/KSAW");
    ASSERT_NE(list, nullptr);
    list->AddOrUpdateProfil("48x98", "first", 0, "");
    list->AddOrUpdateProfil("48x198", "other", 0, "");
    list->AddOrUpdateProfil("48x98", "second", 1, "");
    ASSERT_EQ(list->GetCount(), 2);
    auto* p = dynamic_cast<C_Rekt_Tre_Profil*>(list->GetAt(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetText(PROFIL_TEXT), "second");
    EXPECT_EQ(p->GetInt(PROFIL_KIND), 1);
    // Asking for the same key again must give the existing list, not a new empty one.
    EXPECT_EQ(t.run->FindTableList(kStd + "/TIM/R/KSAW"), list);
}

// Kind -1 means any kind: the answer is null while the document is empty and the first one created
// after that. A definite kind without a match, such as 8 or group 7, gives null.
TEST_F(TableModelTest, FindByKindAndFirstProfile) {
    TableDoc t(0);
    EXPECT_EQ(t.run->FindTableByKind(-1), nullptr);
    EXPECT_EQ(t.run->FindGroupByKind(-1), nullptr);
    CProLibProfilTabell* sawn = t.run->FindTableList(kStd + "/TIM/R/KSAW");
    CProLibProfilTabell* glue = t.run->FindTableList(kStd + "/TIM/R/GLUE");
    EXPECT_EQ(t.run->FindTableByKind(-1), sawn);
    EXPECT_EQ(t.run->FindTableByKind(3), glue);
    EXPECT_EQ(t.run->FindTableByKind(8), nullptr);
    // Both tables exist but are empty, so there is no first profile yet.
    EXPECT_EQ(t.run->GetFirstProfil(0), nullptr);
    glue->AddOrUpdateProfil("115x315", "", 0, "");
    // The empty sawn table comes first and is passed over; the search goes on to the glulam table.
    EXPECT_EQ(t.run->GetFirstProfil(0), glue->GetAt(0));
    EXPECT_EQ(t.run->FindGroupByKind(7), nullptr);
    EXPECT_EQ(t.run->FindGroupByKind(-1), t.Group(0));
}

// Numbers are counted separately for each user kind: after EGENK0 and EGENK1 the first glulam
// table is EGENL0. The tag comes from the document's status, here 1.
TEST_F(TableModelTest, NewUserTablesTakeTheSmallestUnusedNumber) {
    TableDoc t(1);
    CProLibProfilTabell* first = t.run->NewTable(0, 5, false);
    CProLibProfilTabell* second = t.run->NewTable(0, 5, false);
    CProLibProfilTabell* glulam = t.run->NewTable(0, 6, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(glulam, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(t.Table(0, 0)->GetText(HOLDER_KEY), kOps + "/TIM/R/EGENK0");
    EXPECT_EQ(t.Table(0, 1)->GetText(HOLDER_KEY), kOps + "/TIM/R/EGENK1");
    EXPECT_EQ(t.Table(0, 2)->GetText(HOLDER_KEY), kOps + "/TIM/R/EGENL0");
    EXPECT_EQ(t.Table(0, 0)->GetInt(HOLDER_KIND), 5);
    EXPECT_EQ(t.Table(0, 2)->GetInt(HOLDER_KIND), 6);
    EXPECT_EQ(t.Table(0, 2)->GetText(HOLDER_NAME), "Egendefinert limtre");
    // The fixed number reuses table 0.
    EXPECT_EQ(t.run->NewTable(0, 5, true), first);
    // With EGENK0 removed, the next sawn table is 0 again, never a second EGENK1 or EGENL0.
    t.Group(0)->GetTables()->RemoveAt(0, 0, nullptr);
    // After the removal the tables are EGENK1 and EGENL0 at positions 0 and 1, so the new one
    // lands at 2. It takes the freed number 0, since counting the tables instead would give a
    // number that may be in use.
    t.run->NewTable(0, 5, false);
    EXPECT_EQ(t.Table(0, 2)->GetText(HOLDER_KEY), kOps + "/TIM/R/EGENK0");
    t.run->NewTable(0, 6, false);
    EXPECT_EQ(t.Table(0, 3)->GetText(HOLDER_KEY), kOps + "/TIM/R/EGENL1");
    // A standard kind uses its own key.
    t.run->NewTable(0, 3, false);
    EXPECT_EQ(t.Table(0, 4)->GetText(HOLDER_KEY), kOps + "/TIM/R/GLUE");
}

// Editing a standard table needs a confirmation. Cancel changes nothing; OK raises the status from
// 0 to 2 and retags the group and its table.
TEST_F(TableModelTest, AllowingEditsMakesAnEditedTableAndRetagsItsKeys) {
    TableDoc t(0);
    t.run->FindTableList(kStd + "/TIM/R/KSAW");
    EXPECT_EQ(t.run->MayModify(), 0);
    box.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(t.run->SetEditing(true));
    EXPECT_EQ(t.run->GetStatus(), 0);
    EXPECT_FALSE(t.run->IsEditingAllowed());
    box.QueueAnswer(IDOK);
    EXPECT_TRUE(t.run->SetEditing(true));
    // Asserted, since the next line reads the second call by index.
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[1].type, static_cast<unsigned>(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(t.run->GetStatus(), 2);
    EXPECT_EQ(t.Group(0)->GetText(GRUPPE_KEY), kEdi + "/TIM/R");
    EXPECT_EQ(t.Table(0, 0)->GetText(HOLDER_KEY), kEdi + "/TIM/R/KSAW");
    EXPECT_EQ(t.run->IsEditable(), 1);
    EXPECT_EQ(t.run->MayModify(), 1);
    // Already edited: no question.
    EXPECT_TRUE(t.run->SetEditing(true));
    EXPECT_EQ(box.Calls().size(), 2u);
}

// With the administration flag on, the question is a yes/no one and yes permits editing while the
// status stays 0, so the keys may keep their standard tag.
TEST_F(TableModelTest, AdministratorEditsAStandardTableWithoutChangingItsStatus) {
    CProLibProfilKjoringRec::tableAdministration = true;
    TableDoc t(0);
    box.QueueAnswer(IDYES);
    EXPECT_TRUE(t.run->SetEditing(true));
    // Reset before the assert below, which would leave the test early on failure and let the flag
    // leak into later tests. The permission is still there afterwards, so it is kept by the run
    // and not read from the flag.
    CProLibProfilKjoringRec::tableAdministration = false;
    EXPECT_EQ(t.run->GetStatus(), 0);
    EXPECT_TRUE(t.run->IsEditingAllowed());
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
}

// A new document is a user table, status 1, and can be modified at once. Made under administration
// it is a standard table, status 0, and cannot be modified until editing is allowed.
TEST_F(TableModelTest, NewDocumentStatusAndPermissions) {
    struct Case {
        bool administration;
        int status;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        CProLibProfilKjoringRec::tableAdministration = c.administration;
        // Built by hand because TableDoc would set a status itself, and here OnNewDocument must
        // choose it. The run record has to be in place before that call.
        CPxtDocument doc;
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        auto* run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        doc.OnNewDocument();
        // The flag matters only while the document is made; the checks below run with it off.
        CProLibProfilKjoringRec::tableAdministration = false;
        EXPECT_EQ(run->GetStatus(), c.status) << c.administration;
        EXPECT_EQ(run->IsUserTable(), c.status == 1 ? 1 : 0);
        EXPECT_EQ(run->MayModify(), c.status > 0 ? 1 : 0);
    }
}

// Name and values must both agree: the same name with height 0.1 fails, and so does "48x99" with
// the right height.
TEST_F(TableModelTest, FindProfilNeedsTheSameClassNameAndValues) {
    TableDoc t(1);
    CProLibProfilTabell* list = t.run->FindTableList(kOps + "/TIM/R/KSAW");
    list->AddOrUpdateProfil("48x98", "", 0, "0.098;0.048");
    struct Case {
        const char* name;
        float h;
        bool found;
    };
    const Case cases[] = {
        {"48x98", 0.098f, true}, {"48x98", 0.1f, false}, {"48x99", 0.098f, false}};
    for (const Case& c : cases) {
        C_Rekt_Tre_Profil probe;
        probe.SetString(c.name, PROFIL_NAME);
        probe.SetFloat(c.h, REKT_H);
        probe.SetFloat(0.048f, REKT_B);
        // Brings the derived values in line with the height and width just set, before the probe
        // is compared with a stored profile.
        probe.Recalculate();
        CProLibProfil* found = t.run->FindProfil(&probe);
        EXPECT_EQ(found != nullptr, c.found) << c.name << " " << c.h;
        if (found != nullptr) {
            // The result is the table's own record, not a copy of it.
            EXPECT_EQ(found, list->GetAt(0));
        }
    }
}

}  // namespace
