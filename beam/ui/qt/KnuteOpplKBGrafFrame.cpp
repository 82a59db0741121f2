/*
 * Builds the window around the beam editor's view and decides which drawing tool may be active.
 * Build places a new view and then lets OnCreate add the status panes, the ruler, the toolbar and
 * a first tool; both entry points call the view's OnInitialUpdate afterwards, which hands the two
 * figures back through SetFigures. Until then the figure pointers are null, so the methods that
 * use them test them first. Tool commands pass through OnCommand and OnUpdateCommand, which work
 * out their state from the view's pane flags, the load figure's load case and the current tool id,
 * where 0 means no tool.
 */
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamToolCommands.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/qt/BeamDrawTool.h"
#include "beam/ui/qt/BeamEditorIcons.h"
#include "beam/ui/qt/BeamSelectTool.h"
#include "beam/ui/qt/BeamTvsnTool.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/TrapLoadDrawTool.h"
#include "framework/output/qt/HorzRuler.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxStatusBar.h"
#include "platform/strings.h"

namespace {

constexpr int kSelectToolId = 1;
// "Velg Hovedgeometri, et felt eller et tverrsnitt i modelltreet for å endre bjelken."
constexpr unsigned kBeamInputReason = 27478;
// "Velg et lasttilfelle i modelltreet for å legge inn laster."
constexpr unsigned kLoadInputReason = 27479;

// The part of a command's string after its last line break: the button's name.
QString ToolName(unsigned id) {
    const std::string& text = LoadString(id);
    // For "a\nb" the break is at 1, so the name is the text from 2 on, "b"; a string without a
    // break is used whole.
    const std::size_t cut = text.rfind('\n');
    return QString::fromStdString(cut == std::string::npos ? text : text.substr(cut + 1));
}

// Tools that share a class are told apart by the command's type. The new tool comes back as a raw
// pointer, which OnCommand passes straight to SetTool; null is left for a kind outside the cases.
CVxDrawTool* MakeTool(const BeamToolCommand& command) {
    switch (command.kind) {
        case BeamToolKind::Select:
            return new CBeamSelectTool;
        case BeamToolKind::Support:
            return new CBeamDrawTool(command.type);
        case BeamToolKind::Section:
            return new CBeamTvsnTool(command.type);
        case BeamToolKind::Load:
            return new CLoadDrawTool(command.type);
        case BeamToolKind::TrapezoidLoad:
            return new CTrapLoadDrawTool;
    }
    return nullptr;
}

}  // namespace

CKnuteOpplKBGrafFrame::CKnuteOpplKBGrafFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document)
    : CBjelkeGraphicsFrame(mainFrame, document) {
    setObjectName("beamEditorFrame");
    // The chain is put together anew on each call, so a view attached after construction is found.
    // The view stands before the frame in it.
    m_pRouter = std::make_unique<CVxCommandRouter>(this, [this] {
        std::vector<CVxCmdTarget*> chain;
        if (CVxDrawView* view = GetDrawView()) chain.push_back(view);
        chain.push_back(this);
        return chain;
    });
}

// Defined here because the header only declares CVxCommandRouter, and the unique_ptr needs the
// complete type to delete it.
CKnuteOpplKBGrafFrame::~CKnuteOpplKBGrafFrame() = default;

CKnuteOpplKBGrafFrame* CKnuteOpplKBGrafFrame::Open(CVxMDIFrameWnd* mainFrame,
                                                   CPxtDocument* document) {
    if (mainFrame == nullptr || document == nullptr) return nullptr;
    auto* frame = new CKnuteOpplKBGrafFrame(mainFrame, document);
    // A frame that could not be built was not yet added to the main frame, so it is deleted here.
    if (!frame->Build(document, nullptr, false)) {
        delete frame;
        return nullptr;
    }
    mainFrame->AddChildFrame(frame);
    // This must follow Build, because the view looks up its frame here to connect the figures to
    // it.
    frame->GetEditorView()->OnInitialUpdate();
    return frame;
}

// Returns 1 on success and 0 on failure. Unlike Open, it doesn't delete the frame when Build
// fails.
int CKnuteOpplKBGrafFrame::CreateInPane(CPxtDocument* document, QWidget* parent) {
    if (!Build(document, parent, true)) return 0;
    GetEditorView()->OnInitialUpdate();
    return 1;
}

// The view has to be in place before OnCreate, which sets a tool at its end. In a pane,
// PlaceInPane gets the document along with the view; in a window the document is set here, after
// the view is attached.
bool CKnuteOpplKBGrafFrame::Build(CPxtDocument* document, QWidget* paneParent, bool inPane) {
    CKnuteOpplKBGrafView* view = CreateView(document, GetInnerWindow());
    if (view == nullptr) return false;
    if (inPane) {
        if (!PlaceInPane(document, paneParent, view)) return false;
    } else {
        AttachView(view);
        view->SetDocument(document);
    }
    return OnCreate() != -1;
}

CKnuteOpplKBGrafView* CKnuteOpplKBGrafFrame::CreateView(CPxtDocument* document, QWidget* parent) {
    (void)document;  // the frame gives the view its document when it places it
    return new CKnuteOpplKBGrafView(parent);
}

// Null when there is no view yet or when it is of another class.
CKnuteOpplKBGrafView* CKnuteOpplKBGrafFrame::GetEditorView() const {
    return dynamic_cast<CKnuteOpplKBGrafView*>(GetDrawView());
}

int CKnuteOpplKBGrafFrame::OnCreate() {
    if (!CreateStatusBar()) return -1;
    CVxStatusBar* bar = GetStatusBar();
    for (std::size_t i = 0; i < kPaneIds.size(); ++i) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QString("pane%1").arg(kPaneIds[i]));
        pane->setProperty("vxId", kPaneIds[i]);
        // Even positions hold labels and odd ones values: 5138 labels 5139, 5136 labels 5137 and
        // 5140 labels 5141. The fixed indexes 1, 3 and 5 in the methods below rely on this order.
        const bool label = i % 2 == 0;
        if (label) {
            pane->setFrameStyle(QFrame::NoFrame);
            pane->setText(QString::fromStdString(LoadString(kPaneIds[i])));
        } else {
            // The value panes are as wide as their string, "000000", and start empty.
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(
                                      QString::fromStdString(LoadString(kPaneIds[i]))) +
                                  8);
            pane->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        bar->addPermanentWidget(pane);
        // The status bar is the parent of the labels and owns them; the array just points to them.
        m_panes[i] = pane;
    }
    if (!CreateHorzRuler()) return -1;
    CreateToolBar();
    // The select tool, as command 2016 sets it; the buttons follow once the view has its flags.
    SetTool(new CBeamSelectTool, kSelectToolId);
    return 0;
}

void CKnuteOpplKBGrafFrame::CreateToolBar() {
    auto* bar = new QToolBar;
    bar->setObjectName("beamEditorToolBar");
    bar->setWindowTitle(QString::fromStdString(LoadString(1869)));
    bar->setIconSize(QSize(24, 24));
    // Each button is an action of the router under its command id, which is how GetToolAction
    // finds it again. Its name and its icon are looked up by the same id.
    const auto add = [this, bar](unsigned id) {
        QAction* action = m_pRouter->AddAction(id, ToolName(id));
        action->setCheckable(true);
        action->setIcon(BeamToolIcon(id));
        bar->addAction(action);
    };
    for (unsigned id : {kCmdToolSelect}) add(id);
    bar->addSeparator();
    // Both ends of the range are included, and the ids between them must be consecutive tool
    // commands, since each becomes a button.
    for (unsigned id = kCmdToolCantilever; id <= kCmdToolColumnBelowAndAbove; ++id) add(id);
    bar->addSeparator();
    add(kCmdToolSection);
    bar->addSeparator();
    for (unsigned id = kCmdToolPointLoad; id <= kCmdToolTrapezoidLoad; ++id) add(id);
    SetToolBar(bar);
}

QAction* CKnuteOpplKBGrafFrame::GetToolAction(unsigned id) const {
    return m_pRouter->Action(id);
}

void CKnuteOpplKBGrafFrame::UpdateToolButtons() {
    m_pRouter->UpdateActions();
}

bool CKnuteOpplKBGrafFrame::IsBeamInputAllowed() const {
    const CVxDrawView* view = GetDrawView();
    return view != nullptr && (view->GetPaneFlags() & BEAMVIEW_BEAM_INPUT) != 0;
}

// The input flag alone is not enough: the load figure must also have a load case to put loads in.
// The answer is therefore false until SetFigures has been called.
bool CKnuteOpplKBGrafFrame::IsLoadInputAllowed() const {
    const CVxDrawView* view = GetDrawView();
    return view != nullptr && (view->GetPaneFlags() & BEAMVIEW_LOAD_INPUT) != 0 &&
           m_pLoadFigure != nullptr && m_pLoadFigure->HasLoadCase();
}

void CKnuteOpplKBGrafFrame::SetTool(CVxDrawTool* tool, int id) {
    CBjelkeGraphicsFrame::SetTool(tool, id);
    // Only the select tool works on a selection; another tool starts without one.
    if (id != kSelectToolId && m_pBeamFigure != nullptr && !m_pBeamFigure->GetSelection().empty())
        m_pBeamFigure->Select(nullptr, false, true);
}

// Input allowed, view active and no tool: the select tool is set. No input allowed: a tool still
// set is dropped. In the remaining cases the tool stays, so a load tool in use survives a change
// between two groups that both allow input.
void CKnuteOpplKBGrafFrame::UpdateTool(bool active) {
    const bool allowed = IsBeamInputAllowed() || IsLoadInputAllowed();
    if (allowed && active && m_nToolId == 0)
        OnCommand(kCmdToolSelect);
    else if (!allowed && m_nToolId != 0)
        SetTool(nullptr, 0);
    UpdateToolButtons();
}

// A tool command counts as handled even when its tool is refused, so it doesn't go on to the base
// class.
bool CKnuteOpplKBGrafFrame::OnCommand(unsigned id) {
    if (const BeamToolCommand* command = FindBeamToolCommand(id)) {
        // The select tool comes also without input (the frame starts with it); the update pass
        // drops it again when nothing may be edited.
        const BeamToolState state =
            GetBeamToolState(id, m_nToolId, IsBeamInputAllowed(), IsLoadInputAllowed());
        if (state.enabled || id == kCmdToolSelect) SetTool(MakeTool(*command), command->toolId);
        if (GetToolBar() != nullptr) UpdateToolButtons();
        return true;
    }
    return CBjelkeGraphicsFrame::OnCommand(id);
}

bool CKnuteOpplKBGrafFrame::OnUpdateCommand(CVxCmdUI& ui) {
    if (const BeamToolCommand* command = FindBeamToolCommand(ui.id)) {
        const bool beam = IsBeamInputAllowed(), load = IsLoadInputAllowed();
        // The tool is dropped before the state is worked out, so the buttons already show that no
        // tool is set. Tying this to the select command keeps it from being repeated for the other
        // tools.
        if (ui.id == kCmdToolSelect && !beam && !load && m_nToolId != 0) SetTool(nullptr, 0);
        const BeamToolState state = GetBeamToolState(ui.id, m_nToolId, beam, load);
        // A greyed tool tells where in the model tree it works.
        const bool loadTool =
            command->kind == BeamToolKind::Load || command->kind == BeamToolKind::TrapezoidLoad;
        ui.EnableOr(state.enabled, LoadString(loadTool ? kLoadInputReason : kBeamInputReason));
        ui.SetCheck(state.checked);
        return true;
    }
    for (unsigned pane : kPaneIds) {
        if (ui.id == pane) {
            ui.Enable(true);
            return true;
        }
    }
    return CBjelkeGraphicsFrame::OnUpdateCommand(ui);
}

// Null for an id that is not a pane, and also for a pane OnCreate has not made yet.
QLabel* CKnuteOpplKBGrafFrame::Pane(unsigned id) const {
    for (std::size_t i = 0; i < kPaneIds.size(); ++i)
        if (kPaneIds[i] == id) return m_panes[i];
    return nullptr;
}

std::string CKnuteOpplKBGrafFrame::GetPaneText(unsigned id) const {
    QLabel* pane = Pane(id);
    return pane != nullptr ? pane->text().toStdString() : std::string();
}

// The index is a position in kPaneIds, from 0 to 5, not a pane id, and it is not checked. A pane
// that doesn't exist yet is skipped.
void CKnuteOpplKBGrafFrame::SetPaneText(int index, const std::string& text) {
    if (QLabel* pane = m_panes[static_cast<std::size_t>(index)])
        pane->setText(QString::fromStdString(text));
}

// The base class is called in any case; the position is worked out only when a visible status bar
// can show it. The distance along the beam goes to pane 5139 and the one inside the span to 5137.
void CKnuteOpplKBGrafFrame::ShowRulerCursor(unsigned flags, int x, int y) {
    CBjelkeGraphicsFrame::ShowRulerCursor(flags, x, y);
    CVxStatusBar* bar = GetStatusBar();
    if (bar == nullptr || bar->isHidden() || m_pBeamFigure == nullptr) return;
    float beamX = 0, spanX = 0;
    m_pBeamFigure->GetBeamPosition(POINT{x, y}, beamX, spanX);
    SetPaneText(1, FormatBeamPosition(beamX));
    SetPaneText(3, FormatBeamPosition(spanX));
}

void CKnuteOpplKBGrafFrame::ShowExtent(float value) {
    CVxStatusBar* bar = GetStatusBar();
    if (bar == nullptr || bar->isHidden()) return;
    SetPaneText(5, FormatBeamPosition(value));
}

// Unlike ShowExtent this works with a hidden status bar too, so an old extent doesn't reappear
// when the bar is shown again.
void CKnuteOpplKBGrafFrame::ClearExtent() {
    SetPaneText(5, std::string());
}
