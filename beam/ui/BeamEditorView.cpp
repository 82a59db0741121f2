/*
 * Answers the figures' questions to their view by casting it across to CBeamEditorView, looks
 * colours up through one shared resolver, and wraps edits in an undo action that nested edits
 * join.
 */
#include "beam/ui/BeamEditorView.h"

#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/VxFigureView.h"

namespace {
constexpr unsigned kGraphicEditText = 27426;  // "Grafisk endring av data"

// Built on first use, so it can be set even during another file's static initialisation.
std::function<COLORREF(int)>& Resolver() {
    static std::function<COLORREF(int)> resolver;
    return resolver;
}
}  // namespace

int BeamDisplayFlags(CVxFigureView* view) {
    const auto* editor = dynamic_cast<const CBeamEditorView*>(view);
    return editor != nullptr ? editor->GetDisplayFlags() : 0;
}

bool BeamSnapsX(CVxFigureView* view) {
    const auto* editor = dynamic_cast<const CBeamEditorView*>(view);
    // A null view fails the cast, so the test stops before view is dereferenced.
    return editor != nullptr && editor->IsSnapOn() &&
           (view->GetCapabilities() & VXVIEW_VERT_GRID) != 0;
}

float BeamSnapX(CVxFigureView* view, float x) {
    return BeamSnapsX(view) ? view->SnapValue(x) : x;
}

COLORREF BeamColour(int index) {
    const auto& resolver = Resolver();
    return resolver ? resolver(index) : RGB(0, 0, 0);
}

void SetBeamColourResolver(std::function<COLORREF(int)> resolver) {
    Resolver() = std::move(resolver);
}

CBeamEditAction::CBeamEditAction(CPxtDocument* document) : m_document(document) {
    if (m_document == nullptr) return;
    CVxUndoList& undo = m_document->GetUndoList();
    // An edit nested in another finds the action open and stays non-owning, so its destructor
    // leaves the outer action running.
    m_own = !undo.HasOpenAction() && undo.BeginAction(kGraphicEditText);
}

CBeamEditAction::~CBeamEditAction() {
    if (m_own) m_document->GetUndoList().EndAction();
}

bool CBeamEditAction::Cancel() {
    if (!m_own) return false;
    m_document->GetUndoList().CancelAction();
    // Keeps the destructor from ending the cancelled action.
    m_own = false;
    return true;
}
