// A process whose first connection document is opened from a file: the records read from it
// declare their columns with the program's input limits and formats, as a new document's do.
// The file is written by a child process, so that this process has declared nothing before it
// opens it (this suite runs in a process of its own).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "framework/data/VxColInfo.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbKrefterRec.h"
#include "programs/jointcalc/engine/TreForStavElem.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"

using namespace jointcalc;

namespace {

using FirstDocumentOpenedTest = ForbRecordTest;

TEST_F(FirstDocumentOpenedTest, TheRecordsReadDeclareTheProgramsLimits) {
    const std::string path = Root() + "/forbindelse.vxs";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ConnectionModel c;
        c.SetMember(0, 0.5, 0.0);
        c.AddForce(5.0, 0.0, 2);
        _exit(c.Document().OnSaveDocument(path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    CVxTreForbiDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    CTreForbindelVxRec* run = doc.GetRun();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->GetForceSets()->GetCount(), 1);
    // The overhang (m, "%.3f", -1000 to 1000) and the force (kN, "%.2f", -1000 to 1000).
    const CVxColInfo* overhang = run->GetMember(0)->GetColInfo(FSTAV_OVERHANG);
    const CVxColInfo* force = run->GetForceSets()->GetAt(0)->GetColInfo(FKRAFT_FORCE);
    ASSERT_NE(overhang, nullptr);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(overhang->GetFormat(), "%.3f");
    EXPECT_EQ(force->GetFormat(), "%.2f");
    EXPECT_FALSE(force->IsFloatValid(2000.0f));
    EXPECT_TRUE(force->IsFloatValid(-4.0f));
}

}  // namespace
