// The device context over a QPainter: on a widget (inside its paint event only), on an image, on
// a printer or on a PDF writer. Painting is aliased (no antialiasing of lines, fills or text),
// mix modes and BitBlt operations work on raster surfaces (images, widgets), and fonts come from
// the Windows font description (a negative height is the character height, a positive one the
// cell height, weight 0..1000, escapement in 0.1 degree).
#pragma once

#include <QFont>
#include <QImage>
#include <memory>
#include <string>

#include "platform/dc.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

// The capabilities of a device as the graphics interface reports them: an image's size and dots
// per metre; a widget's screen (pixels, millimetres at the logical dots per inch); a printer's or
// PDF writer's printable area, resolution, printing offset and paper size.
CDeviceCaps CapsOfImage(const QImage& image);
CDeviceCaps CapsOfWidget(const QWidget& widget);
CDeviceCaps CapsOfPagedDevice(const QPagedPaintDevice& device);

// The Qt font of a Windows font description at device pixel sizes.
QFont QFontFromLogFont(const LOGFONT& font);

class CQtDC : public CDC {
public:
    // Draws with the painter, which stays active and belongs to the caller; `surface` is the
    // device rectangle that can be drawn on.
    CQtDC(QPainter& painter, const CDeviceCaps& caps, const RECT& surface);
    // Draws on the image with a painter of its own, ended when the DC goes; the capabilities come
    // from the image unless given.
    explicit CQtDC(QImage& image);
    CQtDC(QImage& image, const CDeviceCaps& caps);
    ~CQtDC() override;

    QPainter& Painter() { return *m_pPainter; }
    // The image drawn on, or null on a widget, printer or PDF.
    const QImage* Image() const { return m_pImage; }
    std::unique_ptr<CDC> CreateCompatibleDC(int width, int height) const override;

protected:
    void Render(const CDcPrimitive& primitive) override;
    CTextExtent MeasureText(const LOGFONT& deviceFont, std::string_view text) const override;
    TEXTMETRIC MeasureFont(const LOGFONT& deviceFont) const override;
    COLORREF ReadPixel(int x, int y) const override;

private:
    CQtDC(std::unique_ptr<QImage> image, const CDeviceCaps& caps);
    const QFont& FontOf(const LOGFONT& font) const;
    void DrawPolyline(const CDcPrimitive& p);
    void DrawShape(const CDcPrimitive& p);
    void DrawTextPrimitive(const CDcPrimitive& p);
    void DrawFocus(const CDcPrimitive& p);
    void DrawBitBlt(const CDcPrimitive& p);
    // Sets the composition for a mix mode and adjusts the colour; false when nothing is drawn.
    bool ApplyMix(int rop2, COLORREF& colour);

    std::unique_ptr<QImage> m_pOwnedImage;
    std::unique_ptr<QPainter> m_pOwnedPainter;
    QPainter* m_pPainter = nullptr;
    QImage* m_pImage = nullptr;
    mutable LOGFONT m_CachedLogFont;
    mutable QFont m_CachedFont;
    mutable bool m_bFontCached = false;
};

// A device context for the widget's paint event, over the painter begun on the widget there.
std::unique_ptr<CDC> CreateWidgetDC(QWidget& widget, QPainter& painter);
// A device context for a printer or PDF writer, over the painter begun on it (the caller starts
// new pages on the device).
std::unique_ptr<CDC> CreatePagedDC(QPagedPaintDevice& device, QPainter& painter);
