// CVxPrintPreview: the print preview window of the print view. Pages are played on demand by the
// view's player with the default printer's metrics, so lines break as they will on paper, and
// shown one or two side by side on white paper at a chosen zoom, in a scrolling page area (a
// zoomed page is scrolled to every part of it). Print closes the preview and runs the print road
// afresh; Close releases the printer file and the player.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/dc.h"
#include "platform/printinfo.h"

class QLabel;
class QPushButton;
class QScrollArea;
class CVxPrintView;

class CVxPrintPreview : public QWidget {
public:
    CVxPrintPreview(CVxPrintView* view, std::unique_ptr<CPrintInfo> info);
    ~CVxPrintPreview() override;

    // The first page shown and how many show side by side (1 or 2).
    int GetPage() const { return m_page; }
    int GetPagesShown() const { return m_info->m_nNumPreviewPages; }
    // The zoom step: 0 the whole page fits, 1 and 2 larger.
    int GetZoom() const { return m_zoom; }
    // The page as it is shown at the current zoom; a null image when the report has no such
    // page.
    QImage PageImage(int page);
    // Where the page shown at this place (0 the left, 1 the right) lies in the page area, the
    // widget the scroll area moves.
    QRect PageRect(int place) const;
    QScrollArea* GetPageScroll() const { return m_scroll; }

    void NextPage();
    void PreviousPage();
    void ToggleTwoPages();
    void ZoomIn();
    void ZoomOut();
    // Closes the preview and prints the report anew through the print dialog.
    void Print();
    // Closes the preview: the printer file and the player are released.
    void ClosePreview();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PageArea;

    // Paints the pages shown onto the page area.
    void PaintPages(QPainter& painter, const QRect& exposed);
    // The page area's size for the pages shown at the current scale.
    QSize AreaSize() const;
    QSize PaperSize() const;  // in printer pixels
    // Whether the report has the page (played on demand up to it).
    bool HasPage(int page);
    double Scale() const;
    void UpdateControls();

    CVxPrintView* m_view;
    std::unique_ptr<CPrintInfo> m_info;
    CDeviceCaps m_caps;  // the printer's
    std::map<int, QImage> m_pages;
    int m_page = 1;
    int m_zoom = 0;
    bool m_closing = false;
    QPushButton* m_print;
    QPushButton* m_next;
    QPushButton* m_previous;
    QPushButton* m_twoPages;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    QPushButton* m_close;
    QLabel* m_pageLabel;
    QScrollArea* m_scroll;
    PageArea* m_area;
};
