// The facade of the cross-section program: every input set by name lands in its record, and the
// utilisation answers only for a valid result.
//
// 45 x 195 C24 (f_m,k 24 MPa), service class 1, medium-term (k_mod 0.8), bending My = 3 kNm:
// sigma_m = 3 / (0.045 x 0.195^2 / 6 = 2.851875e-4) / 1000 = 10.51940 MPa; k_h 1 (h >= 150 mm);
// f_m,d = k_sys k_mod f_m,k / gamma_M; the governing utilisation is sigma_m / f_m,d (6.11).
#include "programs/sectioncalc/engine/SectionModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "framework/data/tests/document_reopen.h"
#include "platform/registered_classes.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "statics/StavVxElem.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreStavVxElem.h"

using namespace sectioncalc;

namespace {

constexpr double kSigmaM = 3.0 / 2.851875e-4 / 1000.0;

// The script of the header, line for line; every input is read back from its record.
TEST_F(SectionTest, UsageScriptSetsEveryInputByName) {
    SectionModel s({{0.195, 0.045}, {0.220, 0.045}});
    s.SetLength(3000);
    s.SetLateral(true, 3000);
    s.SetMaterial({.kind = 0, .strengthClass = 5, .serviceClass = 0, .annex = 1});
    s.SetGammaM(1.25);
    s.SetKsys(1.1);
    s.SetBucklingY(true, 3000);
    s.SetBucklingZ(true, 1500);
    const int i = s.AddLoadSet({.n = -20, .my = 5}, {.duration = 2, .lefFactor = 0.9f, .zg = 0});
    const std::optional<double> u = s.Calculate(false) ? s.Utilisation(i) : std::nullopt;
    EXPECT_TRUE(u.has_value());

    CVxRecord* material = s.Run()->GetFirstMaterial();
    EXPECT_EQ(material->GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(material->GetInt(TREMAT_CLASS), 5);
    EXPECT_EQ(material->GetInt(TREMAT_SERVICE), 0);
    EXPECT_EQ(s.Run()->GetInt(TVERRANAL_ANNEX), 1);  // the Norwegian annex
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_FMK), 24.0f);
    EXPECT_DOUBLE_EQ(s.GammaM(), 1.25);
    EXPECT_FLOAT_EQ(static_cast<float>(s.Ksys()), 1.1f);
    CTreStavVxElem* member = s.Run()->GetFirstMember();
    const struct {
        int column;
        float value;
    } member_values[] = {{STAV_LENGTH, 3000},      {TRESTAV_BUCKLING2, 1},  {TRESTAV_LENGTH2, 3000},
                         {TRESTAV_BUCKLING3, 1},   {TRESTAV_LENGTH3, 1500}, {TRESTAV_LATERAL, 1},
                         {TRESTAV_LENGTH_LT, 3000}};
    for (const auto& v : member_values) {
        const float actual = v.column == TRESTAV_BUCKLING2 || v.column == TRESTAV_BUCKLING3 ||
                                     v.column == TRESTAV_LATERAL
                                 ? static_cast<float>(member->GetInt(v.column))
                                 : member->GetFloat(v.column);
        EXPECT_FLOAT_EQ(actual, v.value) << "member column " << v.column;
    }
    EXPECT_FLOAT_EQ(s.LoadSet(i)->GetFloat(KAPTVERR_N), -20.0f);
    EXPECT_FLOAT_EQ(s.LoadSet(i)->GetFloat(KAPTVERR_M2), 5.0f);
    EXPECT_EQ(s.Companion(i)->GetInt(KAPSTAV_DURATION), 2);
    EXPECT_FLOAT_EQ(s.Companion(i)->GetFloat(KAPSTAV_LEF_FACTOR), 0.9f);
    EXPECT_FLOAT_EQ(s.Companion(i)->GetFloat(KAPSTAV_Z), 0.0f);
}

// gamma_M and k_sys enter f_m,d: (1.3, 1.0) gives 0.8 x 24 / 1.3 = 14.76923, u = 0.712251;
// (1.25, 1.1) gives 1.1 x 0.8 x 24 / 1.25 = 16.896, u = 0.622597. Values outside the limits
// (gamma_M 1.1 to 1.5, k_sys 1.0 to 1.1) are refused and leave the material as it was.
TEST_F(SectionTest, GammaMAndKsysEnterTheDesignStrength) {
    const struct {
        double gammaM, ksys;
        double utilisation;
    } cases[] = {{1.3, 1.0, kSigmaM / (0.8 * 24 / 1.3)},
                 {1.25, 1.1, kSigmaM / (1.1 * 0.8 * 24 / 1.25)}};
    for (const auto& c : cases) {
        SectionModel s;
        s.SetMaterial(0, 5, 0, 0);
        s.SetMember(3000, false, 3000, false, 3000);
        EXPECT_TRUE(s.SetGammaM(c.gammaM));
        EXPECT_TRUE(s.SetKsys(c.ksys));
        const int row = s.AddLoadSet({.my = 3}, {.duration = 2});
        ASSERT_TRUE(s.Calculate());
        ASSERT_TRUE(s.Utilisation(row).has_value());
        EXPECT_NEAR(*s.Utilisation(row), c.utilisation, 1e-5) << c.gammaM << " " << c.ksys;
    }
    SectionModel s;
    s.SetMaterial(0, 5, 0, 0);
    ASSERT_TRUE(s.SetGammaM(1.3));
    ASSERT_TRUE(s.SetKsys(1.0));
    EXPECT_FALSE(s.SetGammaM(3.0));
    EXPECT_FALSE(s.SetKsys(0.5));
    EXPECT_FLOAT_EQ(static_cast<float>(s.GammaM()), 1.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.Ksys()), 1.0f);
}

// No result, no utilisation: before the first calculation, and after an input change; a row that
// does not exist has none either. gamma_M 1.3: u = 10.51940 / 14.76923 = 0.712251.
TEST_F(SectionTest, UtilisationOnlyForAValidResult) {
    SectionModel s;
    s.SetMaterial(0, 5, 0, 0);
    s.SetMember(3000, false, 3000, false, 3000);
    ASSERT_TRUE(s.SetGammaM(1.3));
    const int row = s.AddLoadSet({.my = 3}, {.duration = 2});
    EXPECT_FALSE(s.Utilisation(row).has_value()) << "before a calculation";
    ASSERT_TRUE(s.Calculate());
    ASSERT_TRUE(s.Utilisation(row).has_value());
    EXPECT_NEAR(*s.Utilisation(row), kSigmaM / (0.8 * 24 / 1.3), 1e-5);
    EXPECT_FALSE(s.Utilisation(row + 1).has_value()) << "no such row";
    s.SetLength(3500);
    EXPECT_FALSE(s.Utilisation(row).has_value()) << "after an input change";
    ASSERT_TRUE(s.Calculate());
    EXPECT_TRUE(s.Utilisation(row).has_value());
}

// ---- the file ----

std::shared_ptr<CPxtDocument> NewSectionDocument() {
    return std::make_shared<CVxTreTverrDoc>();
}

TEST_F(SectionTest, AFileOfAnOlderVersionSavesAndReopens) {
    SectionModel s;
    s.SetMaterial(0, 5, 0, 0);
    s.AddLoadSet({.my = 3}, {.duration = 2});
    document_reopen::ExpectOldFileSavesAndReopens(
        s.Document(), NewSectionDocument, document_reopen::MakeVersion604, Root(), "section");
}

TEST_F(SectionTest, ANewSectionSavesAndReopens) {
    auto makeNew = [] {
        auto doc = std::make_shared<CVxTreTverrDoc>();
        return doc->OnNewDocument() ? doc : nullptr;
    };
    document_reopen::ExpectNewDocumentReopens(makeNew, NewSectionDocument, Root(), "section");
}

// The member's lengths are never below 0 (their upper limit, 100 m, is the user's only), the
// material's gamma_M lies within 0.1 to 100.
TEST_F(SectionTest, NumbersReadFromAFileAreCheckedAgainstTheirDeclaredLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto filled = [] {
        auto model = std::make_shared<SectionModel>();
        model->SetMaterial(0, 5, 0, 0);
        model->SetMember(3000, false, 3000, false, 3000);
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    auto run = [](CPxtDocument& doc) { return static_cast<CVxTreTverrDoc&>(doc).GetRun(); };
    using document_reopen::ExpectStoredNumbersCheckedOnOpen;
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewSectionDocument,
        [&](CPxtDocument& doc) -> CVxRecord* { return run(doc)->GetFirstMember(); },
        {{"L 0", STAV_LENGTH, 0.0, true},
         {"L 200000 (beyond the user's 100 m)", STAV_LENGTH, 200000.0, true},
         {"L -0.5", STAV_LENGTH, -0.5, false},
         {"L NaN", STAV_LENGTH, nan, false},
         {"L_ky -1", TRESTAV_LENGTH2, -1.0, false},
         {"L_lt -1", TRESTAV_LENGTH_LT, -1.0, false},
         {"L_lt 0", TRESTAV_LENGTH_LT, 0.0, true}},
        Root(), "member");
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewSectionDocument,
        [&](CPxtDocument& doc) -> CVxRecord* { return run(doc)->GetFirstMaterial(); },
        {{"gamma_M 0.1", TREMAT_GAMMA_M, 0.1, true},
         {"gamma_M 100", TREMAT_GAMMA_M, 100.0, true},
         {"gamma_M 0.05", TREMAT_GAMMA_M, 0.05, false},
         {"gamma_M 1e10", TREMAT_GAMMA_M, 1e10, false},
         {"gamma_M infinite", TREMAT_GAMMA_M, std::numeric_limits<float>::infinity(), false}},
        Root(), "material");
}

TEST_F(SectionTest, ACalculatedSectionReopensWithItsResults) {
    SectionModel s;
    s.SetMaterial(0, 5, 0, 0);
    s.SetMember(3000, false, 3000, false, 3000);
    s.AddLoadSet({.my = 3}, {.duration = 2});
    ASSERT_TRUE(s.Calculate());
    document_reopen::ExpectReopensWithItsResults(s.Document(), NewSectionDocument, Root(),
                                                 "section");
}

// A file whose member is gone is refused as damaged, naming the file; the document keeps its model
// and the facade goes on working on it.
TEST_F(SectionTest, AFileWithoutItsMemberIsRefused) {
    SectionModel damaged;
    damaged.Run()->GetFirstMember()->GetOwnerList()->RemoveAt(0, 0, nullptr);
    const std::string path = Root() + "/no-member.vxq";
    ASSERT_TRUE(damaged.Document().OnSaveDocument(path));
    SectionModel s;
    EXPECT_FALSE(s.Document().OnOpenDocument(path));
    ASSERT_FALSE(ShownTexts().empty());
    EXPECT_EQ(ShownTexts().back(),
              "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.");
    s.SetLength(2500);
    EXPECT_EQ(s.Run()->GetFirstMember()->GetFloat(STAV_LENGTH), 2500.0f);
}

// Records of a calculated section's file written as records of classes their lists cannot hold:
// the member as its cross-section, the material as the calculation settings, a load set's result
// as the load set. Each file is refused as damaged; nothing of it is kept.
TEST_F(SectionTest, ARecordOfAClassItsListCannotHoldIsRefused) {
    auto calculated = [] {
        auto model = std::make_shared<SectionModel>();
        model->SetMaterial(0, 5, 0, 0);
        model->SetMember(3000, false, 3000, false, 3000);
        model->AddLoadSet({.my = 3}, {.duration = 2});
        EXPECT_TRUE(model->Calculate());
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    auto make = [] {
        auto doc = std::make_shared<CVxTreTverrDoc>();
        return doc->OnNewDocument() ? doc : nullptr;
    };
    document_reopen::ExpectClassSwapsRefused(
        calculated, make,
        {{"member as cross-section", "CTreTveStavElem", "CTreTveGeom_REKT_Rec"},
         {"material as calculation settings", "CTreMatEUKonstrRec", "CTreTverrBerRec"},
         {"load set's result as load set", "CTTreTverrResSnittRec", "CTTreTverrKapSnittRec"}},
        Root(), "section");
}

// The classes the test executable checks at start: the program's own in its scope (26), the
// shared ones in the common scope, as the modules register them.
TEST(SectionModelClasses, TheStartCheckKnowsEachModulesClassesInTheirScope) {
    bool own = false;
    bool shared = false;
    for (const ExpectedClass& c : ExpectedRegisteredClasses()) {
        own = own || (std::string(c.name) == "CTreTverrAnalVxRec" && c.scope == 26);
        shared = shared || (std::string(c.name) == "CVxRecordList" && c.scope == 0);
    }
    EXPECT_TRUE(own);
    EXPECT_TRUE(shared);
    EXPECT_TRUE(MissingClasses(ExpectedRegisteredClasses()).empty());
}

}  // namespace
