// The connection run record through its document: what a new connection holds, the input-limit
// table, the node that follows the shear type, the input check of each group, the geometry
// clipboard and a designed connection saved and opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/data/VxColInfo.h"
#include "framework/data/tests/document_reopen.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbLists.h"
#include "programs/jointcalc/engine/ForbRecordTypes.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/ForbinKnute_1skjElem.h"
#include "programs/jointcalc/engine/ForbinKnute_2skjElem.h"
#include "programs/jointcalc/engine/TTreTverrKapSnittRec.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/engine/TreTveStavElem.h"
#include "programs/jointcalc/engine/TreTverrBerRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "statics/StaticsRun.h"
#include "statics/VxTverrElem.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/TreTverrUtsRec.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using RunRecordTest = ForbRecordTest;
constexpr std::uint32_t kEdit = ConnectionModel::kEdit;

CVxRecordList* SubList(CVxRecord* record, int listType) {
    CVxRecordList** list = record != nullptr ? record->GetSubListPtr(listType) : nullptr;
    return list != nullptr ? *list : nullptr;
}

// A connection whose input is complete: two C24 members at right angles with nails.
void CompleteNailedJoint(ConnectionModel& c) {
    for (int part = 0; part < 2; ++part) c.SetMaterial(part, kSolidSoftwood, 5, 0);
    c.SetSection(0, 0.21, 0.045);
    c.SetSection(1, 0.15, 0.045);
    c.SetMember(0, 0.5, 0.0);
    c.SetMember(1, 0.5, 90.0);
    c.SetFastenerKind(kNails);
    c.FastenerMaterial()->ChangeFloat(600.0f, kEdit, nullptr, FMAT_FUK);
    c.FastenerMaterial()->ChangeFloat(1.3f, kEdit, nullptr, FMAT_GAMMA_M);
    CVxRecord* nails = c.Fastener();
    nails->ChangeFloat(4.0f, kEdit, nullptr, FGEOM_DIAMETER);
    nails->ChangeFloat(90.0f, kEdit, nullptr, FGEOM_NAIL_LENGTH);
    nails->ChangeFloat(10.0f, kEdit, nullptr, FGEOM_NAIL_HEAD);
    nails->ChangeInt(kPatternRectangular, kEdit, nullptr, FGEOM_PATTERN);
}

TEST_F(RunRecordTest, ANewConnectionHoldsExactlyTheListedRecords) {
    ConnectionModel c;
    CTreForbindelVxRec* run = c.Run();
    ASSERT_EQ(SubList(run, kListCalculationSettings)->GetCount(), 1);
    EXPECT_NE(dynamic_cast<CTreTverrBerRec*>(run->GetCalculationSettings()), nullptr);
    ASSERT_EQ(SubList(run, kListPrintSettings)->GetCount(), 1);
    EXPECT_NE(dynamic_cast<CTreTverrUtsRec*>(run->GetPrintSettings()), nullptr);
    ASSERT_EQ(run->GetMaterialList()->GetCount(), 2);
    ASSERT_EQ(run->GetSectionList()->GetCount(), 2);
    ASSERT_EQ(run->GetMemberList()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CVxRecord* material = run->GetMaterial(i);
        EXPECT_EQ(typeid(*material), typeid(CTreMatEUKonstrRec)) << i;
        EXPECT_EQ(run->GetMaterialKind(i), kSolidSoftwood) << i;
        EXPECT_NE(dynamic_cast<CTreTveGeom_REKT_Rec*>(run->GetSection(i)), nullptr) << i;
        auto* member = dynamic_cast<CTreTveStavElem*>(run->GetMember(i));
        ASSERT_NE(member, nullptr) << i;
        EXPECT_EQ(member->GetLink(STAV_MATERIAL), material) << i;
        CVxRecordList* points = SubList(member, kListSectionPoints);
        ASSERT_NE(points, nullptr);
        ASSERT_EQ(points->GetCount(), 1) << i;
        EXPECT_FLOAT_EQ(points->GetAt(0)->GetFloat(TVERR_X), 0.0f) << i;
        EXPECT_EQ(member->GetSectionAtStart(), run->GetSection(i)) << i;
    }
    ASSERT_EQ(SubList(run, kListFastenerMaterial)->GetCount(), 1);
    ASSERT_EQ(SubList(run, kListFastenerGeometry)->GetCount(), 1);
    EXPECT_EQ(typeid(*run->GetFastenerMaterial()), typeid(CTreForbMatRec));
    EXPECT_EQ(typeid(*run->GetFastenerGeometry()), typeid(CTreForbGeomRec));
    ASSERT_EQ(run->GetNodeList()->GetCount(), 1);
    CForbinKnuteElem* node = run->GetNode();
    EXPECT_EQ(typeid(*node), typeid(CForbinKnute_1skjElem));
    EXPECT_EQ(node->GetInt(KNUTE_SHEAR_PLANES), 1);
    EXPECT_EQ(node->GetFastenerMaterial(), run->GetFastenerMaterial());
    EXPECT_EQ(node->GetFastenerGeometry(), run->GetFastenerGeometry());
    EXPECT_EQ(node->GetForceSets()->GetCount(), 0);
    EXPECT_NE(dynamic_cast<CTResTreForbFellRec*>(run->GetCommonResults()), nullptr);
    EXPECT_EQ(run->GetInt(FORBINDEL_KIND), 0);
    EXPECT_EQ(run->GetInt(FORBINDEL_ANNEX), 1);
    EXPECT_EQ(run->GetInt(FORBINDEL_SHEAR_PLANES), 1);
    EXPECT_FALSE(c.Document().IsModified());
    EXPECT_EQ(c.Document().GetUndoList().GetUndoCount(), 0);
}

TEST_F(RunRecordTest, TheFactoriesMakeTheClassOfEachKind) {
    ConnectionModel c;
    CTreForbindelVxRec* run = c.Run();
    // Member-material kind 9 is no kind: structural timber.
    CVxRecord* made = run->CreateListRecord(run->GetMaterialList(), 9, TREMAT_KIND);
    EXPECT_EQ(typeid(*made), typeid(CTreMatEUKonstrRec));
    CVxRecord::Delete(made);
    made = run->CreateListRecord(run->GetNodeList(), 2, KNUTE_SHEAR_PLANES);
    EXPECT_EQ(typeid(*made), typeid(CForbinKnute_2skjElem));
    CVxRecord::Delete(made);
    made = run->CreateListRecord(run->GetNodeList(), 0, KNUTE_SHEAR_PLANES);
    EXPECT_EQ(typeid(*made), typeid(CForbinKnuteElem));
    CVxRecord::Delete(made);
    EXPECT_NE(dynamic_cast<CTTreTverrKapSnittList*>(run->GetForceSets()), nullptr);
    EXPECT_NE(dynamic_cast<CTResTreTverrTverrList*>(run->GetLoadCaseResults()), nullptr);
    EXPECT_NE(dynamic_cast<CTreFrbStavList*>(run->GetMemberList()), nullptr);
    // A force set brings its result: both of the program's classes.
    CForbKrefterRec* set = c.AddForce(1.0, 0.0, 0);
    EXPECT_NE(dynamic_cast<CTTreTverrKapSnittRec*>(set), nullptr);
    EXPECT_NE(dynamic_cast<CTTreTverrResSnittRec*>(set->GetResult()), nullptr);
}

// One row of the input-limit table: a value written into a column as a form commits it.
struct LimitRow {
    const char* what;
    int record;  // 0 material 0, 1 fastener material, 2 cross-section 0, 3 force set, 4 member 1
    int column;
    float value;
    bool accepted;
};

TEST_F(RunRecordTest, InputLimitsBehaveAsTheTableSays) {
    ConnectionModel c;
    c.SetFastenerKind(kBolts);
    CForbKrefterRec* force = c.AddForce(1.0, 0.0, 0);
    const LimitRow rows[] = {
        {"gamma_M default", 0, TREMAT_GAMMA_M, 1.25f, true},
        {"gamma_M user maximum", 0, TREMAT_GAMMA_M, 1.5f, true},
        {"gamma_M above the user maximum", 0, TREMAT_GAMMA_M, 1.6f, false},
        {"gamma_M below the user minimum", 0, TREMAT_GAMMA_M, 1.0f, false},
        {"k_sys above 1.1", 0, TREMAT_STRENGTH_FACTOR, 1.2f, false},
        {"f_u,k of grade 12.9", 1, FMAT_FUK, 1220.0f, true},
        {"f_u,k above 12.9", 1, FMAT_FUK, 1221.0f, false},
        {"f_u,k below the user minimum", 1, FMAT_FUK, 229.0f, false},
        {"gamma_M of the connection", 1, FMAT_GAMMA_M, 1.51f, false},
        {"width", 2, FGEO_WIDTH, 0.2f, true},
        {"negative width", 2, FGEO_WIDTH, -0.1f, false},
        {"width above 10000", 2, FGEO_WIDTH, 10001.0f, false},
        {"force", 3, FKRAFT_FORCE, -1000.0f, true},
        {"force above 1000", 3, FKRAFT_FORCE, 1000.5f, false},
        {"angle", 4, FSTAV_ANGLE, 360.0f, true},
        {"angle above 360", 4, FSTAV_ANGLE, 361.0f, false},
    };
    for (const LimitRow& row : rows) {
        CVxRecord* records[] = {c.Run()->GetMaterial(0), c.FastenerMaterial(), c.Section(0), force,
                                c.Member(1)};
        // The column's check is the one the forms and grids apply before they write.
        const CVxColInfo* info = records[row.record]->GetColInfo(row.column);
        ASSERT_NE(info, nullptr) << row.what;
        EXPECT_EQ(info->IsFloatValid(row.value), row.accepted) << row.what;
    }
    // Formats and defaults of the table.
    EXPECT_EQ(c.Section(0)->GetFormat(FGEO_WIDTH), "%.3f");
    EXPECT_EQ(c.Run()->GetMaterial(0)->GetFormat(TREMAT_GAMMA_M), "%.2f");
    EXPECT_EQ(c.FastenerMaterial()->GetFormat(FMAT_FUK), "%.0f");
    // A timber material starts at strength class 2, a panel or plate at 0; both in service
    // class 3 (index 2).
    CTreForbindelVxRec* run = c.Run();
    CVxRecord* osb = run->GetMaterial(1)->ChangeInt(kOsb, 0, nullptr, TREMAT_KIND);
    EXPECT_EQ(osb->GetColInfo(TREMAT_CLASS)->GetIntDefault(), 0);
    EXPECT_EQ(run->GetMaterial(0)->GetColInfo(TREMAT_CLASS)->GetIntDefault(), 2);
    EXPECT_EQ(run->GetMaterial(0)->GetColInfo(TREMAT_SERVICE)->GetIntDefault(), 2);
}

TEST_F(RunRecordTest, TheShearTypeReplacesTheNodeAndKeepsItsLinksAndLists) {
    ConnectionModel c;
    CompleteNailedJoint(c);
    CForbKrefterRec* force = c.AddForce(5.0, 0.0, 2);
    CVxRecord* result = force->GetResult();
    CTreForFellResult* common = c.Common();
    CForbinKnuteElem* single = c.Node();
    CVxUndoList& undo = c.Document().GetUndoList();
    const int actions = undo.GetUndoCount();
    // Writing the column from code changes nothing but the column.
    c.Run()->ChangeInt(2, 0, nullptr, FORBINDEL_SHEAR_PLANES);
    EXPECT_EQ(c.Node(), single);
    c.Run()->ChangeInt(1, 0, nullptr, FORBINDEL_SHEAR_PLANES);
    // Chosen in the geometry form: one undo action.
    ASSERT_TRUE(undo.BeginAction(27446));
    c.SetShearPlanes(2);
    undo.EndAction();
    CForbinKnuteElem* node = c.Node();
    ASSERT_NE(node, single);
    EXPECT_EQ(typeid(*node), typeid(CForbinKnute_2skjElem));
    EXPECT_EQ(node->GetInt(KNUTE_SHEAR_PLANES), 2);
    EXPECT_EQ(node->GetFastenerMaterial(), c.FastenerMaterial());
    EXPECT_EQ(node->GetFastenerGeometry(), c.Fastener());
    ASSERT_EQ(node->GetForceSets()->GetCount(), 1);
    EXPECT_EQ(node->GetForceSets()->GetAt(0), force);
    EXPECT_EQ(force->GetResult(), result);
    EXPECT_EQ(result->GetLink(FRES_FORCE_SET), force);
    EXPECT_EQ(node->GetCommonResults(), common);
    EXPECT_EQ(c.Run()->GetForceSets(), node->GetForceSets());
    EXPECT_EQ(undo.GetUndoCount(), actions + 1);
    // Undo brings the single-shear node back with the lists; redo the double-shear one.
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(c.Node(), single);
    EXPECT_EQ(c.Node()->GetFastenerGeometry(), c.Fastener());
    EXPECT_EQ(c.Run()->GetForceSets()->GetCount(), 1);
    EXPECT_EQ(c.Run()->GetForceSets()->GetAt(0), force);
    EXPECT_EQ(c.Run()->GetCommonResults(), common);
    EXPECT_EQ(c.Run()->GetInt(FORBINDEL_SHEAR_PLANES), 1);
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(c.Node(), node);
    EXPECT_EQ(c.Run()->GetForceSets()->GetAt(0), force);
    EXPECT_EQ(c.Run()->GetCommonResults(), common);
}

TEST_F(RunRecordTest, AFastenerKindChosenInTheMaterialReplacesTheGeometry) {
    ConnectionModel c;
    c.SetFastenerKind(kScrews);
    EXPECT_NE(dynamic_cast<CTreForbMatSkruerRec*>(c.FastenerMaterial()), nullptr);
    EXPECT_NE(dynamic_cast<CTreForbGeomSkruerRec*>(c.Fastener()), nullptr);
    EXPECT_EQ(c.Node()->GetFastenerGeometry(), c.Fastener());
    c.Run()->SetFastenerKind(kDowels);
    EXPECT_NE(dynamic_cast<CTreForbGeomDyblerRec*>(c.Fastener()), nullptr);
    EXPECT_EQ(c.Node()->GetFastenerGeometry(), c.Fastener());
}

TEST_F(RunRecordTest, APanelChosenForAPartDropsItsProfileNameAndTimberTakesItsSizesAgain) {
    ConnectionModel c;
    c.Section(0)->ChangeString("48x198", 0, nullptr, TGEOM_NAME);
    c.SetSection(0, 0.198, 0.048);
    c.SetMaterial(0, kOsb, 0, 0);
    EXPECT_EQ(c.Section(0)->GetText(TGEOM_NAME), "");
    EXPECT_FLOAT_EQ(c.Section(0)->GetFloat(FGEO_WIDTH), 0.198f);
    // Back to timber without a profile: the name the panel took comes back, and no sizes until a
    // profile is chosen.
    c.SetMaterial(0, kGlulam, 0, 0);
    EXPECT_EQ(c.Section(0)->GetText(TGEOM_NAME), "48x198");
    EXPECT_FLOAT_EQ(c.Section(0)->GetFloat(FGEO_WIDTH), 0.0f);
    EXPECT_FLOAT_EQ(c.Section(0)->GetFloat(FGEO_THICKNESS), 0.0f);
}

TEST_F(RunRecordTest, TheAnnexGoesOnToBothMaterials) {
    ConnectionModel c;
    CTreForbindelVxRec* run = c.Run();
    auto annexOf = [&](int i) { return run->GetMaterial(i)->GetInt(TREMAT_ANNEX); };
    // From the menu's code path (flags 0): written into both materials.
    run->ChangeNationalAnnex(0, 0);
    EXPECT_EQ(run->GetInt(FORBINDEL_ANNEX), 0);
    EXPECT_EQ(annexOf(0), 0);
    EXPECT_EQ(annexOf(1), 0);
    // A write that is not the user's changes the column only.
    run->ChangeInt(1, VXC_AFTER, nullptr, FORBINDEL_ANNEX);
    EXPECT_EQ(annexOf(0), 0);
    // The user's write with the after-change hook goes on to both.
    run->ChangeNationalAnnex(0, 0);
    run->ChangeNationalAnnex(1, VXC_AFTER | VXC_FROM_CONTROL);
    EXPECT_EQ(annexOf(0), 1);
    EXPECT_EQ(annexOf(1), 1);
}

TEST_F(RunRecordTest, ValidateCollectsTheIdsOfEachGroupInOrder) {
    ConnectionModel c;
    CTreForbindelVxRec* run = c.Run();
    // Hardboard and OSB may not be used in service class 3: 22431 each. Nothing has sizes, the
    // fastener of no kind has no diameter (22447), and there is no force set.
    c.SetMaterial(0, kHardboard, 0, 2);
    c.SetMaterial(1, kOsb, 0, 2);
    const int material = 22431, sizes = 22444, noKind = kMsgZeroDimension, noForce = 1651;
    struct Case {
        int group;
        std::vector<int> ids;
    } cases[] = {
        {kValidateMaterials, {material, material}},
        {kValidateGeometry, {sizes, sizes, noKind}},
        {kValidateForces, {noForce}},
        {kValidateAll, {material, material, sizes, sizes, noKind, noForce}},
    };
    for (const Case& k : cases) EXPECT_EQ(run->CollectMessages(k.group), k.ids) << k.group;
    // Only group 0 shows them, each in its own box, in order.
    for (int group : {11, 14, 26}) EXPECT_EQ(run->Validate(group), 0) << group;
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(run->Validate(kValidateAll), 0);
    std::vector<std::string> expected;
    for (int id : cases[3].ids) expected.push_back(LoadString(static_cast<unsigned>(id)));
    EXPECT_EQ(Shown(), expected);
    // Results: invalid while the status word is 0, whatever the input.
    EXPECT_EQ(run->Validate(kValidateResults), 0);
    c.Document().SetStatusFlags(1);
    EXPECT_EQ(run->Validate(kValidateResults), 1);
    // The lists answer the tree with their group.
    EXPECT_EQ(run->GetMaterialList()->GetStatusFlags(), 0);
    EXPECT_EQ(run->GetForceSets()->GetStatusFlags(), 0);
    c.AddForce(1.0, 0.0, 0);
    EXPECT_EQ(run->GetForceSets()->GetStatusFlags(), 1);
}

TEST_F(RunRecordTest, AFailedCheckStopsTheCalculationBeforeTheDesign) {
    ConnectionModel c;
    CompleteNailedJoint(c);
    EXPECT_FALSE(c.Calculate());
    EXPECT_EQ(Shown(), std::vector<std::string>{LoadString(1651)});
    EXPECT_EQ(c.Common()->GetInt(FELL_USED), 0);
}

TEST_F(RunRecordTest, TheSettingsAreAskedOnlyForCompleteInputAndCancelChangesNothing) {
    ConnectionModel c;
    CompleteNailedJoint(c);
    int asked = 0;
    bool ok = false;
    c.Document().askSettings = [&](CVxTreForbiDoc& doc) {
        ++asked;
        EXPECT_TRUE(doc.GetUndoList().IsSuspended());
        return ok;
    };
    EXPECT_FALSE(c.Calculate());
    EXPECT_EQ(asked, 0);
    c.AddForce(5.0, 0.0, 2);
    // Cancelled: no design, the results as they were.
    EXPECT_FALSE(c.Calculate());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c.Common()->GetInt(FELL_USED), 0);
    ok = true;
    EXPECT_TRUE(c.Calculate());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(c.Document().GetUndoList().GetUndoCount(), 0);
    // A design the driver refuses (two-sided nails need double shear: 22433) leaves the document
    // as it was: the edit that makes it refuse cleared the design, which stays cleared; and a
    // status word that held a design as the calculation started holds it after, as the
    // calculation takes back what it wrote without judging the word.
    c.Fastener()->ChangeInt(1, kEdit, nullptr, FGEOM_NAIL_TWO_SIDED);
    EXPECT_FALSE(c.Document().AreDesignResultsValid());
    EXPECT_FALSE(c.Calculate());
    EXPECT_FALSE(c.Document().AreDesignResultsValid());
    EXPECT_EQ(Shown().back(), LoadString(22433));
    c.Document().SetStatusFlags(1);
    EXPECT_TRUE(c.Calculate());  // refused: the word as it was
    EXPECT_TRUE(c.Document().AreDesignResultsValid());
    EXPECT_EQ(Shown().back(), LoadString(22433));
}

// ---- the geometry clipboard ----

class GeometryPasteTest : public RunRecordTest {
protected:
    // The connection is made inside the settings sandbox.
    void SetUp() override {
        RunRecordTest::SetUp();
        model.emplace();
        CompleteNailedJoint(C());
        good = List().WriteGeometry();
    }
    void TearDown() override {
        model.reset();
        RunRecordTest::TearDown();
    }
    ConnectionModel& C() { return *model; }
    CTreFrbStavList& List() { return *static_cast<CTreFrbStavList*>(C().Run()->GetMemberList()); }
    // The body with a float32 or int32 replaced at a byte offset.
    template <class T>
    std::vector<std::uint8_t> With(std::size_t offset, T value) {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof(T));
        return bytes;
    }
    std::optional<ConnectionModel> model;
    std::vector<std::uint8_t> good;
};

// Offsets in the body of member 0 (name "" is one length byte): section type 0, name 4,
// width 5, thickness 9, overhang 13, oblique 17, angle 21, table kind 25; member 1 starts at 29.
TEST_F(GeometryPasteTest, HostileDataChangeNothing) {
    ASSERT_EQ(good.size(), 2u * 29 + 4 + 4 + 4 * (6 + 5));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::uint8_t> shortBody(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> longBody = good;
    longBody.push_back(0);
    std::vector<std::uint8_t> hugeName = good;
    hugeName[4] = 0xFF;  // a name that claims more bytes than there are
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } bad[] = {
        {"empty", {}},
        {"one byte short", shortBody},
        {"one byte too many", longBody},
        {"a name longer than the data", hugeName},
        {"section type 99", With<std::int32_t>(0, 99)},
        {"width NaN", With<float>(5, nan)},
        {"width infinite", With<float>(5, std::numeric_limits<float>::infinity())},
        {"width above its limit", With<float>(5, 1e9f)},
        {"negative thickness", With<float>(9, -0.045f)},
        {"overhang above 1000 m", With<float>(13, 2000.0f)},
        {"oblique cut 7", With<std::int32_t>(17, 7)},
        {"angle 400", With<float>(29 + 21, 400.0f)},
        {"a profile that is not there", With<std::int32_t>(25, 5)},
        {"table kind -7", With<std::int32_t>(25, -7)},
        {"fastener kind 9", With<std::int32_t>(58, 9)},
        {"three shear planes", With<std::int32_t>(62, 3)},
        {"diameter NaN", With<float>(66 + 8, nan)},
        {"pattern 7", With<std::int32_t>(66 + 20, 7)},
        {"nail length NaN", With<float>(66 + 24, nan)},
        {"nail shank 9", With<std::int32_t>(66 + 28, 9)},
        {"two-sided 2", With<std::int32_t>(66 + 36, 2)},
    };
    const int profiles = C().Run()->GetProfilList()->GetCount();
    const int actions = C().Document().GetUndoList().GetUndoCount();
    CForbinKnuteElem* node = C().Node();
    for (const auto& b : bad) {
        const std::size_t shown = box.Calls().size();
        EXPECT_FALSE(List().PasteGeometry(b.bytes)) << b.what;
        ASSERT_EQ(box.Calls().size(), shown + 1) << b.what;
        EXPECT_EQ(box.Calls().back().text, kTextPasteFailed) << b.what;
        EXPECT_EQ(List().WriteGeometry(), good) << b.what;
        EXPECT_EQ(C().Run()->GetProfilList()->GetCount(), profiles) << b.what;
        EXPECT_EQ(C().Document().GetUndoList().GetUndoCount(), actions) << b.what;
        EXPECT_EQ(C().Node(), node) << b.what;
    }
}

// A count beyond the limits of its field (0 to 100000 fasteners along and across member 1, as
// typed) is refused whole, its field, its value and the limits named; the document's content and
// its undo history stay as they were. Offsets: the fastener's columns from 66 (kind, standard,
// diameter, N.x at 78, N.y at 82).
TEST_F(GeometryPasteTest, ACountBeyondItsLimitsIsRefusedWholeWithItsField) {
    const struct {
        const char* what;
        std::size_t offset;
        std::int32_t value;
        const char* said;
    } cases[] = {
        {"N.y of 1 073 741 833", 66 + 16, 1073741833,
         "Ingenting er limt inn: Antall middel tvers del 1 kan ikke være 1073741833.\n"
         "Grensene for gyldige verdier er 0 og 100000."},
        {"N.x of 100001", 66 + 12, 100001,
         "Ingenting er limt inn: Antall middel langs del 1 kan ikke være 100001.\n"
         "Grensene for gyldige verdier er 0 og 100000."},
        {"negative N.y", 66 + 16, -1,
         "Ingenting er limt inn: Antall middel tvers del 1 kan ikke være -1.\n"
         "Grensene for gyldige verdier er 0 og 100000."},
    };
    CVxUndoList& undo = C().Document().GetUndoList();
    const int actions = undo.GetUndoCount();
    const auto content = C().Document().ContentAsWritten();
    const bool modified = C().Document().IsModified();
    for (const auto& c : cases) {
        const std::size_t shown = box.Calls().size();
        EXPECT_FALSE(List().PasteGeometry(With<std::int32_t>(c.offset, c.value))) << c.what;
        ASSERT_EQ(box.Calls().size(), shown + 1) << c.what;
        EXPECT_EQ(box.Calls().back().text, c.said) << c.what;
        EXPECT_TRUE(C().Document().ContentAsWritten() == content) << c.what;
        EXPECT_EQ(undo.GetUndoCount(), actions) << c.what;
        EXPECT_EQ(C().Document().IsModified(), modified) << c.what;
    }
    // Within the limits the same body is taken.
    EXPECT_TRUE(List().PasteGeometry(With<std::int32_t>(66 + 16, 100000)));
    EXPECT_EQ(C().Fastener()->GetInt(FGEOM_ROWS), 100000);
}

TEST_F(GeometryPasteTest, AGoodBodyIsOneUndoAction) {
    // The geometry of another connection: member 2 at 60 degrees, 0.1 m past, double shear,
    // 5 mm nails.
    ConnectionModel other;
    CompleteNailedJoint(other);
    other.SetSection(1, 0.12, 0.036);
    other.SetMember(1, 0.1, 60.0, false);
    other.SetShearPlanes(2);
    other.Fastener()->ChangeFloat(5.0f, kEdit, nullptr, FGEOM_DIAMETER);
    const std::vector<std::uint8_t> body =
        static_cast<CTreFrbStavList*>(other.Run()->GetMemberList())->WriteGeometry();
    CVxUndoList& undo = C().Document().GetUndoList();
    const int actions = undo.GetUndoCount();
    ASSERT_TRUE(List().PasteGeometry(body));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(List().WriteGeometry(), body);
    EXPECT_FLOAT_EQ(C().Section(1)->GetFloat(FGEO_WIDTH), 0.12f);
    EXPECT_FLOAT_EQ(C().Member(1)->GetFloat(FSTAV_ANGLE), 60.0f);
    EXPECT_EQ(C().Member(1)->GetInt(FSTAV_OBLIQUE), 0);
    EXPECT_FLOAT_EQ(C().Fastener()->GetFloat(FGEOM_DIAMETER), 5.0f);
    EXPECT_EQ(typeid(*C().Node()), typeid(CForbinKnute_2skjElem));
    EXPECT_EQ(undo.GetUndoCount(), actions + 1);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(List().WriteGeometry(), good);
    EXPECT_EQ(typeid(*C().Node()), typeid(CForbinKnute_1skjElem));
}

TEST_F(GeometryPasteTest, AnotherFastenerKindLeavesTheFastenerAsItWas) {
    ConnectionModel screws;
    CompleteNailedJoint(screws);
    screws.SetFastenerKind(kScrews);
    screws.SetSection(0, 0.3, 0.05);
    const std::vector<std::uint8_t> body =
        static_cast<CTreFrbStavList*>(screws.Run()->GetMemberList())->WriteGeometry();
    const float d = C().Fastener()->GetFloat(FGEOM_DIAMETER);
    ASSERT_TRUE(List().PasteGeometry(body));
    EXPECT_FLOAT_EQ(C().Section(0)->GetFloat(FGEO_WIDTH), 0.3f);
    EXPECT_NE(dynamic_cast<CTreForbGeomSpikerRec*>(C().Fastener()), nullptr);
    EXPECT_FLOAT_EQ(C().Fastener()->GetFloat(FGEOM_DIAMETER), d);
}

// ---- with an open cross-section table ----

// A cross-section table document open while the test runs, with profiles h x b (m).
class OpenTable {
public:
    OpenTable(const char* key, std::vector<std::pair<double, double>> sections) {
        m_doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        m_run = static_cast<CTreProfilKjoringRec*>(m_doc.GetRunRecord());
        for (const auto& [h, b] : sections)
            m_run->ReadTextLine(
                VxFormat("%s;0;'%.0fx%.0f';'';'';'';0;%g;%g", key, b * 1000, h * 1000, h, b));
        m_list = m_run->FindTableList(key);
        CProLibOpenTables::Add(m_run);
    }
    ~OpenTable() { CProLibOpenTables::Remove(m_run); }
    CProLibProfil* Profil(int i) { return static_cast<CProLibProfil*>(m_list->GetAt(i)); }
    int Count() { return m_list->GetCount(); }
    int Kind() { return m_list->GetTableKind(); }

private:
    CPxtDocument m_doc;
    CTreProfilKjoringRec* m_run = nullptr;
    CProLibProfilTabell* m_list = nullptr;
};

constexpr const char* kSawnTable = "//STD/NOR/TIM/R/KSAW";
constexpr const char* kGlulamTable = "//STD/NOR/TIM/R/GLUE";

TEST_F(RunRecordTest, AProfileGivesThePartItsSizesAndTheCheckItsTableKind) {
    OpenTable glulam(kGlulamTable, {{0.315, 0.09}});
    ConnectionModel c;
    ASSERT_EQ(c.Section(0)->TakeProfile(glulam.Profil(0), kEdit), 1);
    EXPECT_EQ(c.Section(0)->GetText(TGEOM_NAME), "90x315");
    EXPECT_FLOAT_EQ(c.Section(0)->GetFloat(FGEO_WIDTH), 0.315f);
    EXPECT_FLOAT_EQ(c.Section(0)->GetFloat(FGEO_THICKNESS), 0.09f);
    EXPECT_EQ(c.Section(0)->GetProfilTableKind(), glulam.Kind());
    EXPECT_EQ(c.Member(0)->GetWidth(), c.Section(0)->GetFloat(FGEO_WIDTH));
    // Structural timber against a glulam profile: 22411 in the material group.
    EXPECT_EQ(c.Run()->CollectMessages(kValidateMaterials), std::vector<int>{22411});
    c.SetMaterial(0, kGlulam, 0, 0);
    EXPECT_TRUE(c.Run()->CollectMessages(kValidateMaterials).empty());
    // Glulam chosen again by the user takes the profile's sizes again.
    c.Section(0)->ChangeFloat(0.1f, kEdit, nullptr, FGEO_WIDTH);
    c.SetMaterial(0, kGlulam, 0, 0);
    EXPECT_FLOAT_EQ(c.Section(0)->GetFloat(FGEO_WIDTH), 0.315f);
    // A plate drops the profile.
    c.SetMaterial(0, kSteelPlate, 0, 0);
    EXPECT_EQ(c.Section(0)->GetProfil(), nullptr);
}

TEST_F(RunRecordTest, APastedProfileIsTheProjectsCopyAndTheTablesStayAsTheyWere) {
    OpenTable sawn(kSawnTable, {{0.198, 0.048}, {0.223, 0.048}});
    ConnectionModel from;
    CompleteNailedJoint(from);
    from.Section(0)->TakeProfile(sawn.Profil(1), kEdit);
    const std::vector<std::uint8_t> body =
        static_cast<CTreFrbStavList*>(from.Run()->GetMemberList())->WriteGeometry();

    ConnectionModel to;
    CompleteNailedJoint(to);
    auto& list = *static_cast<CTreFrbStavList*>(to.Run()->GetMemberList());
    // The same body with a profile value that is no number: refused before anything changes.
    std::vector<std::uint8_t> bad = body;
    const std::size_t firstValue = bad.size() - (29 + 4 + 4 + 4 * 11) - 9 * 4;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(bad.data() + firstValue, &nan, sizeof nan);
    const std::vector<std::uint8_t> before = list.WriteGeometry();
    EXPECT_FALSE(list.PasteGeometry(bad));
    EXPECT_EQ(list.WriteGeometry(), before);
    EXPECT_EQ(to.Run()->GetProfilList()->GetCount(), 0);
    EXPECT_EQ(sawn.Count(), 2);

    // Constants that are not those of 223 x 48 mm would become the project's copy and from there
    // the design's: A = 0.010704 m2, Iy = 0.048 x 0.223^3 / 12 = 4.4358e-5 m4, Wz = 8.5632e-5 m3.
    // Their indices in the row: h 0, b 1, surface 2, A 3, 500 A 4, Iy 5, Iz 6, Wy 7, Wz 8.
    const struct {
        const char* what;
        int index;
        float value;
    } wrong[] = {
        {"area twice h b", 3, 2 * 0.010704f},
        {"Iy 1 % high", 5, 1.01f * 4.4358e-5f},
        {"Wz below 0", 8, -8.5632e-5f},
        {"surface 0", 2, 0.0f},
        {"height 0", 0, 0.0f},
    };
    for (const auto& w : wrong) {
        std::vector<std::uint8_t> bytes = body;
        std::memcpy(bytes.data() + firstValue + 4 * w.index, &w.value, sizeof w.value);
        EXPECT_FALSE(list.PasteGeometry(bytes)) << w.what;
        EXPECT_EQ(list.WriteGeometry(), before) << w.what;
        EXPECT_EQ(to.Run()->GetProfilList()->GetCount(), 0) << w.what;
    }

    ASSERT_TRUE(list.PasteGeometry(body));
    EXPECT_EQ(list.WriteGeometry(), body);
    EXPECT_EQ(sawn.Count(), 2);
    ASSERT_EQ(to.Run()->GetProfilList()->GetCount(), 1);
    EXPECT_EQ(to.Section(0)->GetProfil(), to.Run()->GetProfilList()->GetAt(0));
    EXPECT_EQ(to.Section(0)->GetProfilTableKind(), sawn.Kind());
    EXPECT_EQ(to.Section(0)->GetText(TGEOM_NAME), "48x223");
    EXPECT_FLOAT_EQ(to.Section(0)->GetFloat(FGEO_WIDTH), 0.223f);
}

// ---- save and open ----

TEST_F(RunRecordTest, ADesignedConnectionOpensWithTheSameResults) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "forb_runrecord_roundtrip.vxs").string();
    ConnectionModel c;
    CompleteNailedJoint(c);
    c.AddForce(5.0, 0.0, 2);
    c.AddForce(-4.0, 180.0, 0);
    ASSERT_TRUE(c.Calculate());
    ASSERT_TRUE(c.Document().OnSaveDocument(path));
    CVxTreForbiDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path)) << (Shown().empty() ? "" : Shown().back());
    std::filesystem::remove(path);
    CTreForbindelVxRec* run = opened.GetRun();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(opened.AreDesignResultsValid());
    EXPECT_EQ(typeid(*run->GetNode()), typeid(CForbinKnute_1skjElem));
    EXPECT_EQ(run->GetNode()->GetFastenerGeometry(), run->GetFastenerGeometry());
    EXPECT_EQ(run->GetMember(1)->GetLink(STAV_MATERIAL), run->GetMaterial(1));
    ASSERT_EQ(run->GetForceSets()->GetCount(), 2);
    ASSERT_EQ(run->GetLoadCaseResults()->GetCount(), 2);
    // Every result column reads back as written, and a new design of the opened document gives
    // them again.
    auto same = [&](const char* when) {
        for (int col : {FELL_FVRK, FELL_NEF, FELL_MAX_UTIL, FELL_SX, FELL_SY})
            EXPECT_FLOAT_EQ(run->GetCommonResults()->GetFloat(col), c.Common()->GetFloat(col))
                << when << " column " << col;
        for (int col : {FELL_USED, FELL_REQUIRED, FELL_NX, FELL_NY})
            EXPECT_EQ(run->GetCommonResults()->GetInt(col), c.Common()->GetInt(col))
                << when << " column " << col;
        for (int i = 0; i < 2; ++i)
            for (int col = FRES_UTILISATION; col <= FRES_UNUSED; ++col)
                EXPECT_FLOAT_EQ(run->GetLoadCaseResults()->GetAt(i)->GetFloat(col),
                                c.LoadCaseResult(i)->GetFloat(col))
                    << when << " case " << i << " column " << col;
        EXPECT_EQ(run->GetCommonResults()->GetPositions()->GetCount(),
                  c.Common()->GetPositions()->GetCount())
            << when;
    };
    same("opened");
    opened.OnCalculate();
    EXPECT_TRUE(opened.AreDesignResultsValid());
    same("designed again");
}

std::shared_ptr<CPxtDocument> NewConnectionDocument() {
    return std::make_shared<CVxTreForbiDoc>();
}

TEST_F(RunRecordTest, AFileOfAnOlderVersionSavesAndReopens) {
    ConnectionModel c;
    CompleteNailedJoint(c);
    c.AddForce(5.0, 0.0, 2);
    document_reopen::ExpectOldFileSavesAndReopens(
        c.Document(), NewConnectionDocument, document_reopen::MakeVersion604, Root(), "connection");
}

TEST_F(RunRecordTest, ADesignedConnectionReopensWithItsStatusAndResults) {
    ConnectionModel c;
    CompleteNailedJoint(c);
    c.AddForce(5.0, 0.0, 2);
    ASSERT_TRUE(c.Calculate());
    document_reopen::ExpectReopensWithItsResults(c.Document(), NewConnectionDocument, Root(),
                                                 "connection");
}

// A file whose connection node is gone is refused as damaged, naming the file; the document keeps
// its model.
TEST_F(RunRecordTest, AFileWithoutItsNodeIsRefused) {
    ConnectionModel damaged;
    damaged.Run()->GetNodeList()->RemoveAt(0, 0, nullptr);
    const std::string path = Root() + "/no-node.vxs";
    ASSERT_TRUE(damaged.Document().OnSaveDocument(path));
    ConnectionModel c;
    EXPECT_FALSE(c.Document().OnOpenDocument(path));
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(),
              "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.");
    EXPECT_NE(c.Node(), nullptr);
}

// Records of a designed connection's file written as records of classes their lists cannot hold:
// the fastener material as a member material, the connection node as a member, the fastener
// geometry as a cross-section. Each file is refused as damaged; nothing of it is kept.
TEST_F(RunRecordTest, ARecordOfAClassItsListCannotHoldIsRefused) {
    auto designed = [] {
        auto model = std::make_shared<ConnectionModel>();
        CompleteNailedJoint(*model);
        model->AddForce(5.0, 0.0, 2);
        EXPECT_TRUE(model->Calculate());
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    auto make = [] {
        auto doc = std::make_shared<CVxTreForbiDoc>();
        return doc->OnNewDocument() ? doc : nullptr;
    };
    document_reopen::ExpectClassSwapsRefused(
        designed, make,
        {{"fastener material as member material", "CTreForbMatSpikerRec", "CTreMatEUKonstrRec"},
         {"connection node as member", "CForbinKnute_1skjElem", "CTreTveStavElem"},
         {"fastener geometry as cross-section", "CTreForbGeomSpikerRec", "CTreTveGeom_REKT_Rec"}},
        Root(), "connection");
}

}  // namespace
