// A document opened before any record of its classes was made in the process (the program
// started with a file): the columns still carry the run record's formats and input limits. This
// suite is its own executable, so that no other test has made the records' dictionaries first.
#include <gtest/gtest.h>

#include <string>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "statics/StavVxElem.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreStavVxElem.h"

using namespace sectioncalc;

namespace {

TEST_F(SectionTest, AFirstOpenedDocumentHasTheRunRecordsFormatsAndLimits) {
    ASSERT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CTreMatEUKonstrRec)), nullptr)
        << "another test made a material first";
    CVxTreTverrDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(std::string(SECTION_DOCUMENT_SEEDS) + "/member"));
    CTreMaterVxRec* material = doc.GetRun()->GetFirstMaterial();
    ASSERT_NE(material, nullptr);
    struct Case {
        CVxRecord* record;
        int column;
        const char* format;
    };
    for (const Case& c :
         {Case{material, TREMAT_GAMMA_M, "%.2f"}, Case{material, TREMAT_FMK, "%.2f"},
          Case{material, TREMAT_E005, "%.0f"}, Case{material, TREMAT_STRENGTH_FACTOR, "%.2f"},
          Case{doc.GetRun()->GetFirstMember(), STAV_LENGTH, "%.0f"}}) {
        const CVxColInfo* info = c.record->GetColInfo(c.column);
        ASSERT_NE(info, nullptr) << c.column;
        EXPECT_EQ(info->GetFormat(), c.format) << c.column;
    }
    // gamma_M keeps to the user limits 1.1 to 1.5.
    const CVxColInfo* gamma = material->GetColInfo(TREMAT_GAMMA_M);
    EXPECT_TRUE(gamma->HasFlag(VXF_USERMIN));
    EXPECT_TRUE(gamma->HasFlag(VXF_USERMAX));
    EXPECT_EQ(material->FormatValue(TREMAT_GAMMA_M, 0),
              CountrySettings().FormatDouble(1.25, "%.2f", false, 2));
}

}  // namespace
