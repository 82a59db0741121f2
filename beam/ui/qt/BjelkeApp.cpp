/*
 * Turns the beam programs' menu commands into changes of one model choice, `m_model`, and into new
 * documents. OnCommand stores the chosen model or annex there; CreateDocument hands each new
 * document the address of that same object, so the choice has to be set before the document is
 * made. AddDocTemplates adds three templates that share CreateDocument and differ in the frame
 * they open. OnUpdateCommand reads the state back for the menu, from the active beam document
 * first and from `m_model` otherwise. The beam drawings reach the colour table through a resolver
 * that lives exactly as long as this object.
 */
#include "beam/ui/qt/BjelkeApp.h"

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamResultViews.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/BeamResultViewClasses.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "beam/ui/qt/TKombKBSnittGrafFrame.h"
#include "framework/ui/qt/draw/TimberColours.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/clipboard.h"
#include "platform/strings.h"
#include "statics/StatBjelkVxRec.h"

namespace {
constexpr unsigned kStaticsTitle = 5073;
}  // namespace

void ShowSectionForceSummary(CBjelkeDocument& document) {
    (void)document;
    CVxWinApp* app = CVxWinApp::Get();
    // The router belongs to the main window, so without an application or a main window the
    // calculation simply ends with no summary shown.
    if (app != nullptr && app->GetMainFrame() != nullptr)
        app->GetMainFrame()->GetRouter().Execute(kCmdSectionForceSummary);
}

CBjelkeApp::CBjelkeApp(int module, int standard, int flags) : CPxtWinApp(module, standard, flags) {
    m_colourCount = kColourCount;
    m_firstColourName = kFirstColourName;
    RegisterClipboardFormats();
    // The title is looked up when the function is called, not here, so an override of
    // GetDefaultTitle in a derived program is used. A type without a title gives an empty string,
    // because `name` starts out empty. The function holds `this` and must not be called after the
    // application is gone.
    m_model.defaultTitle = [this](int type) {
        std::string name;
        GetDefaultTitle(type, name);
        return name;
    };
    // The beam drawings take their colours from this application's table.
    SetBeamColourResolver([this](int index) { return static_cast<COLORREF>(GetColour(index)); });
}

CBjelkeApp::~CBjelkeApp() {
    // The resolver set in the constructor captured `this`. Replacing it with an empty one keeps a
    // later drawing from calling into a destroyed object.
    SetBeamColourResolver({});
}

void CBjelkeApp::RegisterClipboardFormats() {
    // Slot i of `m_formats` belongs to name i, so the order of the names is also the index by
    // which GetClipboardFormats is read.
    for (int i = 0; i < kFormatCount; ++i)
        m_formats[static_cast<std::size_t>(i)] =
            Clipboard().RegisterFormat(GetFormatNames()[static_cast<std::size_t>(i)]);
}

const std::array<const char*, CBjelkeApp::kFormatCount>& CBjelkeApp::GetFormatNames() {
    static const std::array<const char*, kFormatCount> names = {
        "PXTW ZazeVuvad Materialdata",
        "PXTW ZazeVuvad Hovedgeometri",
        "PXTW ZazeVuvad Alle Tverrsnittsgeometrier",
        "PXTW ZazeVuvad En Tverrsnittsgeometri",
        "PXTW ZazeVuvad Alle Søylegeometrier",
        "PXTW ZazeVuvad En Søylegeometri",
        "PXTW ZazeVuvad Alle Lasttilfeller",
        "PXTW ZazeVuvad Et Lasttilfelle",
        "PXTW-EU ZazeVuvad Alle Kombinasjoner",
        "PXTW-EU ZazeVuvad En Kombinasjon",
    };
    return names;
}

// An index outside the timber table gives 0, which is black as a COLORREF, and never reads past
// the table.
unsigned CBjelkeApp::GetDefaultColour(int index) const {
    // The beam's colours are the first entries of the timber programs' one table.
    if (index < 0 || index >= kTimberColourCount) return 0;
    return TimberDefaultColours()[static_cast<std::size_t>(index)];
}

// Checks against the size the table has now, not against kColourCount. While the table is empty,
// index 23 falls through to its default; once 26 entries are loaded it comes from the table. A
// negative index also ends in GetDefaultColour.
unsigned CBjelkeApp::GetColour(int index) const {
    const std::vector<unsigned>& table = GetColourTable();
    if (index >= 0 && static_cast<std::size_t>(index) < table.size())
        return table[static_cast<std::size_t>(index)];
    return GetDefaultColour(index);
}

void CBjelkeApp::GetDefaultTitle(int modelType, std::string& name) const {
    if (modelType == 0) name = LoadString(kStaticsTitle);
}

void CBjelkeApp::SelectModel(int modelType) {
    // Starts from the current name because GetDefaultTitle may leave its argument alone: a type
    // without a title of its own keeps the name used so far.
    std::string name = m_model.modelName;
    GetDefaultTitle(modelType, name);
    m_model.modelType = modelType;
    m_model.modelName = name;
    // Comes last, since the new document is built on `m_model` and must find the new type and name
    // there.
    NewDocument(0);
}

void CBjelkeApp::SetAnnex(int annex) {
    // Stored before looking for a document, so the choice also counts for the next new document
    // when no beam document is active.
    m_model.annex = annex;
    if (auto* document = DynamicDowncast<CBjelkeDocument>(GetCommandDocument()))
        document->ChangeNationalAnnex(annex);
}

std::unique_ptr<CPxtDocument> CBjelkeApp::CreateDocument() {
    // The document gets the address of the application's own choice, not a copy, so the
    // application has to outlive the use the document makes of it.
    auto doc = std::make_unique<CBjelkeDocument>(&m_model);
    // The calculation asks for its settings in the dialog "Beregninger".
    doc->askSettings = &CStaBjeBerDial::Ask;
    doc->onCalculated = &ShowSectionForceSummary;
    return doc;
}

bool CBjelkeApp::CreateDocumentFrame(CPxtDocument& document) {
    return CStatBjelk3WaySplitter::Open(GetMainFrame(), &document) != nullptr;
}

void CBjelkeApp::AddDocTemplates() {
    auto main =
        std::make_unique<CVxMultiDocTemplate>([this] { return CreateDocument(); }, GetDocTypeTag());
    // Template id, frame and view names come from virtual methods, so a derived program can change
    // them without repeating this method. They are read once, here; a value that changes later has
    // no effect on the template.
    main->SetWindows(GetMainTemplateId(), GetFrameClass(), GetViewClass(),
                     [this](CPxtDocument& doc) { return CreateDocumentFrame(doc); });
    // The framework takes ownership through the move; `m_mainTemplate` is only a plain pointer to
    // the template it now holds.
    m_mainTemplate = AddDocTemplate(std::move(main));
    // The graphic-input template: the beam editor as a window of its own. Its resource id is
    // also the key of the editor view's kept settings.
    auto graphic =
        std::make_unique<CVxMultiDocTemplate>([this] { return CreateDocument(); }, GetDocTypeTag());
    graphic->SetWindows(kGraphicInputTemplate, "CKnuteOpplKBGrafFrame", "CKnuteOpplKBGrafView",
                        [this](CPxtDocument& doc) {
                            return CKnuteOpplKBGrafFrame::Open(GetMainFrame(), &doc) != nullptr;
                        });
    AddDocTemplate(std::move(graphic));
    // The result curves (template 19): a window of its own, and the views its kind's saved
    // settings are kept under.
    auto curves =
        std::make_unique<CVxMultiDocTemplate>([this] { return CreateDocument(); }, GetDocTypeTag());
    curves->SetWindows(kCurveTemplateId, kCurveFrame, kCurveView, [this](CPxtDocument& doc) {
        return CTKombKBSnittGrafFrame::Open(GetMainFrame(), &doc) != nullptr;
    });
    AddDocTemplate(std::move(curves));
    RegisterBeamResultViews();
    // The form and graphic panes show the empty view until a data group names a view of its own.
    CVxEmptyView::RegisterViewClass();
    RegisterBeamInputViews();
    // The beam editor in the graphic pane of the three-pane frame.
    CVxViewClass::Register("CKnuteOpplKBGrafFrame", [this](CPxtDocument* document) -> QWidget* {
        // Builds the same frame class as the graphic-input template, but directly instead of
        // through Open, because here it fills a pane and is not a window of its own.
        return new CKnuteOpplKBGrafFrame(GetMainFrame(), document);
    });
}

void CBjelkeApp::NewDocument(int kind) {
    (void)kind;
    CPxtWinApp::OnFileNew();
}

bool CBjelkeApp::OnCommand(unsigned id) {
    switch (id) {
        case kCmdFileNew:
            NewDocument(GetNewDocumentKind());
            return true;
        case kCmdModelStatics:
            SelectModel(0);
            return true;
        case kCmdAnnexDefault:
            SetAnnex(0);
            return true;
        case kCmdAnnexNorwegian:
            SetAnnex(1);
            return true;
        default:
            return CPxtWinApp::OnCommand(id);
    }
}

bool CBjelkeApp::OnUpdateCommand(CVxCmdUI& ui) {
    CPxtDocument* document = GetCommandDocument();
    // `run` stays null without a document and for a document whose run record is not a beam's; the
    // cases below rely on that one test.
    auto* run =
        document != nullptr ? DynamicDowncast<CStatBjelkVxRec>(document->GetRunRecord()) : nullptr;
    switch (ui.id) {
        case kCmdFileNew:
            ui.Enable(true);
            return true;
        case kCmdModelStatics:
            ui.Enable(true);
            // Without a beam document the item is enabled but unchecked, even if the model choice
            // is type 0.
            ui.SetCheck(run != nullptr && run->GetProgramType() == 0);
            return true;
        case kCmdAnnexDefault:
        case kCmdAnnexNorwegian: {
            // The active document's annex wins over the choice for new documents. With
            // `m_model.annex` 1 and an open document on annex 0, the default item is checked and
            // the Norwegian one is not.
            const int annex = run != nullptr ? run->GetNationalAnnex() : m_model.annex;
            ui.Enable(true);
            ui.SetCheck(annex == (ui.id == kCmdAnnexDefault ? 0 : 1));
            return true;
        }
        default:
            return CPxtWinApp::OnUpdateCommand(ui);
    }
}
