// The section-force dialog on a calculated beam: the span number and distance, and the values
// bound by mode (the extremes, or one combination with its deflections only for a serviceability
// combination).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/qt/MinMaxDialog.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TverrForskyExtKBRec.h"
#include "statics/VxTverrElem.h"

namespace {

QString Field(CMinMaxDialog& dialog, const char* name) {
    auto* edit = formdriving::Control<QLineEdit>(&dialog, name);
    return edit != nullptr && !edit->isHidden() ? edit->text() : QString("<none>");
}

double Number(const QString& text) {
    return QString(text).replace(',', '.').toDouble();
}

TEST(MinMaxDialog, ShowsTheSectionAndTheValuesBoundByMode) {
    CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    CLastKBRec* g = s.AddUniformCase("G", 10);
    // The second argument separates the ultimate (0) from the serviceability (1) combination. With
    // 45 kNm at factor 1, K1 gives 1.35 * 45 = 60.75 and K2 gives 45, so a dialog bound to the
    // wrong one misses the 0.1 tolerance.
    CKombKBRec* uls = s.AddCombination("K1", 0, g, 1.35f);
    CKombKBRec* sls = s.AddCombination("K2", 1, g, 1.0f);
    ASSERT_EQ(s.Calculate() & kResultStatics, kResultStatics);
    // The last section point of the first span, at 6000 mm over the inner support, where the
    // hogging moment is q L² / 8 = 45 kNm for the factor 1.
    auto* member = static_cast<CStavVxElem*>(s.Run()->Members()->GetAt(0));
    CVxRecordList* sections = *member->GetSubListPtr(kListSectionPoints);
    auto* section = static_cast<CVxTverrElem*>(sections->GetAt(sections->GetCount() - 1));
    // Every expected moment below holds only over the inner support, so the test stops here if the
    // last point lies elsewhere.
    ASSERT_FLOAT_EQ(section->GetX(), 6000.0f);

    struct Case {
        const char* name;
        // Mode 0 goes with no combination and takes the extremes over them; -1 takes the values of
        // the combination given.
        int mode;
        CVxRecord* combination;
        double moment;  // |max moment| at the support
        bool deflections;
    } cases[] = {
        {"ultimate extremes", 0, nullptr, 1.35 * 45, true},
        {"ultimate combination", -1, uls, 1.35 * 45, false},
        {"characteristic combination", -1, sls, 45, true},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so no binding carries over. The span index counts from 0,
        // while the span number field shows 1.
        CStaMinMaxDialog dialog(section, 0, c.mode, c.combination);
        dialog.SetDocument(&s.Doc());
        ASSERT_TRUE(dialog.OnInitDialog()) << c.name;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Snittkrefter");
        EXPECT_EQ(Field(dialog, "spanNumberEdit"), "1") << c.name;
        EXPECT_EQ(Field(dialog, "sectionDistanceEdit"), "6000") << c.name;
        // The same lookup made outside the dialog: comparing record pointers proves which record
        // is bound, even where two records hold equal values.
        const CSectionValueRecords r =
            FindSectionValueRecords(section, c.mode, c.combination, s.Run()->Combinations());
        ASSERT_NE(r.forces, nullptr) << c.name;
        EXPECT_EQ(dialog.GetForceInfo().GetMainSource(), r.forces) << c.name;
        // The fields show the values with the sign convention of the section-force table; the
        // magnitudes are the records'.
        EXPECT_NEAR(std::abs(Number(Field(dialog, "maxMomentEdit"))), c.moment, 0.1) << c.name;
        // The moment fields pair crosswise with the columns, maximum with MMIN and minimum with
        // MMAX, while the shear fields pair straight. Both sides are compared without sign.
        EXPECT_NEAR(std::abs(Number(Field(dialog, "maxMomentEdit"))),
                    std::abs(r.forces->GetFloat(TKOMBSNITT_MMIN_M)), 0.1)
            << c.name;
        EXPECT_NEAR(std::abs(Number(Field(dialog, "minMomentEdit"))),
                    std::abs(r.forces->GetFloat(TKOMBSNITT_MMAX_M)), 0.1)
            << c.name;
        EXPECT_NEAR(std::abs(Number(Field(dialog, "maxShearEdit"))),
                    std::abs(r.forces->GetFloat(TKOMBSNITT_VMAX_V)), 0.1)
            << c.name;
        EXPECT_NEAR(std::abs(Number(Field(dialog, "minShearEdit"))),
                    std::abs(r.forces->GetFloat(TKOMBSNITT_VMIN_V)), 0.1)
            << c.name;
        if (c.deflections) {
            ASSERT_NE(r.deflections, nullptr) << c.name;
            EXPECT_EQ(dialog.GetDeflectionInfo().GetMainSource(), r.deflections) << c.name;
            // Crosswise again: the maximum field goes with the smallest displacement and the
            // minimum field with the largest.
            EXPECT_NEAR(std::abs(Number(Field(dialog, "maxDisplacementEdit"))),
                        std::abs(r.deflections->GetFloat(TVERRFORSKY_SMALLEST)), 0.01)
                << c.name;
            EXPECT_NEAR(std::abs(Number(Field(dialog, "minDisplacementEdit"))),
                        std::abs(r.deflections->GetFloat(TVERRFORSKY_LARGEST)), 0.01)
                << c.name;
        } else {
            EXPECT_EQ(dialog.GetDeflectionInfo().GetMainSource(), nullptr) << c.name;
            EXPECT_EQ(Field(dialog, "maxDisplacementEdit"), "") << c.name;
        }
    }
}

}  // namespace
