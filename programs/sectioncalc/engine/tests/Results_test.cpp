// The result lists and bindings: result labels numbered by their load set, the three result
// grids in load-set order, and the binding of all results of one load set.
#include <gtest/gtest.h>

#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TResTreTverrSnittInfo.h"
#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TTreTverrResSnittInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerInfo.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"

using namespace sectioncalc;

namespace {

// Three load sets of growing bending, the third inserted between the first two:
// load-set order My = 1, 3, 2 kNm; results made in the order 1, 2, 3.
void ThreeLoadSets(SectionModel& s) {
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    // The third value of the list is My, the only force that is set, so it alone tells the load
    // sets apart.
    s.AddLoadSet({0, 0, 1, 0, 0, 0}, 2);
    s.AddLoadSet({0, 0, 2, 0, 0, 0}, 2);
    // The last argument is the position to insert at: 1 puts this set second, while its result is
    // still made third.
    s.AddLoadSet({0, 0, 3, 0, 0, 0}, 2, 1.0f, 0, 1);
}

TEST_F(SectionTest, ResultLabelsNameTheirLoadSet) {
    SectionModel s;
    ThreeLoadSets(s);
    auto* results = dynamic_cast<CTResTreTverrTverrList*>(s.Run()->GetSectionResultList());
    ASSERT_NE(results, nullptr);
    // There is one result per load set as soon as the sets are added; nothing has been calculated
    // here.
    ASSERT_EQ(results->GetCount(), 3);
    EXPECT_EQ(results->GetRowLabel(0), "Snitkrefter: 1");
    // The rows stand in the order made, but the number is the load set's place counted from 1. The
    // second result belongs to My = 2, which the insertion moved to third place.
    EXPECT_EQ(results->GetRowLabel(1), "Snitkrefter: 3");
    EXPECT_EQ(results->GetRowLabel(2), "Snitkrefter: 2");
    s.RemoveLoadSet(0);
    // The removed set takes its result along. My = 2 is now row 0 and My = 3 row 1, while their
    // load sets stand second and first, so the labels must follow the current places.
    EXPECT_EQ(results->GetRowLabel(0), "Snitkrefter: 2");
    EXPECT_EQ(results->GetRowLabel(1), "Snitkrefter: 1");
}

TEST_F(SectionTest, ResultGridsFollowTheLoadSetOrder) {
    SectionModel s;
    ThreeLoadSets(s);
    ASSERT_TRUE(s.Calculate());
    CTResTreTverrSnittInfo summary;
    CTDetTreTverrSnittInfo details;
    CTFasTreTverrSnittInfo strengths;
    ASSERT_TRUE(summary.BindRecord(s.Run()));
    ASSERT_TRUE(details.BindRecord(s.Run()));
    ASSERT_TRUE(strengths.BindRecord(s.Run()));
    // `spread` is the column in the grid and `column` the field of the member result it should
    // show; the two numberings are independent.
    const struct {
        const char* grid;
        CVxSpreadInfo* info;
        int spread, column;
    } cells[] = {{"summary", &summary, 0, STAVRES_BUCKLING2},
                 {"summary", &summary, 3, STAVRES_AXIAL_KM3},
                 {"summary", &summary, 5, STAVRES_SHEAR_TORSION},
                 {"details", &details, 1, STAVRES_KC2},
                 {"details", &details, 9, STAVRES_LATERAL},
                 {"details", &details, 19, STAVRES_AXIAL_KM2},
                 {"details", &details, 20, STAVRES_SHEAR_TORSION},
                 {"strengths", &strengths, 1, STAVRES_FMD2},
                 {"strengths", &strengths, 6, STAVRES_ED}};
    for (const auto& c : cells) {
        for (int row = 0; row < 3; ++row) {
            float value = -1;
            ASSERT_TRUE(c.info->GetFloat(value, c.spread, row)) << c.grid << " " << c.spread;
            // Exact, because the grid should hand on the stored float. MemberResult counts in
            // load-set order, as the grid's rows must.
            EXPECT_EQ(value, s.MemberResult(row)->GetFloat(c.column)) << c.grid << " " << c.spread;
        }
    }
    // 6.19 of the rows: My 1, 3, 2 kNm over W_y = 285187.5 mm3 and f_m,y,d = 15.36 MPa.
    for (auto [row, my] : {std::pair{0, 1.0}, std::pair{1, 3.0}, std::pair{2, 2.0}}) {
        // The comparison above would also hold if both sides shared a wrong order, so the order is
        // tied to numbers worked out by hand: 1 kNm gives 3.506 MPa and a ratio of 0.228, 3 kNm
        // gives 0.685 and 2 kNm 0.457.
        float value = 0;
        summary.GetFloat(value, 3, row);
        EXPECT_NEAR(value, my * 1e6 / 285187.5 / 15.36, 1e-4) << row;
    }
}

TEST_F(SectionTest, AllResultsOfOneLoadSet) {
    SectionModel s;
    ThreeLoadSets(s);
    ASSERT_TRUE(s.Calculate());
    CVxRecord* sectionResult =
        s.Run()->GetSectionResultList()->GetAt(2);  // made third: My = 3, load set 2
    CTTreTverrResSnittInfo one;
    // Given a section result, the binding shows that one alone, as row 0.
    ASSERT_TRUE(one.BindRecord(s.Run(), sectionResult));
    CVxRecord* loadSet = sectionResult->GetLink(TVERRRES_INPUT);
    CVxRecord* memberResult = CTTreTverrResSnittInfo::FindMemberResult(sectionResult);
    // The result at index 2 belongs to the load set at index 1, so a lookup by the result's own
    // index would find the wrong member result.
    ASSERT_EQ(memberResult, s.MemberResult(1));
    // One row draws on three records: the section result, the load set it links to and the member
    // result.
    const struct {
        int spread;
        CVxRecord* record;
        int column;
    } cells[] = {
        {0, sectionResult, TVERRRES_SIGMA_N},       {3, loadSet, KAPTVERR_M2},
        {7, sectionResult, TVERRRES_SHEAR_TORSION}, {16, sectionResult, TVERRRES_BENDING_KM2},
        {17, sectionResult, TVERRRES_SHEAR},        {18, memberResult, STAVRES_FMD2},
        {29, memberResult, STAVRES_LAMBDA_M},       {30, memberResult, STAVRES_BUCKLING2},
        {33, memberResult, STAVRES_LAMBDA_REL2},    {42, memberResult, STAVRES_AXIAL_KM2}};
    for (const auto& c : cells) {
        float value = -1;
        ASSERT_TRUE(one.GetFloat(value, c.spread, 0)) << c.spread;
        EXPECT_EQ(value, c.record->GetFloat(c.column)) << c.spread;
    }
    float my = 0;
    one.GetFloat(my, 3, 0);
    EXPECT_EQ(my, 3.0f);
    // Over the whole list the member columns have no source.
    CTTreTverrResSnittInfo all;
    // With null instead of a result, the rows are all section results in the order made. Row 1 is
    // then My = 2; in load-set order it would be 3.
    ASSERT_TRUE(all.BindRecord(s.Run(), nullptr));
    float value = 0;
    EXPECT_TRUE(all.GetFloat(value, 3, 1));  // the result made second: My = 2
    EXPECT_EQ(value, 2.0f);
    // The refusal is the return value; `value` is not looked at again.
    EXPECT_FALSE(all.GetFloat(value, 18, 0));
}

TEST_F(SectionTest, SettingsBindingWritesTheOptionWithoutClearingResults) {
    SectionModel s;
    ThreeLoadSets(s);
    ASSERT_TRUE(s.Calculate());
    CTreTverrBerInfo settings;
    ASSERT_TRUE(settings.BindRecord(s.Run()));
    EXPECT_TRUE(settings.SetBool(1, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, 0, 0));
    std::int32_t on = 0;
    ASSERT_TRUE(settings.GetBool(on, 0, 0));
    EXPECT_EQ(on, 1);
    // Read after the option was written: the flag must still stand as it does with calculated
    // results.
    EXPECT_EQ(s.Document().GetStatusFlags(), 1);
}

}  // namespace
