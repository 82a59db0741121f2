/*
 * Plugs the cross-section program into the shared timber application. The constructor installs the
 * profile check and registers the view classes, and the overrides then create the document, its
 * frame and the main window when the base class asks for them.
 */
#include "programs/sectioncalc/ui/VxTreTverrApp.h"

#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/MainFrame.h"
#include "programs/sectioncalc/ui/ProgramIcon.h"
#include "programs/sectioncalc/ui/TDetTreTverrSnittView.h"
#include "programs/sectioncalc/ui/TFasTreTverrSnittView.h"
#include "programs/sectioncalc/ui/TResTreTverrSnittView.h"
#include "programs/sectioncalc/ui/TTreTverrKapSnittView.h"
#include "programs/sectioncalc/ui/TTreTverrResSnittView.h"
#include "programs/sectioncalc/ui/TreGeometriView.h"
#include "programs/sectioncalc/ui/TreTveGeomGrafView.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"
#include "programs/sectioncalc/ui/TreTverrBerDial.h"
#include "programs/sectioncalc/ui/TreTverrMatView.h"

namespace sectioncalc {

CVxTreTverrApp::CVxTreTverrApp() : CVxTreProgApp(kModule) {
    // A project opened is checked against the open tables by its profiles.
    Tables().areProfilesAvailable = [](CPxtDocument* document) {
        // A document of another type answers 1, so this check never holds it back.
        auto* own = dynamic_cast<CVxTreTverrDoc*>(document);
        return own != nullptr ? own->AreProfilesAvailable() : 1;
    };
    // The windows the data groups name for the form and lower panes.
    RegisterTreGeometriView();
    // The data groups refer to these windows by class name only, so a view left out here could not
    // be found by its name.
    RegisterTreTveGeomGrafView();
    RegisterTreTverrMatView();
    RegisterTTreTverrKapSnittView();
    RegisterTResTreTverrSnittView();
    RegisterTDetTreTverrSnittView();
    RegisterTFasTreTverrSnittView();
    RegisterTTreTverrResSnittView();
}

std::vector<std::string> CVxTreTverrApp::GetClipboardFormatNames() const {
    return {kFormatMaterial, kFormatGeometry, kFormatLoadSets};
}

std::unique_ptr<CPxtDocument> CVxTreTverrApp::CreateDocument() {
    auto document = std::make_unique<CVxTreTverrDoc>();
    // The document knows the dialog only through this callback, which keeps the engine free of the
    // user interface. A document constructed directly, not through this method, does not get it.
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
    // Only success is reported; the frame pointer itself is not kept here.
    return CTreTverr3WaySplitter::Open(GetMainFrame(), &document) != nullptr;
}

}  // namespace sectioncalc
