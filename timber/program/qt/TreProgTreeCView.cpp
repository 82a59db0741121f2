/*
 * Draws the pictures of the model tree and runs its view. The pictures are painted in code, one
 * per kind of group, and spread into a strip that other windows also fetch through the static
 * methods. On the first update the view takes the strip, lets the program's builder insert the
 * items and then brings their state images up to date, which it repeats when the document's flags
 * change.
 */
#include "timber/program/qt/TreProgTreeCView.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/draw/TreeGroupPictures.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeImageStrip.h"

namespace {

constexpr int kImageSize = 16;
// Kinds 0 to 10 are drawn; 1, 2, 6, 7 and 10 have no case of their own and get the grey box.
constexpr int kKinds = 11;

// The picture of one kind of group.
QPixmap KindPicture(int kind) {
    QPixmap pixmap(kImageSize, kImageSize);
    // A new pixmap has undefined contents, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(0xe0, 0xb8, 0x70);
    const QPen outline(QColor(0x50, 0x38, 0x18), 1);
    switch (kind) {
        case 0:  // the model: a timber member in view
            p.setPen(outline);
            p.setBrush(wood);
            // The half coordinates keep the one-pixel outline sharp under antialiasing: an edge at
            // 1.5 covers exactly pixel column 1, and the right edge at 1.5 + 13 = 14.5 covers
            // column 14.
            p.drawRect(QRectF(1.5, 5.5, 13, 5));
            p.drawLine(QPointF(4, 8), QPointF(12, 8));
            break;
        case 3:  // materials
            DrawWoodBlock(p);
            break;
        case 4:
        case 5:  // sections: a rectangle standing on end
            p.setPen(outline);
            // Both section kinds share the shape; kind 5 is told apart only by its darker fill.
            p.setBrush(kind == 4 ? wood : wood.darker(115));
            p.drawRect(QRectF(5.5, 1.5, 5, 13));
            break;
        case 8: {  // forces: an arrow onto a line
            p.setPen(QPen(QColor(0x80, 0x00, 0x80), 1.5));
            p.drawLine(QPointF(2, 14), QPointF(14, 14));
            p.drawLine(QPointF(8, 2), QPointF(8, 12));
            QPainterPath head;
            // The head reaches from y 8 to its tip at 13, so it covers the end of the shaft at 12
            // and stops just above the line at 14.
            head.moveTo(8, 13);
            head.lineTo(5, 8);
            head.lineTo(11, 8);
            head.closeSubpath();
            p.fillPath(head, QColor(0x80, 0x00, 0x80));
            break;
        }
        case 9:  // results
            DrawUtilisationBars(p);
            break;
        default:  // a plain group
            p.setPen(outline);
            p.setBrush(QColor(0xc8, 0xc8, 0xc8));
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            break;
    }
    return pixmap;
}

QPixmap CheckPicture(bool checked) {
    QPixmap pixmap(kImageSize, kImageSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (checked) {
        // The tick is two strokes that meet at (7, 11); the round caps close the joint.
        p.setPen(QPen(QColor(0, 0x80, 0), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 8), QPointF(7, 11));
        p.drawLine(QPointF(7, 11), QPointF(12, 4.5));
    }
    return pixmap;
}

}  // namespace

CTreProgTreeCView::CTreProgTreeCView(CPxtDocument* document, CVxTreeFrame* frame, Builder builder,
                                     QWidget* parent)
    : CTreeViewEx(document, frame, parent), m_builder(std::move(builder)) {
    setObjectName("modelTree");
}

std::vector<QPixmap> CTreProgTreeCView::GroupImages() {
    std::vector<QPixmap> kinds;
    for (int k = 0; k < kKinds; ++k) kinds.push_back(KindPicture(k));
    // The kinds go in by number, so their order here decides the image numbers that the tree items
    // use.
    return MakeTreeImageStrip(kinds);
}

std::vector<QPixmap> CTreProgTreeCView::CheckImages() {
    QPixmap empty(kImageSize, kImageSize);
    empty.fill(Qt::transparent);
    return {empty, CheckPicture(false), CheckPicture(true)};
}

void CTreProgTreeCView::OnInitialUpdate() {
    // The images come before the builder, whose items refer to them by number. The state images
    // and the opening of the root come after it, since they need the items. Without a builder the
    // tree may stay empty, hence the test for a root.
    SetImageList(GroupImages());
    setAcceptDrops(true);
    if (m_builder) m_builder(GetDocument(), *this);
    UpdateAllImages();
    if (QTreeWidgetItem* root = topLevelItem(0)) root->setExpanded(true);
}

bool CTreProgTreeCView::LoadContextMenu(QMenu& menu) {
    CVxWinApp* app = CVxWinApp::Get();
    // The actions belong to the main window's router, so without that window the menu is left as
    // it was.
    if (app == nullptr || app->GetMainFrame() == nullptr) return false;
    CVxCommandRouter& router = app->GetMainFrame()->GetRouter();
    QMenu* popup = menu.addMenu("Tremenu");
    popup->addAction(router.AddAction(kCmdEditCut, "Klipp &ut"));
    popup->addAction(router.AddAction(kCmdEditCopy, "&Kopier"));
    popup->addAction(router.AddAction(kCmdEditPaste, "&Lim inn"));
    return true;
}

LRESULT CTreProgTreeCView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // The base handles the message first and its answer is what the caller gets; the refresh does
    // not change it.
    const LRESULT answer = CTreeViewEx::OnMessage(message, wParam, lParam);
    if (message == WM_VX_DOCFLAGS) UpdateAllImages();
    return answer;
}
