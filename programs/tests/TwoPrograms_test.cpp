// The connection and the cross-section program in one process. Their files carry bare class
// names, and the two programs keep different classes under the same names; each program's
// documents must still be written and read back with that program's own classes, chosen by the
// module the file's header names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VxApp.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/jointcalc/engine/ForbLists.h"
#include "programs/jointcalc/engine/TTreTverrKapSnittRec.h"
#include "programs/jointcalc/engine/TreForStavElem.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/engine/TreTveStavElem.h"
#include "programs/jointcalc/engine/TreTverrBerRec.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTveGeomList.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTveStavElem.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "timber/TreTverrUtsRec.h"

namespace {

constexpr int kJointcalc = 28;
constexpr int kSectioncalc = 26;

// A record and the class it must be of.
using ClassCheck = std::pair<const CObject*, const CRuntimeClass*>;

class TwoProgramsTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        m_module = VxApp().module;
        VxApp().standard = 2;
    }
    void TearDown() override {
        VxApp().module = m_module;
        SettingsSandbox::TearDown();
    }
    std::string Path(const char* name) const { return Root() + "/" + name; }

    // A new document of the program with one record in the list that setsOf picks from its run
    // record (a force set or a load set), saved under the name; the path.
    template <class TDoc, class TSetsOf>
    std::string SaveNew(int module, const char* name, TSetsOf setsOf) {
        VxApp().module = module;
        TDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        setsOf(*doc.GetRun())->AddTail(nullptr, 0, nullptr);
        const std::string path = Path(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }
    std::string SaveConnection() {
        return SaveNew<jointcalc::CVxTreForbiDoc>(kJointcalc, "joint.vxs",
                                                  [](auto& run) { return run.GetForceSets(); });
    }
    std::string SaveSection() {
        return SaveNew<sectioncalc::CVxTreTverrDoc>(kSectioncalc, "section.vxq",
                                                    [](auto& run) { return run.GetLoadSetList(); });
    }

    static void ExpectClasses(const std::vector<ClassCheck>& checks) {
        for (std::size_t i = 0; i < checks.size(); ++i) {
            ASSERT_NE(checks[i].first, nullptr) << "record " << i;
            EXPECT_EQ(checks[i].first->GetRuntimeClass(), checks[i].second)
                << "record " << i << " is a " << checks[i].first->GetRuntimeClass()->m_lpszClassName
                << " of the wrong program";
        }
    }
    static void ExpectConnectionClasses(jointcalc::CTreForbindelVxRec* run) {
        ASSERT_NE(run, nullptr);
        ExpectClasses({
            {run->GetCalculationSettings(), jointcalc::CTreTverrBerRec::ThisClass()},
            {run->GetPrintSettings(), CTreTverrUtsRec::ThisClass()},
            {run->GetSectionList(), jointcalc::CTreTveGeomList::ThisClass()},
            {run->GetSection(0), jointcalc::CTreTveGeom_REKT_Rec::ThisClass()},
            {run->GetMember(1), jointcalc::CTreTveStavElem::ThisClass()},
            {run->GetForceSets(), jointcalc::CTTreTverrKapSnittList::ThisClass()},
            {run->GetForceSets()->GetHead(), jointcalc::CTTreTverrKapSnittRec::ThisClass()},
        });
    }
    static void ExpectSectionClasses(sectioncalc::CTreTverrAnalVxRec* run) {
        ASSERT_NE(run, nullptr);
        ExpectClasses({
            {run->GetCalculationSettings(), sectioncalc::CTreTverrBerRec::ThisClass()},
            {run->GetPrintSettings(), CTreTverrUtsRec::ThisClass()},
            {run->GetGeometryList(), sectioncalc::CTreTveGeomList::ThisClass()},
            {run->GetFirstGeometry(), sectioncalc::CTreTveGeom_REKT_Rec::ThisClass()},
            {run->GetFirstMember(), sectioncalc::CTreTveStavElem::ThisClass()},
            {run->GetLoadSetList(), sectioncalc::CTTreTverrKapSnittList::ThisClass()},
            {run->GetLoadSetList()->GetHead(), sectioncalc::CTTreTverrKapSnittRec::ThisClass()},
        });
    }

    CScriptedMessageBox box;

private:
    int m_module = 0;
};

TEST_F(TwoProgramsTest, EachProgramReadsBackItsOwnClasses) {
    const std::string joint = SaveConnection();
    const std::string section = SaveSection();

    VxApp().module = kJointcalc;
    jointcalc::CVxTreForbiDoc connection;
    ASSERT_TRUE(connection.OnOpenDocument(joint));
    ExpectConnectionClasses(connection.GetRun());

    VxApp().module = kSectioncalc;
    sectioncalc::CVxTreTverrDoc crossSection;
    ASSERT_TRUE(crossSection.OnOpenDocument(section));
    ExpectSectionClasses(crossSection.GetRun());
}

// The module in the file decides, not the program that ran last: a connection file opened (its
// module check off) while the cross-section program is current still reads connection classes.
TEST_F(TwoProgramsTest, TheFilesModuleChoosesTheClasses) {
    const std::string joint = SaveConnection();
    VxApp().module = kSectioncalc;
    jointcalc::CVxTreForbiDoc connection;
    connection.m_check = false;
    ASSERT_TRUE(connection.OnOpenDocument(joint));
    ExpectConnectionClasses(connection.GetRun());
}

// A connection file whose header names the cross-section program is read in that program's
// classes: the connection's own record names are unknown there, so the file is refused instead of
// being read into the cross-section program's classes of the shared names.
TEST_F(TwoProgramsTest, AFileOfTheOtherModuleIsNotReadIntoItsClasses) {
    const std::string joint = SaveConnection();
    std::vector<char> bytes;
    {
        std::ifstream in(joint, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The module follows the identification text "<This is a K-VERK document>".
    const std::string ident = VX_DOCUMENT_ID;
    auto at = std::search(bytes.begin(), bytes.end(), ident.begin(), ident.end());
    ASSERT_NE(at, bytes.end());
    const std::int32_t module = kSectioncalc;
    std::memcpy(&*(at + static_cast<std::ptrdiff_t>(ident.size())), &module, sizeof module);
    const std::string patched = Path("joint-as-section.vxs");
    std::ofstream(patched, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));

    VxApp().module = kJointcalc;
    jointcalc::CVxTreForbiDoc connection;
    connection.m_check = false;
    EXPECT_FALSE(connection.OnOpenDocument(patched));
    // The document keeps the run record it had, of the connection program.
    ExpectClasses({{connection.GetRunRecord(), jointcalc::CTreForbindelVxRec::ThisClass()}});
}

// Each program's classes of a shared name build their own column dictionaries: the connection's
// member cross-section declares width and thickness (columns 11, 12, in m with three decimals),
// the cross-section program's geometry has no such columns.
TEST_F(TwoProgramsTest, SameNamedClassesKeepTheirOwnColumns) {
    SaveConnection();
    SaveSection();
    const CVxRecordInfo* joint = CVxRecordInfo::Find(jointcalc::CTreTveGeom_REKT_Rec::ThisClass());
    const CVxRecordInfo* section =
        CVxRecordInfo::Find(sectioncalc::CTreTveGeom_REKT_Rec::ThisClass());
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(joint, section);
    for (int column : {jointcalc::FGEO_WIDTH, jointcalc::FGEO_THICKNESS}) {
        ASSERT_NE(joint->GetColInfo(column), nullptr) << column;
        EXPECT_EQ(section->GetColInfo(column), nullptr) << column;
    }
}

// Writing the national annex of either program's run record makes its valid results invalid:
// the annex changes the material factors the results were computed with.
TEST_F(TwoProgramsTest, AnAnnexWriteMakesTheResultsInvalid) {
    VxApp().module = kJointcalc;
    jointcalc::CVxTreForbiDoc connection;
    ASSERT_TRUE(connection.OnNewDocument());
    VxApp().module = kSectioncalc;
    sectioncalc::CVxTreTverrDoc crossSection;
    ASSERT_TRUE(crossSection.OnNewDocument());
    const std::pair<CPxtDocument*, CTreProgKjorVxRec*> cases[] = {
        {&connection, connection.GetRun()},
        {&crossSection, crossSection.GetRun()},
    };
    for (const auto& [doc, run] : cases) {
        doc->SetStatusFlags(1);
        run->ChangeNationalAnnex(0, VXC_AFTER);
        EXPECT_EQ(run->GetNationalAnnex(), 0) << run->GetRuntimeClass()->m_lpszClassName;
        EXPECT_FALSE(doc->AreDesignResultsValid()) << run->GetRuntimeClass()->m_lpszClassName;
    }
}

}  // namespace
