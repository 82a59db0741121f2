/*
 * Paints what all rulers share: first the scale drawn by the derived class, then the dotted mark
 * on top, at the x that class reports. The mark is only a stored position, negative for none, so
 * erasing it means resetting the value and asking for a repaint.
 */
#include "framework/output/qt/VxRuler.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/output/qt/DrawMDIChildWnd.h"
#include "framework/output/qt/VxDrawView.h"
#include "framework/ui/VxCommandIds.h"
#include "platform/qt/dc_qt.h"

CVxRuler::CVxRuler(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setCursor(Qt::ArrowCursor);
}

void CVxRuler::Redraw(int amount) {
    (void)amount;
    update();
}

int CVxRuler::VertRulerWidth() const {
    const CDrawMDIChildWnd* frame = m_pView != nullptr ? m_pView->GetFrame() : nullptr;
    const CVxRuler* vertical = frame != nullptr ? frame->GetVertRuler() : nullptr;
    // The vertical ruler itself gets 0, so that its own width never shifts its scale.
    return vertical != nullptr && vertical != this ? vertical->width() : 0;
}

void CVxRuler::EraseCursorMark() {
    if (m_nCursorMark < 0) return;
    m_nCursorMark = -1;
    update();
}

QSize CVxRuler::sizeHint() const {
    return QSize(100, m_nBarHeight);
}

void CVxRuler::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    {
        std::unique_ptr<CDC> dc = CreateWidgetDC(*this, painter);
        // The device context ends with this block, before the painter is used directly for the
        // mark.
        DrawScale(*dc);
    }
    const int x = CursorMarkX();
    if (x >= 0) {
        painter.setPen(QPen(Qt::red, 0, Qt::DotLine));
        painter.drawLine(x, 0, x, height() - 1);
    }
}

void CVxRuler::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (m_pView != nullptr) m_pView->OnCommand(kCmdDrawOptions);
}
