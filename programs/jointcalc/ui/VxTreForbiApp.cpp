/*
 * Ties the connection program to the timber programs' application framework. The constructor
 * registers the view classes by which forms and drawings are created and lends the drawing code a
 * colour source, which the destructor takes back. The overrides then create the document, its
 * frame and the main window when the framework asks for them.
 */
#include "programs/jointcalc/ui/VxTreForbiApp.h"

#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"
#include "programs/jointcalc/ui/MainFrame.h"
#include "programs/jointcalc/ui/ProgramIcon.h"
#include "programs/jointcalc/ui/TResTreForbDetaljView.h"
#include "programs/jointcalc/ui/TResTreForbFellView.h"
#include "programs/jointcalc/ui/TResTreForbUtnyttView.h"
#include "programs/jointcalc/ui/TTreTverrKapSnittView.h"
#include "programs/jointcalc/ui/TreForb3WaySplitter.h"
#include "programs/jointcalc/ui/TreForbBerDial.h"
#include "programs/jointcalc/ui/TreForbGeometriView.h"
#include "programs/jointcalc/ui/TreForbMatView.h"
#include "programs/jointcalc/ui/graf/TreTveGeomGrafView.h"
#include "programs/jointcalc/ui/graf/TreforbBasGrafView.h"

namespace jointcalc {

CVxTreForbiApp::CVxTreForbiApp() : CVxTreProgApp(kModule) {
    // A project opened is checked against the open tables by its profiles.
    Tables().areProfilesAvailable = [](CPxtDocument* document) {
        // A document of another type, or none, is answered with 1, so it is not held back for its
        // profiles.
        auto* own = dynamic_cast<CVxTreForbiDoc*>(document);
        return own != nullptr ? own->AreProfilesAvailable() : 1;
    };
    // The windows the data groups name: the forms, and the connection's drawings (geometry,
    // loads, results) and part 1's cross-section below them.
    RegisterTreGeometriView();
    RegisterTreTverrMatView();
    RegisterTTreTverrKapSnittView();
    RegisterTResTreForbUtnyttView();
    RegisterTResTreForbFellView();
    RegisterTResTreForbDetaljView();
    RegisterTreforbGrafViews();
    RegisterTreTveGeomGrafView();
    SetForbDrawColours(&m_drawColours);
}

CVxTreForbiApp::~CVxTreForbiApp() {
    // Members are destroyed after this body, so the pointer must be cleared here; otherwise the
    // drawing code would keep the address of a dead m_drawColours.
    SetForbDrawColours(nullptr);
}

// An index outside the application's table falls back to the default colours: with ten entries, 9
// is read from the table, while 10 and -1 go to the defaults.
COLORREF CVxTreForbiApp::DrawColours::GetColour(int index) const {
    const std::vector<unsigned>& table = m_app.GetColourTable();
    if (index >= 0 && static_cast<std::size_t>(index) < table.size())
        return static_cast<COLORREF>(table[static_cast<std::size_t>(index)]);
    return CForbDefaultColours().GetColour(index);
}

std::vector<std::string> CVxTreForbiApp::GetClipboardFormatNames() const {
    return {kFormatMaterials, kFormatGeometry, kFormatForceSets};
}

std::unique_ptr<CPxtDocument> CVxTreForbiApp::CreateDocument() {
    auto document = std::make_unique<CVxTreForbiDoc>();
    document->askSettings = [](CVxTreForbiDoc& doc) { return CTreForbBerDial::Ask(doc); };
    return document;
}

QIcon CVxTreForbiApp::GetProgramIcon() const {
    return ProgramIcon();
}

CVxMDIFrameWnd* CVxTreForbiApp::CreateMainFrame() {
    return new CMainFrame(this);
}

// A null result from Open is passed on as false.
bool CVxTreForbiApp::CreateDocumentFrame(CPxtDocument& document) {
    return CTreForb3WaySplitter::Open(GetMainFrame(), &document) != nullptr;
}

}  // namespace jointcalc
