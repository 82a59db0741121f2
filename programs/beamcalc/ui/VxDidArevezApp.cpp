/*
 * Sets up the timber beam application and decides how its documents are made. The constructor
 * presets the model choice, and Start gathers the registrations and window makers as steps that
 * the program start carries out. Documents made by CreateDocument call back into the application
 * for their model and calculation settings. m_model holds the model choice for new documents,
 * while m_askModel tells ChooseModel whether the dialog is to be shown.
 */
#include "programs/beamcalc/ui/VxDidArevezApp.h"

#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/shell/VxSplashWnd.h"
#include "platform/clipboard.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/CreditsDlg.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/MainFrame.h"
#include "programs/beamcalc/ui/ProgramIcon.h"
#include "programs/beamcalc/ui/RodOvoviBerDial.h"
#include "programs/beamcalc/ui/RodOvoviLoadViews.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/TreModelDlg.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafFrame.h"
#include "programs/beamcalc/ui/results/TimberResultViewClasses.h"
#include "statics/StaticsRun.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/VxProLibBasisDoc.h"

namespace {

// Focused controls put their help text into the status bar.
constexpr int kConstructionFlags = 4;
// The family's part of the program's settings key.
constexpr unsigned kProgramKey = 1866;
constexpr unsigned kAppTitle = 57344;
constexpr int kSplashPictureSize = 160;

}  // namespace

CVxDidArevezApp::CVxDidArevezApp() : CVxTreBjelkeApp(kModule, kStandard, kConstructionFlags) {
    VxApp().documentVersion = VX_DOCUMENT_VERSION;
    m_colourCount = kColourCount;
    // A new document is a timber beam unless another model is chosen.
    m_model.modelType = kProgramTimber;
    m_model.annex = 1;
    RegisterTimberFormats();
    Tables().areProfilesAvailable = &CVxDidArevezApp::AreProfilesAvailable;
}

CVxDidArevezApp::~CVxDidArevezApp() {
    // The windows go before the documents and the services they use.
    if (GetMainFrame() != nullptr) delete GetMainFrame();
}

// ---- clipboard ----

const std::array<const char*, CVxDidArevezApp::kTimberFormatCount>&
CVxDidArevezApp::GetTimberFormatNames() {
    // The position ties name and number together: m_timberFormats[i] is the number registered for
    // name i. Changing the order here therefore shifts what each index means to the users of both
    // arrays.
    static const std::array<const char*, kTimberFormatCount> names = {
        kFormatTimberMaterials,      kFormatAllProfileSections, kFormatOneProfileSection,
        kFormatAllTimberColumns,     kFormatOneTimberColumn,    kFormatAllTimberCombinations,
        kFormatOneTimberCombination,
    };
    return names;
}

void CVxDidArevezApp::RegisterTimberFormats() {
    // Running this again overwrites the numbers, which Start relies on.
    for (std::size_t i = 0; i < m_timberFormats.size(); ++i)
        m_timberFormats[i] = Clipboard().RegisterFormat(GetTimberFormatNames()[i]);
}

// ---- templates and documents ----

CVxDidArevezApp::WindowMaker& CVxDidArevezApp::ResultGraphWindows() {
    // Made on the first call, so it can be set before an application object exists. It is empty
    // until a caller sets it.
    static WindowMaker maker;
    return maker;
}

std::unique_ptr<CPxtDocument> CVxDidArevezApp::CreateDocument() {
    // The document is given a pointer to m_model, and the callback below captures the application,
    // so the application has to outlive its documents.
    auto doc = std::make_unique<CVxDidArevezDoc>(&m_model);
    doc->chooseModel = [this](DidArevezNewModel& model) { return ChooseModel(model); };
    // The statics model asks as the continuous beam does; the timber model in "Beregninger" 506.
    doc->askSettings = [](CBjelkeDocument& document) {
        // The cast holds because this callback is installed only here, on a CVxDidArevezDoc. A
        // document without a run gets the dialog of the statics model.
        auto& timber = static_cast<CVxDidArevezDoc&>(document);
        CDidArevezVxRec* run = timber.GetRun();
        if (run != nullptr && run->IsDesignProgram() != 0) return CRodOvoviBerDial::Ask(timber);
        return CStaBjeBerDial::Ask(document);
    };
    doc->onCalculated = &ShowSectionForceSummary;
    return doc;
}

bool CVxDidArevezApp::CreateDocumentFrame(CPxtDocument& document) {
    return CDidArevez3WaySplitter::Open(GetMainFrame(), &document) != nullptr;
}

void CVxDidArevezApp::AddDocTemplates() {
    CBjelkeApp::AddDocTemplates();
    Tables().RegisterTableTemplate();
    // The utilisation graph (template 28): the timber design's result graph, or the windows a
    // caller set in its place.
    WindowMaker graph = ResultGraphWindows();
    // The maker was copied out of ResultGraphWindows and is captured by value below, so one set
    // after this method has run does not reach the template.
    if (!graph)
        graph = [](CVxMDIFrameWnd* mainFrame, CPxtDocument& doc) {
            return CRodOvoviResultGrafFrame::Open(mainFrame, &doc) != nullptr;
        };
    auto docTemplate =
        std::make_unique<CVxMultiDocTemplate>([this] { return CreateDocument(); }, GetDocTypeTag());
    // The main frame is asked for when a window is opened, not when the template is registered, so
    // the template does not hold on to a frame pointer.
    docTemplate->SetWindows(
        kResultGraphTemplateId, "CRodOvoviResultGrafFrame", "CRodOvoviResultGrafView",
        [this, graph](CPxtDocument& doc) { return graph(GetMainFrame(), doc); });
    AddDocTemplate(std::move(docTemplate));
}

// ---- the model of new documents ----

void CVxDidArevezApp::GetDefaultTitle(int modelType, std::string& name) const {
    // Only the timber title is answered here; every other type is left to the base.
    if (modelType == kProgramTimber) {
        name = CVxDidArevezDoc::GetDefaultTitle(modelType);
        return;
    }
    CBjelkeApp::GetDefaultTitle(modelType, name);
}

bool CVxDidArevezApp::ChooseModel(DidArevezNewModel& model) {
    // m_askModel starts as false, so a document made by a route other than NewDocument with a
    // nonzero `ask` keeps the model it came with and shows no dialog.
    if (!m_askModel) return true;
    return CTreModelDlg::Choose(*this, model, GetMainFrame());
}

void CVxDidArevezApp::NewDocument(int ask) {
    // The flag reaches ChooseModel through the callback that CreateDocument installs, so it has to
    // be set while OnFileNew runs. The former value is put back afterwards, which keeps an outer
    // call's choice intact.
    const bool was = m_askModel;
    m_askModel = ask != 0;
    CPxtWinApp::OnFileNew();
    m_askModel = was;
}

int CVxDidArevezApp::AreProfilesAvailable(CPxtDocument* document) {
    auto* doc = dynamic_cast<CVxDidArevezDoc*>(document);
    CDidArevezVxRec* run = doc != nullptr ? doc->GetRun() : nullptr;
    // A document of another type, one without a run and the statics model all count as available.
    if (run == nullptr || !run->IsDesignProgram()) return 1;
    CVxRecordList* sections = run->GetList(kListGeometries);
    if (sections == nullptr) return 1;
    // Starts at 1, so an empty list, or one whose geometries have no profile, answers 1. A single
    // 0 settles the result: 1 & 1 & 0 & 1 = 0. The AND is bitwise, so it relies on answers of 0 or
    // 1.
    int available = 1;
    for (int i = 0; i < sections->GetCount(); ++i) {
        auto* geometry = dynamic_cast<CProLibGeomVxRec*>(sections->GetAt(i));
        CProLibProfil* profil = geometry != nullptr ? geometry->GetProfil() : nullptr;
        if (profil != nullptr) available &= doc->IsProfilAvailable(profil);
    }
    return available;
}

// ---- shell ----

QPixmap CVxDidArevezApp::MakeSplashBitmap(int id) const {
    // Another id gets a null pixmap.
    if (id != GetSplashBitmapId()) return {};
    return CVxSplashWnd::DrawSplashBitmap(ProgramIconImage(kSplashPictureSize),
                                          QString::fromStdString(LoadString(kAppTitle)),
                                          QString::fromStdString(GetStandardDescription()));
}

void CVxDidArevezApp::ShowCreditsDialog() {
    CCreditsDlg dialog(GetMainFrame());
    dialog.DoModal();
}

bool CVxDidArevezApp::Start(const std::string& executable, const std::vector<std::string>& args,
                            bool desktopServices, std::string* usage) {
    CVxProgramStart::Steps steps;
    steps.programName = "beamcalc";
    // The middle part of the key is the text of string 1866, so changing that text would make the
    // program look for its settings under another key.
    steps.settingsKey = "Software\\" + LoadString(kProgramKey) + "\\beamcalc";
    // The formats are numbered by the clipboard in use: the desktop's, when it was installed.
    steps.registerAll = [this] {
        // Nothing runs yet: the step is only stored, and m_start.Start carries it out. The numbers
        // the constructor registered are replaced here, as they may come from another clipboard
        // than the one now in use.
        RegisterClipboardFormats();
        RegisterTimberFormats();
        RegisterTimberTableFormats();
        AddDocTemplates();
        // The timber input's forms and panes, named by the timber model's data groups.
        RegisterTimberInputViews();
        RegisterRodOvoviMaterialAndLoadViews();
        RegisterTimberResultViews();
    };
    // Every window without an icon of its own (main window, document windows, dialogs) shows
    // the program's; the desktop entry of the same name shows it too.
    steps.icon = ProgramIcon();
    steps.createMainFrame = [this] { return new beamcalc::CMainFrame(this); };
    steps.restoreLayout = [](CVxMDIFrameWnd& frame) {
        // The cast relies on createMainFrame above, which makes a CMainFrame.
        static_cast<beamcalc::CMainFrame&>(frame).RestoreToolBarState();
    };
    // The table layers add to the steps before they are handed over, since Start takes them as
    // they then stand.
    Tables().AddStartSteps(steps);
    return m_start.Start(steps, executable, args, desktopServices, usage);
}

int CVxDidArevezApp::Run() {
    m_start.Run();
    return ExitInstance();
}

int CVxDidArevezApp::ExitInstance() {
    UpdateMainWindowTitle();
    return CVxTreBjelkeApp::ExitInstance();
}

bool CVxDidArevezApp::OnCommand(unsigned id) {
    switch (id) {
        case kCmdFileNew:
            NewDocument(1);
            return true;
        case kCmdModelTimber:
            // NewDocument(0) skips the dialog, so the model and its title have to be set
            // beforehand. Both stay in m_model afterwards, so they are also the starting point for
            // the next new document.
            m_model.modelType = kProgramTimber;
            m_model.modelName = CVxDidArevezDoc::GetDefaultTitle(kProgramTimber);
            NewDocument(0);
            return true;
        default:
            return CVxTreBjelkeApp::OnCommand(id);
    }
}

bool CVxDidArevezApp::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdModelTimber) {
        // Offered whenever the program runs: this is the timber program.
        auto* doc = dynamic_cast<CVxDidArevezDoc*>(GetCommandDocument());
        CDidArevezVxRec* run = doc != nullptr ? doc->GetRun() : nullptr;
        ui.Enable(true);
        // The mark follows the document the command would act on: it is set for a timber beam and
        // cleared for a statics beam, a table document or no document.
        ui.SetCheck(run != nullptr && run->IsDesignProgram() != 0);
        return true;
    }
    return CVxTreBjelkeApp::OnUpdateCommand(ui);
}
