/*
 * Draws report pages into images scaled for the screen and lays them out side by side in a widget
 * that a scroll area moves. Zooming, changing the number of pages or resizing changes the scale,
 * so each empties the image cache, and pages are then played again when painting or the button
 * states ask for them. The print view owns the player and the printer file, and both must be ready
 * before the window is built. Closing goes through ClosePreview, which gives them back to the view
 * once.
 */
#include "framework/output/qt/VxPrintPreview.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "framework/output/VxPrinter.h"
#include "framework/output/qt/VxPrintView.h"
#include "platform/qt/dc_qt.h"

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

// The paper of the pages shown, on grey, as large as the pages at the current zoom; the scroll
// area around it moves it.
class CVxPrintPreview::PageArea : public QWidget {
public:
    explicit PageArea(CVxPrintPreview* preview) : m_preview(preview) { setObjectName("pageArea"); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        m_preview->PaintPages(painter, event->rect());
    }

private:
    CVxPrintPreview* m_preview;
};

CVxPrintPreview::CVxPrintPreview(CVxPrintView* view, std::unique_ptr<CPrintInfo> info)
    : QWidget(view->window(), Qt::Window), m_view(view), m_info(std::move(info)) {
    setObjectName("printPreview");
    setWindowTitle(QString::fromUtf8("Forhåndsvisning"));
    // Only the metrics of this printer are needed; nothing is printed on it, and the copied
    // capabilities outlive it.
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
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("pageScroll");
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_area = new PageArea(this);
    m_scroll->setWidget(m_area);  // sized by the preview, not by the scroll area
    m_scroll->installEventFilter(this);
    layout->addWidget(m_scroll, 1);
    connect(m_print, &QPushButton::clicked, this, &CVxPrintPreview::Print);
    connect(m_next, &QPushButton::clicked, this, &CVxPrintPreview::NextPage);
    connect(m_previous, &QPushButton::clicked, this, &CVxPrintPreview::PreviousPage);
    connect(m_twoPages, &QPushButton::clicked, this, &CVxPrintPreview::ToggleTwoPages);
    connect(m_zoomIn, &QPushButton::clicked, this, &CVxPrintPreview::ZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CVxPrintPreview::ZoomOut);
    connect(m_close, &QPushButton::clicked, this, &CVxPrintPreview::ClosePreview);
    resize(900, 700);
    // This already plays pages, so it comes after the widgets, the capabilities and the view's
    // player are in place.
    UpdateControls();
}

CVxPrintPreview::~CVxPrintPreview() = default;

// Falls back to the printable resolution, separately for width and height, when the device gives
// no physical page size.
QSize CVxPrintPreview::PaperSize() const {
    return QSize(m_caps.physPageSize.cx > 0 ? m_caps.physPageSize.cx : m_caps.horzRes,
                 m_caps.physPageSize.cy > 0 ? m_caps.physPageSize.cy : m_caps.vertRes);
}

// The tighter of the two directions decides. Two pages of 5000 x 7000 printer pixels in a 900 x
// 732 viewport leave 700 high and 852 wide after the gaps: 700 / 7000 = 0.1 against 852 / 10000 =
// 0.0852, so the scale is 0.0852, and twice that at zoom step 1.
double CVxPrintPreview::Scale() const {
    // At zoom 0 the pages shown fit the page area's window both ways, without scroll bars.
    const QSize paper = PaperSize();
    if (paper.width() <= 0 || paper.height() <= 0) return 1.0;
    const int pages = GetPagesShown();
    // The viewport size without scroll bars, so that bars appearing on a zoomed page do not change
    // the scale in turn.
    const QSize room = m_scroll->maximumViewportSize();
    const double high = std::max(100, room.height() - 2 * kGap);
    const double wide = std::max(100, room.width() - (pages + 1) * kGap);
    return kZoomFactors[m_zoom] * std::min(high / paper.height(), wide / (pages * paper.width()));
}

QSize CVxPrintPreview::AreaSize() const {
    const QSize paper = PaperSize();
    const double scale = Scale();
    const int pages = GetPagesShown();
    const int wide = std::max(1, static_cast<int>(paper.width() * scale));
    const int high = std::max(1, static_cast<int>(paper.height() * scale));
    return QSize(pages * wide + (pages + 1) * kGap, high + 2 * kGap);
}

// Rounds page sizes exactly as AreaSize does, so pages and gaps fill the area. With pages 400
// wide, place 1 starts at 16 + 416 = 432 and ends 16 short of the area's 848.
QRect CVxPrintPreview::PageRect(int place) const {
    const QSize paper = PaperSize();
    const double scale = Scale();
    const int wide = std::max(1, static_cast<int>(paper.width() * scale));
    const int high = std::max(1, static_cast<int>(paper.height() * scale));
    return QRect(kGap + place * (wide + kGap), kGap, wide, high);
}

// Asking is not free: a page not yet cached is played and drawn in full to find out.
bool CVxPrintPreview::HasPage(int page) {
    if (page < 1) return false;
    if (m_pages.count(page) != 0) return !m_pages[page].isNull();
    return !PageImage(page).isNull();
}

QImage CVxPrintPreview::PageImage(int page) {
    if (const auto it = m_pages.find(page); it != m_pages.end()) return it->second;
    CVxPrinter* player = m_view->GetPlayer();
    // OnPrepareDC compares this page with the player's last page, so it must be set first. A
    // refusal there returns a null image without caching it.
    m_info->m_nCurPage = page;
    if (player == nullptr || !m_view->OnPrepareDC(nullptr, m_info.get())) return {};
    const double scale = Scale();
    QImage image(PageRect(0).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    bool produced = false;
    {
        // The painter ends with this block: only then may the image be dropped.
        QPainter painter(&image);
        // Scaling comes first so that the offset after it counts in printer pixels: an offset of
        // 100 at scale 0.1 moves the drawing 10 image pixels.
        painter.scale(scale, scale);
        painter.translate(m_caps.printingOffset.x, m_caps.printingOffset.y);
        CQtDC dc(painter, m_caps, RECT{0, 0, m_caps.horzRes, m_caps.vertRes});
        produced = player->PrintPage(&dc, m_info.get());
        // The device context dies with this block, so the player must let go of it here.
        player->SetDC(nullptr, m_info.get());
    }
    if (!produced) image = QImage();
    // A page that produced nothing is cached as a null image, so HasPage can answer no without
    // playing it again.
    m_pages[page] = image;
    return image;
}

// Moves by the number of pages shown, and only if the first page of the next group exists: from 1
// - 2 to 3 even when there is no page 4.
void CVxPrintPreview::NextPage() {
    const int step = GetPagesShown();
    if (!HasPage(m_page + step)) return;
    m_page += step;
    UpdateControls();
}

void CVxPrintPreview::PreviousPage() {
    if (m_page <= 1) return;
    // Switching to two pages while on page 2 makes the step back land on 0, hence the lower bound
    // of 1.
    m_page = std::max(1, m_page - GetPagesShown());
    UpdateControls();
}

void CVxPrintPreview::ToggleTwoPages() {
    m_info->m_nNumPreviewPages = GetPagesShown() == 2 ? 1 : 2;
    // Another number of pages gives another scale, so the cached images have the wrong size.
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

// Closing first drops the printer file, which makes PreparePrinting ask the frame for a new one.
void CVxPrintPreview::Print() {
    CVxPrintView* view = m_view;
    ClosePreview();
    view->OnFilePrint();
}

// Reached from the Close button, from Print and from the window's own close event; the flag lets
// only the first call through. Deletion is deferred because the call may come from a click on one
// of this window's own buttons.
void CVxPrintPreview::ClosePreview() {
    if (m_closing) return;
    m_closing = true;
    m_pages.clear();
    m_view->Release();
    m_view->OnPreviewClosed();
    hide();
    deleteLater();
}

bool CVxPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll && event->type() == QEvent::Resize && !m_closing) {
        // The pages are drawn to fit the page area's window: a new size draws them anew.
        m_pages.clear();
        m_area->resize(AreaSize());
    }
    // The event is only observed; the scroll area still handles its resize.
    return QWidget::eventFilter(watched, event);
}

void CVxPrintPreview::closeEvent(QCloseEvent* event) {
    ClosePreview();
    event->accept();
}

void CVxPrintPreview::UpdateControls() {
    if (m_closing) return;
    const bool two = GetPagesShown() == 2;
    // The button names what a click will do, not the present state.
    m_twoPages->setText(two ? "En side" : "To sider");
    m_previous->setEnabled(m_page > 1);
    // Looks one group ahead, so the first page of the next group is played before the user goes
    // there.
    m_next->setEnabled(HasPage(m_page + GetPagesShown()));
    m_zoomIn->setEnabled(m_zoom + 1 < static_cast<int>(std::size(kZoomFactors)));
    m_zoomOut->setEnabled(m_zoom > 0);
    const bool second = two && HasPage(m_page + 1);
    m_pageLabel->setText(second ? QString("Side %1 - %2").arg(m_page).arg(m_page + 1)
                                : QString("Side %1").arg(m_page));
    m_area->resize(AreaSize());
    m_area->update();
}

void CVxPrintPreview::PaintPages(QPainter& painter, const QRect& exposed) {
    painter.fillRect(exposed, QColor(128, 128, 128));
    for (int i = 0; i < GetPagesShown(); ++i) {
        const QImage image = PageImage(m_page + i);
        // The first missing page ends the row, as when a report with an odd number of pages ends
        // on the left.
        if (image.isNull()) break;
        const QRect place = PageRect(i);
        painter.drawImage(place.topLeft(), image);
        painter.setPen(Qt::black);
        // The frame lies one pixel outside the image: for a page at 16 and 400 wide, its vertical
        // lines are at 15 and 416.
        painter.drawRect(place.adjusted(-1, -1, 0, 0));
    }
}
