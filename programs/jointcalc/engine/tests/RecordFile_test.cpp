// A connection's records written to a document file and read back: the kind classes of the
// fastener records, their columns, the members, the force sets with their results linked by
// index, and the fastener positions of the common results.
#include <gtest/gtest.h>

#include <filesystem>

#include "programs/jointcalc/engine/EnkMiddel.h"
#include "programs/jointcalc/engine/TreMatEUPanelRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using RecordFileTest = ForbRecordTest;

// Fills one model, saves it to a temporary file and opens that file in a second model. The two
// models share nothing but the file, so each value checked below has come through it. The second
// record of a list is often the one checked, as a mix-up of order or index shows there.
TEST_F(RecordFileTest, ConnectionRecordsReadBackAsWritten) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "forb_records_roundtrip.vxs").string();
    {
        // The inner scope ends the writing model's life before the file is opened, so no pointer
        // into its records can be used in the checks.
        ForbModel from;
        from.doc.OnNewDocument();
        CTreMatEuroRec* c24 = from.AddMaterial(kSolidSoftwood);
        CTreMatEuroRec* osb = from.AddMaterial(kOsb);
        osb->SetInt(1, TREMAT_CLASS);
        from.AddMember(0.2, 0.045, 0.05, 0.0, c24);
        // The second member gets the second material and has its oblique cut switched off; the
        // checks on m2 below look for both.
        from.AddMember(0.15, 0.012, 0.03, 60.0, osb)->SetBool(0, FSTAV_OBLIQUE);
        CTreForbMatRec* material = from.AddFastenerMaterial(kNails);
        material->SetBool(1, FMAT_NAIL_PREDRILLED);
        material->SetFloat(1.8f, FMAT_GAMMA_M);
        CTreForbGeomRec* geometry = from.AddGeometry(kNails);
        geometry->SetFloat(4.0f, FGEOM_DIAMETER);
        geometry->SetFloat(90.0f, FGEOM_NAIL_LENGTH);
        geometry->SetInt(kRoundThreaded, FGEOM_NAIL_PROFILE);
        geometry->SetInt(kPatternStaggered, FGEOM_PATTERN);
        from.AddForce(5.0, 30.0, 2);
        from.AddForce(-3.0, 120.0, 3);
        CTreForFellResult* common = from.Common();
        common->SetFloat(123.5f, FELL_FVRK);
        common->SetFormula(3, CTreForFellResult::TripleFormula(0));
        // The positions become (0.01, 0.02) and (0.02, 0.02), so the two records can be told apart
        // by x.
        for (int i = 0; i < 2; ++i) {
            auto* p = static_cast<CEnkMiddel*>(common->GetPositions()->AddNew(true, 0, nullptr));
            p->SetPosition(CVxPoint(0.01f * (i + 1), 0.02f));
            p->SetBool(1, MIDDEL_FITS);
        }
        ASSERT_TRUE(from.doc.OnSaveDocument(path));
    }
    ForbModel to;
    ASSERT_TRUE(to.doc.OnOpenDocument(path)) << (Shown().empty() ? "" : Shown().back());
    // The file can go once it has been read, as the checks below use only the records in memory.
    std::filesystem::remove(path);
    // Reading makes the run record anew.
    to.run = dynamic_cast<CForbTestRun*>(to.doc.GetRunRecord());
    ASSERT_NE(to.run, nullptr);
    CForbTestRun* run = to.run;
    ASSERT_EQ(run->m_materials->GetCount(), 2);
    EXPECT_NE(dynamic_cast<CTreMatEUOSB_PlRec*>(run->m_materials->GetAt(1)), nullptr);
    EXPECT_EQ(run->m_materials->GetAt(1)->GetInt(TREMAT_CLASS), 1);
    ASSERT_EQ(run->m_members->GetCount(), 2);
    auto* m2 = static_cast<CTreForStavElem*>(run->m_members->GetAt(1));
    EXPECT_FLOAT_EQ(m2->GetFloat(FSTAV_ANGLE), 60.0f);
    EXPECT_FLOAT_EQ(m2->GetFloat(FSTAV_OVERHANG), 0.03f);
    EXPECT_FALSE(m2->HasObliqueCut());
    // Compares pointers: the link must lead to the record in the opened list itself, not to an
    // equal copy.
    EXPECT_EQ(m2->GetMaterial(), run->m_materials->GetAt(1));

    // The dynamic casts check the class made on reading: a fastener material of the general class
    // would give null here, even with the right column values.
    auto* material = dynamic_cast<CTreForbMatSpikerRec*>(run->m_fastenerMaterial->GetHead());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->IsPredrilled(), 1);
    EXPECT_FLOAT_EQ(material->GetFloat(FMAT_GAMMA_M), 1.8f);
    auto* geometry = dynamic_cast<CTreForbGeomSpikerRec*>(run->m_geometry->GetHead());
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetInt(FGEOM_KIND), kNails);
    EXPECT_EQ(geometry->GetProfile(), kRoundThreaded);
    EXPECT_EQ(geometry->GetInt(FGEOM_PATTERN), kPatternStaggered);
    EXPECT_DOUBLE_EQ(geometry->GetLength(), 90.0);

    CForbTestNode* node = to.Node();
    ASSERT_EQ(node->m_forces->GetCount(), 2);
    ASSERT_EQ(node->m_results->GetCount(), 2);
    // Force set and result must point at each other, pairwise by index; crossed links would pass a
    // check of the counts alone.
    for (int i = 0; i < 2; ++i) {
        auto* force = static_cast<CForbKrefterRec*>(node->m_forces->GetAt(i));
        EXPECT_EQ(force->GetResult(), node->m_results->GetAt(i)) << i;
        EXPECT_EQ(node->m_results->GetAt(i)->GetLink(FRES_FORCE_SET), force) << i;
    }
    auto* second = static_cast<CForbKrefterRec*>(node->m_forces->GetAt(1));
    EXPECT_FLOAT_EQ(second->GetFloat(FKRAFT_FORCE), -3.0f);
    EXPECT_EQ(second->GetDurationClass(), 3);
    CTreForFellResult* common = to.Common();
    EXPECT_FLOAT_EQ(common->GetFloat(FELL_FVRK), 123.5f);
    // The formula was set as 3, but the column answers 22573, so the number passed to SetFormula
    // is not what is read here.
    EXPECT_EQ(common->GetInt(CTreForFellResult::TripleFormula(0)), 22573);
    ASSERT_EQ(common->GetPositions()->GetCount(), 2);
    auto* p = dynamic_cast<CEnkMiddel*>(common->GetPositions()->GetAt(1));
    ASSERT_NE(p, nullptr);
    // Exact comparison works because doubling a float loses nothing: 0.01f * 2 is 0.02f.
    EXPECT_EQ(p->GetPosition(), CVxPoint(0.02f, 0.02f));
    EXPECT_TRUE(p->Fits());
}

}  // namespace
