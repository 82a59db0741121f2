/*
 * Draws one profile and keeps it current. SetProfil or ShowDataGroup chooses it, OnMessage takes
 * it again from the bound geometry when data change, and paintEvent turns the painter and lets the
 * profile draw itself through a drawing made for that one paint. The source in the spread info and
 * m_profil are separate state, so code that changes the source must also set the profile.
 */
#include "timber/qt/ProLibGrafView.h"

#include <QPainter>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/ui/VxWndDestination.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/qt/dc_qt.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"

namespace {

constexpr int kProfilLink = 9;  // the geometry's link to its profile

// The profile a source shows: itself, or the profile a section geometry links.
CProLibProfil* ProfilOf(CVxDataSource* source) {
    if (auto* profil = dynamic_cast<CProLibProfil*>(source)) return profil;
    if (auto* geometry = dynamic_cast<CProLibGeomVxRec*>(source))
        return dynamic_cast<CProLibProfil*>(geometry->GetLink(kProfilLink));
    return nullptr;
}

}  // namespace

CProLibGrafView::CProLibGrafView(CPxtDocument* document, QWidget* parent)
    : CVxOutputView(parent), m_document(document) {
    setObjectName("profilGraf");
    setAutoFillBackground(false);
}

int CProLibGrafView::SetProfil(CObject* object) {
    // The pointer is only borrowed, and nothing is repainted here; callers that need it follow
    // with update().
    m_profil = dynamic_cast<CProLibProfil*>(object);
    return m_profil != nullptr ? 1 : 0;
}

LRESULT CProLibGrafView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_DATACHANGED || message == WM_VX_PROFILECHANGED) {
        CVxSpreadInfo* info = GetSpreadInfo();
        // Only a geometry is read again, because its link may now lead to another profile. This
        // runs before the base handles the message, so a repaint it causes finds the new profile.
        if (info != nullptr && dynamic_cast<CProLibGeomVxRec*>(info->GetMainSource()) != nullptr)
            SetProfil(ProfilOf(info->GetMainSource()));
    }
    return CVxOutputView::OnMessage(message, wParam, lParam);
}

void CProLibGrafView::paintEvent(QPaintEvent*) {
    ++m_paints;
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_profil == nullptr || width() < 4 || height() < 4) return;
    // A turned profile is drawn on a surface of the turned size, turned about the view's centre.
    const int turns = ((GetQuarterTurns() % 4) + 4) % 4;
    const bool across = turns % 2 == 1;
    const int w = across ? height() : width();
    const int h = across ? width() : height();
    // The three calls act on surface points in reverse order. For one turn in a 200 x 100 pane the
    // surface is 100 x 200; its corner (0, 0) is shifted to (-50, -100), turned to (-100, 50) and
    // lands at (0, 100), the pane's bottom left.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(-90.0 * turns);
    painter.translate(-w / 2.0, -h / 2.0);
    m_paintedTurns = turns;
    const RECT surface{0, 0, w, h};
    // Dots per inch divided by 25.4 give pixels per mm: 96 dpi is about 3.78.
    CClientDCDrawing drawing(std::make_unique<CQtDC>(
        painter, CDeviceCaps::ForPixelsPerMm(w, h, logicalDpiX() / 25.4, logicalDpiY() / 25.4),
        surface));
    m_profil->Draw(drawing, m_profil->GetText(PROFIL_NAME));
}

int CProLibBibGrafView::ShowDataGroup(CVxChangeView* group) {
    CVxDataSource* source = group != nullptr ? group->GetDataSource() : nullptr;
    // A group without a source changes nothing, whereas a source that is neither profile nor
    // geometry clears the drawing at SetProfil below.
    if (source == nullptr) return 1;
    CVxSpreadInfo* info = GetSpreadInfo();
    if (info != nullptr && info->GetMainSource() != nullptr) {
        info->SetMainSource(source);
    } else {
        // No root source: the view may outlive the document's run record for a moment (a pane
        // is deleted after its window closed).
        CreateSpreadInfo(nullptr, source);
        info = GetSpreadInfo();
        BindColumn(VX_ALL_COLUMNS, 0);
        info->SetColumnDestination(0, std::make_unique<CVxWndDestination>(this, 0));
    }
    SetProfil(ProfilOf(source));
    update();
    return 1;
}

void RegisterProLibGrafViews() {
    CVxViewClass::Register("CProLibGrafView",
                           [](CPxtDocument* doc) -> QWidget* { return new CProLibGrafView(doc); });
    CVxViewClass::Register("CProLibBibGrafView", [](CPxtDocument* doc) -> QWidget* {
        return new CProLibBibGrafView(doc);
    });
}
