#include "framework/ui/qt/shell/HelpAllView.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

#include "framework/output/ClientDCDrawing.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/qt/dc_qt.h"
#include "platform/strings.h"

namespace {
constexpr int kTemplate = 919;
constexpr int kMinPaintHeight = 10;  // a row this low is not drawn into
constexpr int kMinPaneSize = 10;

// The label shows the string of the id; an id of 0 or less empties it.
void SetTextById(QLabel* label, int id) {
    label->setText(id > 0 ? QString::fromStdString(LoadString(static_cast<unsigned>(id)))
                          : QString());
}

QColor HelpColour() {
    const CVxWinApp* app = CVxWinApp::Get();
    return ColourFromRef(app != nullptr ? app->GetHelpPaneColour() : 0x93FFFF);
}
}  // namespace

CHelpAllView::CHelpAllView(CHelpDockingWnd* pane, QWidget* parent)
    : CVxFormView(kTemplate, true, parent), m_pane(pane), m_static(new QLabel(GetForm())) {
    m_static->setProperty("vxId", kTemplate);
    m_static->setWordWrap(true);
    m_static->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_static->setMinimumHeight(0);
    auto* layout = new QVBoxLayout(GetForm());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_static);
    // The static fills the row: the form follows the view in both directions, and a row may be
    // made as low as the pane allows.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(kMinPaneSize, kMinPaneSize);
    GetForm()->setMinimumSize(0, 0);
    QPalette p = palette();
    p.setColor(QPalette::Window, HelpColour());
    GetForm()->setAutoFillBackground(true);
    GetForm()->setPalette(p);
    m_static->setAutoFillBackground(false);
}

void CHelpAllView::Redraw() {
    CTegneInfo* descriptor = m_pane != nullptr ? m_pane->GetDescriptor() : nullptr;
    // A label keeps its text: without a descriptor it is emptied, as a row painted blank.
    if (descriptor != nullptr) {
        Fill(*descriptor);
    } else {
        m_static->clear();
    }
    m_static->repaint();
}

CHelpGraphicView::CHelpGraphicView(CHelpDockingWnd* pane, QWidget* parent)
    : CHelpAllView(pane, parent) {
    GetStatic()->installEventFilter(this);
}

void CHelpGraphicView::Fill(CTegneInfo& descriptor) {
    (void)descriptor;  // the sketch is drawn when the static paints
}

bool CHelpGraphicView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != GetStatic() || event->type() != QEvent::Paint)
        return CHelpAllView::eventFilter(watched, event);
    QLabel* label = GetStatic();
    QPainter painter(label);
    painter.fillRect(label->rect(), HelpColour());
    CTegneInfo* descriptor = GetPane() != nullptr ? GetPane()->GetDescriptor() : nullptr;
    if (descriptor == nullptr || label->height() <= kMinPaintHeight) return true;
    const double pxPerMm = label->logicalDpiX() / 25.4;
    const RECT surface{0, 0, label->width(), label->height()};
    CClientDCDrawing drawing(
        std::make_unique<CQtDC>(painter,
                                CDeviceCaps::ForPixelsPerMm(label->width(), label->height(),
                                                            pxPerMm, label->logicalDpiY() / 25.4),
                                surface));
    descriptor->DrawSketch(label, drawing);
    return true;
}

void CHelpAlfaCView::Fill(CTegneInfo& descriptor) {
    SetTextById(GetStatic(), descriptor.GetFieldTextId());
}

void CHelpAlfaVView::Fill(CTegneInfo& descriptor) {
    SetTextById(GetStatic(), descriptor.m_formTextId);
}
