// jointcalc's application started offscreen in a temporary home, with a timber table of the
// sawn profiles 45x210 and 45x150 and the glulam profile 90x225 (or the profiles a test gives)
// beside the program, and the means to drive it as a user would: the commands of the main
// window, their states, File New and the active frame.
#pragma once

#include <QApplication>
#include <utility>

#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"
#include "programs/jointcalc/ui/VxTreForbiApp.h"
#include "programs/jointcalc/ui/tests/JointcalcPrintBlocks.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"

namespace jointcalc {

using tabletest::OnModal;

class JointcalcAppTest
    : public treprogtest::TreProgAppTest<CVxTreForbiApp, CVxTreForbiDoc, CTreForb3WaySplitter> {
protected:
    JointcalcAppTest()
        : JointcalcAppTest({{tabletest::kSawn, "45x210", 0.210, 0.045},
                            {tabletest::kSawn, "45x150", 0.150, 0.045},
                            {tabletest::kGlue, "90x225", 0.225, 0.090}}) {}
    // The same with a table of other profiles.
    explicit JointcalcAppTest(treprogtest::TableRows standard)
        : TreProgAppTest("jointcalc", std::move(standard)) {}
    // The program started, File New, and its main window active; the new document.
    CVxTreForbiDoc* StartWithANewDocument() {
        Start();
        CVxTreForbiDoc* doc = NewDocument();
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        QApplication::processEvents();
        return doc;
    }
};

}  // namespace jointcalc
