#include "programs/sectioncalc/ui/VxTreTverrApp.h"

#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/MainFrame.h"
#include "programs/sectioncalc/ui/ProgramIcon.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"
#include "programs/sectioncalc/ui/TreTverrBerDial.h"

namespace sectioncalc {

CVxTreTverrApp::CVxTreTverrApp() : CVxTreProgApp(kModule) {
    // A project opened is checked against the open tables by its profiles.
    Tables().areProfilesAvailable = [](CPxtDocument* document) {
        auto* own = dynamic_cast<CVxTreTverrDoc*>(document);
        return own != nullptr ? own->AreProfilesAvailable() : 1;
    };
}

std::vector<std::string> CVxTreTverrApp::GetClipboardFormatNames() const {
    return {kFormatMaterial, kFormatGeometry, kFormatLoadSets};
}

std::unique_ptr<CPxtDocument> CVxTreTverrApp::CreateDocument() {
    auto document = std::make_unique<CVxTreTverrDoc>();
    document->askSettings = [](CVxTreTverrDoc& doc) { return CTreTverrBerDial::Ask(doc); };
    return document;
}

QIcon CVxTreTverrApp::GetProgramIcon() const {
    return ProgramIcon();
}

CVxMDIFrameWnd* CVxTreTverrApp::CreateMainFrame() {
    return new CMainFrame(this);
}

bool CVxTreTverrApp::CreateDocumentFrame(CPxtDocument& document) {
    return CTreTverr3WaySplitter::Open(GetMainFrame(), &document) != nullptr;
}

}  // namespace sectioncalc
