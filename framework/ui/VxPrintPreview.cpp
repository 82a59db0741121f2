#include "framework/ui/VxPrintPreview.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/output/VxPrinter.h"
#include "framework/ui/VxPrintView.h"
#include "platform/dc_qt.h"

namespace {

// The zoom steps as multiples of the size at which a whole page fits the window.
constexpr double kZoomFactors[] = {1.0, 2.0, 3.0};
constexpr int kGap = 16;  // pixels around and between the pages

QPushButton* AddButton(QHBoxLayout* row, QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

}  // namespace

CVxPrintPreview::CVxPrintPreview(CVxPrintView* view, std::unique_ptr<CPrintInfo> info)
    : QWidget(view->window(), Qt::Window), m_view(view), m_info(std::move(info)) {
    setObjectName("printPreview");
    setWindowTitle(QString::fromUtf8("Forhåndsvisning"));
    QPrinter printer(QPrinter::HighResolution);
    m_caps = CapsOfPagedDevice(printer);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_print = AddButton(row, this, "print", "Skriv ut...");
    m_next = AddButton(row, this, "next", "Neste side");
    m_previous = AddButton(row, this, "previous", "Forrige side");
    m_twoPages = AddButton(row, this, "twoPages", "En side");
    m_zoomIn = AddButton(row, this, "zoomIn", "Zoom inn");
    m_zoomOut = AddButton(row, this, "zoomOut", "Zoom ut");
    m_close = AddButton(row, this, "close", "Lukk");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("pageLabel");
    row->addWidget(m_pageLabel);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    connect(m_print, &QPushButton::clicked, this, &CVxPrintPreview::Print);
    connect(m_next, &QPushButton::clicked, this, &CVxPrintPreview::NextPage);
    connect(m_previous, &QPushButton::clicked, this, &CVxPrintPreview::PreviousPage);
    connect(m_twoPages, &QPushButton::clicked, this, &CVxPrintPreview::ToggleTwoPages);
    connect(m_zoomIn, &QPushButton::clicked, this, &CVxPrintPreview::ZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CVxPrintPreview::ZoomOut);
    connect(m_close, &QPushButton::clicked, this, &CVxPrintPreview::ClosePreview);
    resize(900, 700);
    UpdateControls();
}

CVxPrintPreview::~CVxPrintPreview() = default;

double CVxPrintPreview::Scale() const {
    // At zoom 0 the pages shown fit the window both ways.
    const int paperWidth = m_caps.physPageSize.cx > 0 ? m_caps.physPageSize.cx : m_caps.horzRes;
    const int paperHeight = m_caps.physPageSize.cy > 0 ? m_caps.physPageSize.cy : m_caps.vertRes;
    if (paperWidth <= 0 || paperHeight <= 0) return 1.0;
    const int pages = GetPagesShown();
    const double high = std::max(100, height() - m_close->height() - 3 * kGap);
    const double wide = std::max(100, width() - (pages + 1) * kGap);
    return kZoomFactors[m_zoom] * std::min(high / paperHeight, wide / (pages * paperWidth));
}

bool CVxPrintPreview::HasPage(int page) {
    if (page < 1) return false;
    if (m_pages.count(page) != 0) return !m_pages[page].isNull();
    return !PageImage(page).isNull();
}

QImage CVxPrintPreview::PageImage(int page) {
    if (const auto it = m_pages.find(page); it != m_pages.end()) return it->second;
    CVxPrinter* player = m_view->GetPlayer();
    m_info->m_nCurPage = page;
    if (player == nullptr || !m_view->OnPrepareDC(nullptr, m_info.get())) return {};
    const double scale = Scale();
    const int paperWidth = m_caps.physPageSize.cx > 0 ? m_caps.physPageSize.cx : m_caps.horzRes;
    const int paperHeight = m_caps.physPageSize.cy > 0 ? m_caps.physPageSize.cy : m_caps.vertRes;
    QImage image(std::max(1, static_cast<int>(paperWidth * scale)),
                 std::max(1, static_cast<int>(paperHeight * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(m_caps.printingOffset.x, m_caps.printingOffset.y);
        CQtDC dc(painter, m_caps, RECT{0, 0, m_caps.horzRes, m_caps.vertRes});
        if (!player->PrintPage(&dc, m_info.get())) image = QImage();
        player->SetDC(nullptr, m_info.get());
    }
    m_pages[page] = image;
    return image;
}

void CVxPrintPreview::NextPage() {
    const int step = GetPagesShown();
    if (!HasPage(m_page + step)) return;
    m_page += step;
    UpdateControls();
}

void CVxPrintPreview::PreviousPage() {
    if (m_page <= 1) return;
    m_page = std::max(1, m_page - GetPagesShown());
    UpdateControls();
}

void CVxPrintPreview::ToggleTwoPages() {
    m_info->m_nNumPreviewPages = GetPagesShown() == 2 ? 1 : 2;
    m_pages.clear();
    UpdateControls();
}

void CVxPrintPreview::ZoomIn() {
    if (m_zoom + 1 >= static_cast<int>(std::size(kZoomFactors))) return;
    ++m_zoom;
    m_pages.clear();
    UpdateControls();
}

void CVxPrintPreview::ZoomOut() {
    if (m_zoom == 0) return;
    --m_zoom;
    m_pages.clear();
    UpdateControls();
}

void CVxPrintPreview::Print() {
    CVxPrintView* view = m_view;
    ClosePreview();
    view->OnFilePrint();
}

void CVxPrintPreview::ClosePreview() {
    if (m_closing) return;
    m_closing = true;
    m_pages.clear();
    m_view->Release();
    m_view->OnPreviewClosed();
    hide();
    deleteLater();
}

void CVxPrintPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The pages are drawn for the window's height: a new size draws them anew.
    m_pages.clear();
}

void CVxPrintPreview::closeEvent(QCloseEvent* event) {
    ClosePreview();
    event->accept();
}

void CVxPrintPreview::UpdateControls() {
    if (m_closing) return;
    const bool two = GetPagesShown() == 2;
    m_twoPages->setText(two ? "En side" : "To sider");
    m_previous->setEnabled(m_page > 1);
    m_next->setEnabled(HasPage(m_page + GetPagesShown()));
    m_zoomIn->setEnabled(m_zoom + 1 < static_cast<int>(std::size(kZoomFactors)));
    m_zoomOut->setEnabled(m_zoom > 0);
    const bool second = two && HasPage(m_page + 1);
    m_pageLabel->setText(second ? QString("Side %1 - %2").arg(m_page).arg(m_page + 1)
                                : QString("Side %1").arg(m_page));
    update();
}

void CVxPrintPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = m_close->geometry().bottom() + kGap;
    painter.fillRect(QRect(0, top - kGap / 2, width(), height()), QColor(128, 128, 128));
    int x = kGap;
    for (int i = 0; i < GetPagesShown(); ++i) {
        const QImage image = PageImage(m_page + i);
        if (image.isNull()) break;
        painter.drawImage(x, top, image);
        painter.setPen(Qt::black);
        painter.drawRect(x - 1, top - 1, image.width() + 1, image.height() + 1);
        x += image.width() + kGap;
    }
}
