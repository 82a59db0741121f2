/*
 * Paints the connection by letting its member list draw itself into a device context laid over a
 * QPainter. A view joins the document when constructed, binds once to the member list and turns
 * change notices into repaints; each paint looks the list up again through the document. The
 * derived views choose the mode, and the load view also supplies a force set, which it checks
 * against the connection's list at each use.
 */
#include "programs/jointcalc/ui/graf/TreforbBasGrafView.h"

#include <QPainter>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/ui/VxWndDestination.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/qt/dc_qt.h"
#include "programs/jointcalc/engine/ForbKrefterRec.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"

namespace jointcalc {

namespace {

// The geometry form's notice that a dimension or fastener field was committed (the framework's
// 0x8065, which also names a closing table document).
constexpr unsigned kConnectionChanged = WM_VX_TABLECLOSING;

// The colour holds red in its lowest byte, then green, then blue, so 0x0000FF becomes pure red;
// QColor takes them as separate arguments.
QColor ToQColor(unsigned colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

// ---- CTreforbBasGrafView ----

CTreforbBasGrafView::CTreforbBasGrafView(CPxtDocument* document, QWidget* parent)
    : CVxOutputView(parent), m_document(document) {
    setObjectName("forbindelseGraf");
    setAutoFillBackground(false);
    if (m_document != nullptr) m_document->AddView(this);
    OnInitialUpdate();
}

CTreforbBasGrafView::~CTreforbBasGrafView() {
    if (m_document != nullptr) m_document->RemoveView(this);
}

// Clearing the pointer keeps the destructor from removing the view a second time, and makes
// GetMemberList return null, so later paints only fill the background.
void CTreforbBasGrafView::LeaveDocument() {
    if (m_document != nullptr) m_document->RemoveView(this);
    m_document = nullptr;
}

void CTreforbBasGrafView::OnInitialUpdate() {
    CTreFrbStavList* members = GetMemberList();
    // An existing spread info means the view is already bound, so a repeated call changes nothing.
    if (m_document == nullptr || members == nullptr || GetSpreadInfo() != nullptr) return;
    CreateSpreadInfo(m_document->GetRunRecord(), members);
    BindColumn(VX_ALL_COLUMNS, 0);
    GetSpreadInfo()->SetColumnDestination(0, std::make_unique<CVxWndDestination>(this, 0));
}

int CTreforbBasGrafView::GetMode() const {
    return kDrawMembersOnly;
}

CVxRecord* CTreforbBasGrafView::GetDrawRecord() {
    return nullptr;
}

// Null when the document has been left, its run record is no connection, or the list is of another
// type; callers must test for it.
CTreFrbStavList* CTreforbBasGrafView::GetMemberList() const {
    CTreForbindelVxRec* run =
        m_document != nullptr ? AsTreForbindelVxRec(m_document->GetRunRecord()) : nullptr;
    return run != nullptr ? dynamic_cast<CTreFrbStavList*>(run->GetMemberList()) : nullptr;
}

LRESULT CTreforbBasGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kConnectionChanged:
        case WM_VX_UNDONE:
        case WM_VX_ENDUPDATE:
        case WM_VX_CALCEND:
        case WM_VX_REFRESH:
            // update() only queues a paint, so several notices in a row can end in a single
            // redraw.
            update();
            return 0;
        default:
            return CVxOutputView::OnMessage(message, wParam, lParam);
    }
}

void CTreforbBasGrafView::paintEvent(QPaintEvent*) {
    // Counts every paint, even one that stops after the background; m_draws rises only when the
    // connection is drawn, which a direct call of DrawConnection also does.
    ++m_paints;
    QPainter painter(this);
    const CVxWinApp* app = CVxWinApp::Get();
    painter.fillRect(rect(), ToQColor(app != nullptr ? app->GetBackgroundColour() : 0xFFFFFF));
    CTreFrbStavList* members = GetMemberList();
    if (members == nullptr || width() < 4 || height() < 4) return;
    const RECT surface{0, 0, width(), height()};
    // Dots per inch divided by 25.4 gives pixels per millimetre, so a 96 dpi screen yields about
    // 3.78.
    CClientDCDrawing drawing(std::make_unique<CQtDC>(
        painter,
        CDeviceCaps::ForPixelsPerMm(width(), height(), logicalDpiX() / 25.4, logicalDpiY() / 25.4),
        surface));
    DrawConnection(&drawing);
}

bool CTreforbBasGrafView::DrawConnection(CVxDrawing* drawing) {
    CTreFrbStavList* members = GetMemberList();
    if (members == nullptr) return false;
    ++m_draws;
    members->Draw(drawing, GetMode(), GetDrawRecord());
    return true;
}

// ---- the three modes ----

int CTreforbGrafView::GetMode() const {
    return kDrawGeometry;
}

int CTreforbLastGrafView::GetMode() const {
    return kDrawLoads;
}

// Searches by address and returns the list's own pointer. A miss clears the remembered one, as
// does a view that has left its document, so the call can change state.
CVxRecord* CTreforbLastGrafView::GetForceSet() {
    if (m_pForceSet == nullptr) return nullptr;
    CTreForbindelVxRec* run =
        m_document != nullptr ? AsTreForbindelVxRec(m_document->GetRunRecord()) : nullptr;
    CVxRecordList* sets = run != nullptr ? run->GetForceSets() : nullptr;
    const int count = sets != nullptr ? sets->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        if (sets->GetAt(i) == m_pForceSet) return sets->GetAt(i);
    // Gone from the list (deleted, or its insert undone): never drawn again.
    m_pForceSet = nullptr;
    return nullptr;
}

LRESULT CTreforbLastGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_CURRENTRECORD) {
        if (wParam == 0) {
            m_pForceSet = nullptr;
            return 1;
        }
        // Kept only when it is one of the connection's force sets.
        m_pForceSet = CurrentRecordArg::Unpack(wParam);
        if (GetForceSet() != nullptr) repaint();
        return 1;
    }
    // A force set that left the list is dropped at once, not only at the next draw.
    if (message == WM_VX_ROWSREMOVED || message == WM_VX_UNDONE || message == WM_VX_ENDUPDATE)
        GetForceSet();
    // The dropping above does not end the handling: undo and end of update still reach the base
    // class, which queues the repaint.
    return CTreforbBasGrafView::OnMessage(message, wParam, lParam);
}

int CTreforbResultGrafView::GetMode() const {
    return kDrawResults;
}

void RegisterTreforbGrafViews() {
    CVxViewClass::Register("CTreforbBasGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTreforbBasGrafView(doc);
    });
    CVxViewClass::Register("CTreforbGrafView",
                           [](CPxtDocument* doc) -> QWidget* { return new CTreforbGrafView(doc); });
    CVxViewClass::Register("CTreforbLastGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTreforbLastGrafView(doc);
    });
    CVxViewClass::Register("CTreforbResultGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CTreforbResultGrafView(doc);
    });
}

}  // namespace jointcalc
