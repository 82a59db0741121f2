/*
 * Turns the drawing primitives that the base class hands to Render into QPainter calls, and
 * answers its questions about text size, font metrics and pixels. Render saves the painter, picks
 * a drawing routine by the primitive's kind and restores the painter, so that a clip, rotation or
 * mix mode ends with its primitive. ApplyMix sits between the line and shape routines and the
 * painter: it changes the colour, the composition mode or both. The rasterOps capability decides
 * throughout whether operations that read the destination are carried out or replaced by plain
 * drawing. Measuring and text drawing share one cached font, so text is drawn in the font it was
 * measured with.
 */
#include "platform/qt/dc_qt.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A face name wins over everything else. Without one the family bits are tested first, so a
// fixed-pitch font marked FF_ROMAN still gives Times New Roman; fixed pitch decides only for the
// families after it.
QString FamilyOf(const LOGFONT& font) {
    if (!font.lfFaceName.empty()) return QString::fromStdString(font.lfFaceName);
    const int family = font.lfPitchAndFamily & 0xF0;
    if (family == FF_ROMAN) return QStringLiteral("Times New Roman");
    if (family == FF_MODERN || (font.lfPitchAndFamily & 0x03) == FIXED_PITCH)
        return QStringLiteral("Courier New");
    return QStringLiteral("Arial");
}

// The character height that gives a cell (ascent + descent) of the requested height.
int CharHeightForCell(const QFont& base, int cell) {
    // The ratio is kept for the whole run, by the family Qt really resolved, the weight and the
    // slant. Size is not in the key, as the ratio is taken to be the same at all sizes.
    static std::map<QString, double> cellPerEm;
    const QString key = QFontInfo(base).family() + QString::number(base.weight()) +
                        (base.italic() ? QStringLiteral("i") : QString());
    auto it = cellPerEm.find(key);
    if (it == cellPerEm.end()) {
        QFont probe(base);
        // Measured at 1000 pixels so that rounding in the metrics hardly touches the ratio.
        probe.setPixelSize(1000);
        const QFontMetricsF fm(probe);
        const double ratio = (fm.ascent() + fm.descent()) / 1000.0;
        // A ratio of 0.1 or less cannot be a real font's; 1.0 then stands in and keeps the
        // division below from blowing up.
        it = cellPerEm.emplace(key, ratio > 0.1 ? ratio : 1.0).first;
    }
    // With a ratio of 1.15 a cell of 23 pixels gives a character height of 20. The result is at
    // least 1, since Qt refuses a pixel size of 0.
    return std::max(1, NearestIntHalfAway(cell / it->second));
}

// The dash pattern of a thin styled pen, in pixels.
QList<qreal> DashPattern(unsigned style) {
    // Lengths alternate between dash and gap, so each list has an even count as Qt requires. An
    // empty list means a solid line, and callers test for it to learn whether a pen is styled.
    switch (style) {
        case PS_DASH:
            return {18, 6};
        case PS_DOT:
            return {3, 3};
        case PS_DASHDOT:
            return {9, 6, 3, 6};
        case PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

// With `styled` false the dash pattern is left out; the callers use that for the solid line in the
// background colour that goes under a dashed one.
QPen ToQPen(const LOGPEN& pen, QColor colour, bool styled) {
    QPen q(colour);
    const int width = pen.lopnWidth.x;
    if (width <= 1) {
        // Width 0 and cosmetic keep the line one pixel wide whatever transformation the painter
        // has. Widths of 0, 1 and below all end here.
        q.setWidth(0);
        q.setCosmetic(true);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
    } else {
        q.setWidth(width);
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    if (styled) {
        const QList<qreal> dashes = DashPattern(pen.lopnStyle);
        if (!dashes.isEmpty()) q.setDashPattern(dashes);
    }
    return q;
}

Qt::BrushStyle HatchStyle(int hatch) {
    switch (hatch) {
        case HS_HORIZONTAL:
            return Qt::HorPattern;
        case HS_VERTICAL:
            return Qt::VerPattern;
        case HS_FDIAGONAL:
            return Qt::FDiagPattern;
        case HS_BDIAGONAL:
            return Qt::BDiagPattern;
        case HS_CROSS:
            return Qt::CrossPattern;
        case HS_DIAGCROSS:
            return Qt::DiagCrossPattern;
        default:
            return Qt::SolidPattern;
    }
}

QPainterPath ToQPath(const CDcPath& path) {
    QPainterPath q;
    for (const CDcPathElement& e : path) {
        switch (e.kind) {
            case CDcPathElement::MoveTo:
                q.moveTo(e.x, e.y);
                break;
            case CDcPathElement::LineTo:
                q.lineTo(e.x, e.y);
                break;
            case CDcPathElement::ArcTo:
                // Qt wants the ellipse's bounding box: centre 10,20 with radii 5 and 3 gives a box
                // at 5,17 of 10 by 6. Angles are in degrees, counter-clockwise, and arcTo first
                // joins the current point to the start of the arc with a line.
                q.arcTo(QRectF(e.cx - e.rx, e.cy - e.ry, 2.0 * e.rx, 2.0 * e.ry), e.startAngle,
                        e.sweep);
                break;
            case CDcPathElement::Close:
                q.closeSubpath();
                break;
        }
    }
    return q;
}

// The right and bottom edges are exclusive: left 2 and right 5 cover the three columns 2, 3 and 4.
// The width is passed rather than the right edge because QRect's own right() is inclusive.
QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Applied by the constructors and again for each primitive, as code that reaches the painter from
// outside may have changed the hints in between.
void PaintHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace

CDeviceCaps CapsOfImage(const QImage& image) {
    // An image without a resolution counts as 96 dots per inch, which is about 3780 per metre or
    // 3.78 per millimetre.
    const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96.0 / 0.0254;
    const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96.0 / 0.0254;
    return CDeviceCaps::ForPixelsPerMm(image.width(), image.height(), dpmX / 1000.0, dpmY / 1000.0);
}

// The size reported is the whole screen's, not the widget's; CreateWidgetDC passes the widget's
// own rectangle separately as the surface. Without a screen 1024 by 768 is assumed, and a
// resolution below 1 is raised to 1.
CDeviceCaps CapsOfWidget(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
    const int dpiX = std::max(1, widget.logicalDpiX());
    const int dpiY = std::max(1, widget.logicalDpiY());
    return CDeviceCaps::ForPixelsPerMm(pixels.width(), pixels.height(), dpiX / 25.4, dpiY / 25.4);
}

CDeviceCaps CapsOfPagedDevice(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const int dpiX = std::max(1, device.logicalDpiX());
    const int dpiY = std::max(1, device.logicalDpiY());
    const QRect paint = layout.paintRectPixels(dpiX);
    const QRect full = layout.fullRectPixels(dpiX);
    const QRectF paintMm = layout.paintRect(QPageLayout::Millimeter);
    CDeviceCaps caps;
    caps.horzRes = paint.width();
    // The layout was converted to pixels at the horizontal resolution, so the height is rescaled
    // to the vertical one: 6000 rows at 600 by 300 dots per inch become 3000.
    caps.vertRes = NearestIntHalfAway(paint.height() * double(dpiY) / dpiX);
    caps.horzSize = NearestIntHalfAway(paintMm.width());
    caps.vertSize = NearestIntHalfAway(paintMm.height());
    caps.logPixelsX = dpiX;
    caps.logPixelsY = dpiY;
    caps.technology = DT_RASPRINTER;
    // This makes ApplyMix draw the inverting modes as plain colour, and makes Render leave out
    // inverted rectangles.
    caps.rasterOps = false;
    caps.printerEscapes = true;
    caps.printingOffset = POINT{paint.left() - full.left(), paint.top() - full.top()};
    caps.physPageSize = SIZE{full.width(), full.height()};
    return caps;
}

// The order matters: family, weight and slant must be set before a cell height is converted,
// because that conversion measures the font, and the stretch comes last because it is worked out
// from the average width at the final size.
QFont QFontFromLogFont(const LOGFONT& f) {
    QFont q(FamilyOf(f));
    const int family = f.lfPitchAndFamily & 0xF0;
    q.setStyleHint(family == FF_ROMAN    ? QFont::Serif
                   : family == FF_MODERN ? QFont::TypeWriter
                                         : QFont::SansSerif,
                   QFont::NoAntialias);
    q.setStyleStrategy(QFont::NoAntialias);
    // Weight 0 means "don't care" and becomes normal; the top is held at 1000, the highest weight
    // Qt takes.
    const int weight = f.lfWeight <= 0 ? FW_NORMAL : std::min(f.lfWeight, 1000);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(f.lfItalic != 0);
    q.setUnderline(f.lfUnderline != 0);
    q.setStrikeOut(f.lfStrikeOut != 0);
    q.setKerning(false);
    // A height of -12 gives 12 pixels directly, a positive one goes through the cell ratio, and 0
    // asks for a default, here 16.
    int charHeight;
    if (f.lfHeight < 0)
        charHeight = -f.lfHeight;
    else if (f.lfHeight > 0)
        charHeight = CharHeightForCell(q, f.lfHeight);
    else
        charHeight = 16;
    q.setPixelSize(std::max(1, charHeight));
    // Qt has no character width, only a stretch in percent: a wanted width of 6 against an average
    // of 8 gives 75. The clamp keeps to the range setStretch accepts, and width 0 leaves the
    // natural proportions.
    if (f.lfWidth > 0) {
        const double average = QFontMetricsF(q).averageCharWidth();
        if (average > 0.0)
            q.setStretch(std::clamp(NearestIntHalfAway(100.0 * f.lfWidth / average), 1, 4000));
    }
    return q;
}

// --- CQtDC

CQtDC::CQtDC(QPainter& painter, const CDeviceCaps& caps, const RECT& surface)
    : CDC(caps, surface), m_pPainter(&painter) {
    PaintHints(painter);
}

CQtDC::CQtDC(QImage& image) : CQtDC(image, CapsOfImage(image)) {}

// The image stays the caller's and must outlive this object. The owned painter is declared before
// the plain pointer in the class, so it exists when the pointer is taken from it.
CQtDC::CQtDC(QImage& image, const CDeviceCaps& caps)
    : CDC(caps, RECT{0, 0, image.width(), image.height()}),
      m_pOwnedPainter(std::make_unique<QPainter>(&image)),
      m_pPainter(m_pOwnedPainter.get()),
      m_pImage(&image) {
    PaintHints(*m_pPainter);
}

// The base is built before any member, so the image's size is read before the pointer is moved
// away. The image is also declared before the painter, which makes the painter go first on
// destruction.
CQtDC::CQtDC(std::unique_ptr<QImage> image, const CDeviceCaps& caps)
    : CDC(caps, RECT{0, 0, image->width(), image->height()}), m_pOwnedImage(std::move(image)) {
    m_pImage = m_pOwnedImage.get();
    m_pOwnedPainter = std::make_unique<QPainter>(m_pImage);
    m_pPainter = m_pOwnedPainter.get();
    PaintHints(*m_pPainter);
}

CQtDC::~CQtDC() {
    // Only a painter created here is ended; one lent by the caller stays active.
    if (m_pOwnedPainter) m_pOwnedPainter->end();
}

std::unique_ptr<CDC> CQtDC::CreateCompatibleDC(int width, int height) const {
    // At least 1 by 1, because a painter cannot begin on an empty image. A new QImage holds
    // undefined pixels, hence the fill.
    auto image =
        std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image->fill(Qt::white);
    if (m_pImage != nullptr) {
        image->setDotsPerMeterX(m_pImage->dotsPerMeterX());
        image->setDotsPerMeterY(m_pImage->dotsPerMeterY());
    }
    // The scale and resolution stay those of this device, so that drawing prepared in memory has
    // the same measures. The raster flags are switched on even when this is a printer, since the
    // new surface is an image.
    CDeviceCaps caps = Caps();
    caps.rasterOps = true;
    caps.printerEscapes = false;
    caps.technology = DT_RASDISPLAY;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<CDC>(new CQtDC(std::move(image), caps));
}

// Holds one font only. The reference points into this object, and the next call with another
// description overwrites what it refers to, so it must not be kept.
const QFont& CQtDC::FontOf(const LOGFONT& font) const {
    if (!m_bFontCached || !(m_CachedLogFont == font)) {
        m_CachedFont = QFontFromLogFont(font);
        m_CachedLogFont = font;
        m_bFontCached = true;
    }
    return m_CachedFont;
}

CTextExtent CQtDC::MeasureText(const LOGFONT& font, std::string_view text) const {
    const QFontMetricsF fm(FontOf(font), m_pPainter->device());
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The advance keeps its fraction, while ascent and descent are rounded as in MeasureFont so
    // that both agree on the line's height.
    return CTextExtent{fm.horizontalAdvance(s), double(NearestIntHalfAway(fm.ascent())),
                       double(NearestIntHalfAway(fm.descent()))};
}

TEXTMETRIC CQtDC::MeasureFont(const LOGFONT& font) const {
    const QFont& q = FontOf(font);
    const QFontMetricsF fm(q, m_pPainter->device());
    TEXTMETRIC tm;
    tm.tmAscent = NearestIntHalfAway(fm.ascent());
    tm.tmDescent = NearestIntHalfAway(fm.descent());
    // Summed from the rounded parts, so that ascent and descent always add up to the height
    // exactly.
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // What the cell has beyond the character height: ascent 15 and descent 4 at a pixel size of 16
    // leave 3.
    tm.tmInternalLeading = std::max(0, tm.tmHeight - q.pixelSize());
    tm.tmExternalLeading = std::max(0, NearestIntHalfAway(fm.leading()));
    tm.tmAveCharWidth = NearestIntHalfAway(fm.averageCharWidth());
    tm.tmMaxCharWidth = NearestIntHalfAway(fm.maxWidth());
    tm.tmWeight = font.lfWeight <= 0 ? FW_NORMAL : font.lfWeight;
    tm.tmItalic = font.lfItalic;
    tm.tmUnderlined = font.lfUnderline;
    tm.tmStruckOut = font.lfStrikeOut;
    tm.tmCharSet = font.lfCharSet;
    // Bit 0 set means a variable pitch; bits 1-2: vector and TrueType outlines.
    const bool fixed = QFontInfo(q).fixedPitch();
    tm.tmPitchAndFamily =
        static_cast<std::uint8_t>((font.lfPitchAndFamily & 0xF0) | 0x06 | (fixed ? 0 : 1));
    tm.tmDigitizedAspectX = Caps().logPixelsX;
    tm.tmDigitizedAspectY = Caps().logPixelsY;
    return tm;
}

COLORREF CQtDC::ReadPixel(int x, int y) const {
    // Without an image there is nothing to read back, so widgets and printers give CLR_INVALID, as
    // does a point outside the image.
    if (m_pImage == nullptr || !m_pImage->valid(x, y)) return CLR_INVALID;
    const QRgb c = m_pImage->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The first switch takes the modes that don't depend on what is already drawn, which therefore
// work on paper too. The second maps the rest to Qt's raster operations, with the pen or brush as
// source.
bool CQtDC::ApplyMix(int rop2, COLORREF& colour) {
    QPainter& g = *m_pPainter;
    // Reset first, because one shape may call this several times within the same saved state.
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    switch (rop2) {
        case R2_NOP:
            return false;
        case R2_BLACK:
            colour = RGB(0, 0, 0);
            return true;
        case R2_WHITE:
            colour = RGB(255, 255, 255);
            return true;
        case R2_NOTCOPYPEN:
            // The mask keeps the unused top byte zero: red, 0x0000FF, becomes cyan, 0xFFFF00.
            colour = ~colour & 0x00FFFFFFu;
            return true;
        case R2_COPYPEN:
            return true;
        default:
            break;
    }
    if (!Caps().rasterOps) return true;  // paper has no inversion: drawn as copied
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (rop2) {
        case R2_NOT:
            mode = QPainter::RasterOp_NotDestination;
            break;
        case R2_XORPEN:
            mode = QPainter::RasterOp_SourceXorDestination;
            break;
        case R2_NOTXORPEN:
            mode = QPainter::RasterOp_NotSourceXorDestination;
            break;
        case R2_MASKPEN:
            mode = QPainter::RasterOp_SourceAndDestination;
            break;
        case R2_MERGEPEN:
            mode = QPainter::RasterOp_SourceOrDestination;
            break;
        case R2_NOTMASKPEN:
            // The inverse of "both" equals "either inverse", so the mode is written with the two
            // sides inverted: where pen and destination bits are both 1 the result is 0, otherwise
            // 1. The next mode follows the same rule with "or" and "and" exchanged.
            mode = QPainter::RasterOp_NotSourceOrNotDestination;
            break;
        case R2_NOTMERGEPEN:
            mode = QPainter::RasterOp_NotSourceAndNotDestination;
            break;
        case R2_MASKNOTPEN:
            mode = QPainter::RasterOp_NotSourceAndDestination;
            break;
        case R2_MASKPENNOT:
            mode = QPainter::RasterOp_SourceAndNotDestination;
            break;
        case R2_MERGENOTPEN:
            mode = QPainter::RasterOp_NotSourceOrDestination;
            break;
        case R2_MERGEPENNOT:
            mode = QPainter::RasterOp_SourceOrNotDestination;
            break;
        default:
            break;
    }
    g.setCompositionMode(mode);
    return true;
}

void CQtDC::Render(const CDcPrimitive& p) {
    QPainter& g = *m_pPainter;
    g.save();
    PaintHints(g);
    switch (p.op) {
        case CDcPrimitive::Text:
            DrawTextPrimitive(p);
            break;
        case CDcPrimitive::Polyline:
            DrawPolyline(p);
            break;
        case CDcPrimitive::FillRect: {
            COLORREF colour = p.brush.lbColor;
            // A hatch paints only its lines, so in opaque mode the background has to be laid down
            // first. A brush that is neither solid nor hatched draws nothing here.
            if (p.brush.lbStyle == BS_HATCHED && p.bkMode == OPAQUE)
                g.fillRect(ToQRect(p.rect), ToQColor(p.bkColor));
            if (p.brush.lbStyle == BS_SOLID)
                g.fillRect(ToQRect(p.rect), ToQColor(colour));
            else if (p.brush.lbStyle == BS_HATCHED)
                g.fillRect(ToQRect(p.rect), QBrush(ToQColor(colour), HatchStyle(p.brush.lbHatch)));
            break;
        }
        case CDcPrimitive::InvertRect:
            if (Caps().rasterOps) {
                g.setCompositionMode(QPainter::RasterOp_NotDestination);
                // The operation ignores the source colour; black only supplies the pixels to
                // cover.
                g.fillRect(ToQRect(p.rect), Qt::black);
            }
            break;
        case CDcPrimitive::FocusRect:
            DrawFocus(p);
            break;
        case CDcPrimitive::SetPixel:
            // The pixel's colour travels in the text colour field. A one-pixel fill needs no pen.
            g.fillRect(QRect(p.start.x, p.start.y, 1, 1), ToQColor(p.textColor));
            break;
        case CDcPrimitive::BitBlt:
            DrawBitBlt(p);
            break;
        default:
            DrawShape(p);
            break;
    }
    g.restore();
}

void CQtDC::DrawPolyline(const CDcPrimitive& p) {
    // A single point has no length, so nothing is drawn for it.
    if (!p.stroke || p.points.size() < 2) return;
    COLORREF colour = p.pen.lopnColor;
    if (!ApplyMix(p.rop2, colour)) return;
    QPainter& g = *m_pPainter;
    // Thin pens draw with flat caps, which leave out a line's last pixel as the graphics
    // interface does (and draw the inner corners of a polyline once).
    QPolygonF line;
    for (const POINT& q : p.points) line << QPointF(q.x, q.y);
    const bool styled = !DashPattern(p.pen.lopnStyle).isEmpty();
    g.setBrush(Qt::NoBrush);
    // In opaque mode the gaps show the background colour: a solid line goes down first and the
    // dashes on top of it.
    if (styled && p.bkMode == OPAQUE) {
        g.setPen(ToQPen(p.pen, ToQColor(p.bkColor), false));
        g.drawPolyline(line);
    }
    g.setPen(ToQPen(p.pen, ToQColor(colour), true));
    g.drawPolyline(line);
}

void CQtDC::DrawShape(const CDcPrimitive& p) {
    QPainter& g = *m_pPainter;
    QPainterPath path = ToQPath(p.path);
    path.setFillRule(p.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    // The fill comes before the outline, which thus lies on top along the edge.
    if (p.fill) {
        COLORREF colour = p.brush.lbColor;
        if (ApplyMix(p.rop2, colour)) {
            if (p.brush.lbStyle == BS_HATCHED) {
                if (p.bkMode == OPAQUE) {
                    COLORREF bk = p.bkColor;
                    // The background colour needs the same adjustment as the brush colour. The
                    // result can be ignored, as the same mode has just been found to draw.
                    ApplyMix(p.rop2, bk);
                    g.fillPath(path, ToQColor(bk));
                }
                g.fillPath(path, QBrush(ToQColor(colour), HatchStyle(p.brush.lbHatch)));
            } else {
                // Every style but BS_HATCHED is filled solid, so `fill` alone decides whether a
                // shape is left hollow.
                g.fillPath(path, ToQColor(colour));
            }
        }
    }
    if (p.stroke) {
        COLORREF colour = p.pen.lopnColor;
        // Called again for the pen, because the adjustment is made to a copy of each colour.
        if (!ApplyMix(p.rop2, colour)) return;
        g.setBrush(Qt::NoBrush);
        if (!DashPattern(p.pen.lopnStyle).isEmpty() && p.bkMode == OPAQUE) {
            g.setPen(ToQPen(p.pen, ToQColor(p.bkColor), false));
            g.drawPath(path);
        }
        g.setPen(ToQPen(p.pen, ToQColor(colour), true));
        g.drawPath(path);
    }
}

void CQtDC::DrawTextPrimitive(const CDcPrimitive& p) {
    QPainter& g = *m_pPainter;
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The clip must be set before the translation and rotation, otherwise it would be moved and
    // turned along with the text.
    if (p.clip) g.setClipRect(ToQRect(p.clipRect));
    g.translate(p.x, p.y);
    // Escapement counts tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles: 900 becomes -90, text running upwards.
    if (p.escapement != 0) g.rotate(-p.escapement / 10.0);
    if (p.bkMode == OPAQUE)
        g.fillRect(QRectF(0.0, -p.ascent, p.width, p.ascent + p.descent), ToQColor(p.bkColor));
    g.setFont(FontOf(p.font));
    g.setPen(ToQColor(p.textColor));
    g.drawText(QPointF(0.0, 0.0), QString::fromStdString(p.text));
}

void CQtDC::DrawFocus(const CDcPrimitive& p) {
    QPainter& g = *m_pPainter;
    const RECT r = p.rect;
    if (IsRectEmpty(r)) return;
    // Every other pixel of the frame, by position, so a second frame over it restores it. Only
    // the pixels on the device are walked: a frame around an object far larger than the window
    // (a span of a thousand kilometres) would otherwise be billions of them.
    const QRect device = g.worldTransform().inverted().mapRect(
        QRect(0, 0, g.device()->width(), g.device()->height()));
    // QRect's right() and bottom() are the last pixel inside, hence the 1 added to match the
    // exclusive edges of the frame.
    const int left = std::max(r.left, device.left()), right = std::min(r.right, device.right() + 1);
    const int top = std::max(r.top, device.top()), bottom = std::min(r.bottom, device.bottom() + 1);
    // A set, because the corners belong to both a row and a column; a pixel drawn twice with
    // exclusive-or could cancel itself.
    std::set<std::pair<int, int>> pixels;
    const auto add = [&](int x, int y) {
        // The loops bound only the running coordinate; the fixed one, such as the top row, may
        // still lie off the device and is checked here.
        if (x >= left && x < right && y >= top && y < bottom) pixels.emplace(x, y);
    };
    for (int x = left; x < right; ++x) {
        add(x, r.top);
        add(x, r.bottom - 1);
    }
    for (int y = top; y < bottom; ++y) {
        add(r.left, y);
        add(r.right - 1, y);
    }
    QList<QPoint> dots;
    for (const auto& [x, y] : pixels) {
        // The position decides, not the distance along the frame: 3,5 is drawn and 4,5 is not. An
        // equal frame therefore always hits the same pixels, and negative coordinates work as
        // well.
        if ((x + y) % 2 == 0) dots << QPoint(x, y);
    }
    if (Caps().rasterOps) {
        // Exclusive-or with white flips all colour bits: 0x20 becomes 0xDF, and 0x20 again the
        // second time.
        g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        g.setPen(QPen(Qt::white, 0));
    } else {
        g.setPen(QPen(Qt::black, 0));
    }
    g.drawPoints(dots.data(), static_cast<int>(dots.size()));
}

void CQtDC::DrawBitBlt(const CDcPrimitive& p) {
    QPainter& g = *m_pPainter;
    const QRect target = ToQRect(p.rect);
    // These operations use no source and return at once; p.source matters only after the switch.
    switch (p.rop) {
        case BLACKNESS:
            g.fillRect(target, Qt::black);
            return;
        case WHITENESS:
            g.fillRect(target, Qt::white);
            return;
        case PATCOPY:
            if (p.brush.lbStyle == BS_SOLID)
                g.fillRect(target, ToQColor(p.brush.lbColor));
            else if (p.brush.lbStyle == BS_HATCHED)
                g.fillRect(target, QBrush(ToQColor(p.brush.lbColor), HatchStyle(p.brush.lbHatch)));
            return;
        case DSTINVERT:
            if (Caps().rasterOps) {
                g.setCompositionMode(QPainter::RasterOp_NotDestination);
                g.fillRect(target, Qt::black);
            }
            return;
        default:
            break;
    }
    const auto* source = dynamic_cast<const CQtDC*>(p.source);
    // Only a source that draws on an image can be copied from. A null source, another kind of
    // device context, or one on a widget or printer leaves the target untouched.
    if (source == nullptr || source->m_pImage == nullptr) return;
    // Takes its size from the target, so the copy is one to one and never scales.
    const QRect from(p.start.x, p.start.y, target.width(), target.height());
    // Copied first when source and target are one image.
    const QImage image = source == this ? source->m_pImage->copy(from) : QImage();
    // Without raster operations the composition mode is left alone, and the source is simply drawn
    // over the target whatever the operation code says.
    if (Caps().rasterOps) {
        switch (p.rop) {
            case SRCAND:
                g.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                break;
            case SRCPAINT:
                g.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
                break;
            case SRCINVERT:
                g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                break;
            default:
                // SRCCOPY arrives here, and so does any code not listed above.
                g.setCompositionMode(QPainter::CompositionMode_Source);
                break;
        }
    }
    // The copy already starts at its own corner, so it is drawn whole, without the source
    // rectangle.
    if (source == this)
        g.drawImage(target, image);
    else
        g.drawImage(target, *source->m_pImage, from);
}

// The painter is only borrowed and must outlive the returned object.
std::unique_ptr<CDC> CreateWidgetDC(QWidget& widget, QPainter& painter) {
    return std::make_unique<CQtDC>(painter, CapsOfWidget(widget),
                                   RECT{0, 0, widget.width(), widget.height()});
}

std::unique_ptr<CDC> CreatePagedDC(QPagedPaintDevice& device, QPainter& painter) {
    // Worked out first because the surface is the printable area it reports, starting at 0,0, not
    // the full sheet.
    const CDeviceCaps caps = CapsOfPagedDevice(device);
    return std::make_unique<CQtDC>(painter, caps, RECT{0, 0, caps.horzRes, caps.vertRes});
}
