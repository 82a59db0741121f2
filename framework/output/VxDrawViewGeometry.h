// The arithmetic of a drawing view, apart from its window: the world and scroll sizes, the zoom and
// its steps, the visible rectangle, conversions between client pixels and view units, the snapping
// grid, the stack of figures with the active one, the redraw lock and the per-kind settings.
//
// View units are floats with y up, 0 at the bottom of the scroll area and the world height at its
// top. Scroll sizes are logical units of the map mode: 0.1 mm for MM_LOMETRIC (whose logical y runs
// down from 0), pixels for MM_TEXT; a logical 0.1 mm is dpi / 254 client pixels at the screen's
// logical dpi.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi.h"
#include "platform/geometry.h"

class CVxDrawViewData;
class CVxFigure;
class CVxFigureView;

enum : int {
    VXMM_TEXT = 1,
    VXMM_LOMETRIC = 2,
};

// What a zoom to fit fills the client area with.
enum : int {
    VXFIT_WIDTH = 0,   // the world's width
    VXFIT_HEIGHT = 1,  // the world's height
    VXFIT_WHOLE = 2,   // the whole world: the smaller of the two zooms
};

// Crosshair capabilities of a view (the grid ones are VXVIEW_HORZ_GRID and VXVIEW_VERT_GRID).
enum : int {
    VXVIEW_HORZ_CROSSHAIR = 0x10,
    VXVIEW_VERT_CROSSHAIR = 0x20,
};

class CVxDrawViewGeometry {
public:
    // The largest scroll size a 32-bit scroll range holds.
    static constexpr double kMaxScrollSize = 2147483647.0;

    CVxDrawViewGeometry();
    ~CVxDrawViewGeometry();
    CVxDrawViewGeometry(const CVxDrawViewGeometry&) = delete;
    CVxDrawViewGeometry& operator=(const CVxDrawViewGeometry&) = delete;

    // --- Device.
    // The screen's logical dots per inch (96 until set).
    void SetDpi(int dpiX, int dpiY);
    void SetClientSize(const SIZE& pixels);
    SIZE GetClientSize() const { return m_client; }
    // The scroll position in client pixels (what the scroll bars show).
    void SetScrollPosition(const POINT& pixels);
    POINT GetScrollPosition() const { return m_scroll; }

    // --- World and scroll sizes.
    // Keeps the four values (height 0: equal to the width), makes the scroll sizes and updates the
    // visible rectangle. Each scroll size is at most kMaxScrollSize: the zoom-to-scale factor is
    // lowered when a side would pass it.
    void SetWorldSize(float width, float height, float scale, int mapMode);
    // SetWorldSize with each value raised to at least the current one.
    void EnsureWorldSize(float width, float height);
    // The scroll sizes again from the stored world (a height of 0 stays 0), after the figures
    // changed the world.
    void UpdateExtent();
    CVxSize GetWorldSize() const { return m_WorldSize; }
    float GetScale() const { return m_fScale; }
    int GetMapMode() const { return m_nMapMode; }
    // The scroll area in logical units of the map mode, and in client pixels.
    SIZE GetScrollSize() const { return m_scrollSize; }
    SIZE GetScrollSizePixels() const;
    // The client size in logical units (pixels for MM_TEXT).
    SIZE GetClientSizeLogical() const;
    // The view units one client pixel covers at zoom 1, per axis.
    CVxSize GetUnitsPerPixelAtZoomOne() const;
    // Logical scroll position from a figure (y at or below 0 for MM_LOMETRIC) as client pixels.
    POINT LogicalToScrollPixels(const POINT& logical) const;

    // --- Zoom.
    // Clamps to the bounds and re-applies the sizes; returns the visible rectangle before.
    CVxRect SetZoom(float zoom);
    float GetZoom() const { return m_fZoom; }
    float GetMinZoom() const { return m_fMinZoom; }
    float GetMaxZoom() const { return m_fMaxZoom; }
    // The zoom one step in (times 1.5) and out (divided by 1.5), stopping at exactly 1 when the
    // step passes it; the bounds are applied by SetZoom.
    float ZoomInValue() const;
    float ZoomOutValue() const;
    // The zoom at which the world fills the client area as the mode says (VXFIT_*), times the
    // factor; the current zoom when the world or the client area is empty along a side fitted.
    // SetZoom applies the bounds.
    float FitZoom(float factor, int mode) const { return FitZoom(factor, mode, m_client); }
    // The same for a room of that many client pixels (the client area without scroll bars).
    float FitZoom(float factor, int mode, const SIZE& room) const;
    // Zoom in while the zoomed scroll size stays within kMaxScrollSize and the zoom is below the
    // maximum; zoom out while above the minimum.
    bool CanZoomIn() const;
    bool CanZoomOut() const;

    // --- Visible rectangle and conversions.
    // Takes the visible rectangle again from the client size, scroll position and zoom.
    void UpdateVisibleRect();
    // m_First (left, top), m_Second (right, bottom), view units.
    CVxRect GetVisibleRect() const { return m_VisibleRect; }
    void SetViewOffset(const CVxPoint& offset) { m_ViewOffset = offset; }
    CVxPoint DeviceToView(const POINT& device) const;
    POINT ViewToDevice(const CVxPoint& view) const;

    // --- Grid.
    // The multiple of the grid spacing nearest to the value (the upper one on a tie); the value
    // itself for a spacing of 0 or less.
    float SnapValue(float value) const;
    // x snapped with snap on and capability VXVIEW_VERT_GRID, y with VXVIEW_HORZ_GRID.
    CVxPoint SnapPoint(const CVxPoint& point) const;

    // --- Figures, stacked from the bottom in the order they were added.
    // The figure gets the view; the world grows by it. False (nothing kept) on failure.
    bool AddFigure(std::unique_ptr<CVxFigure> figure, CVxFigureView* view);
    void DeleteFigures();
    // After the figures changed their view sizes (laid out again): the world is as wide as the
    // widest figure and as high as all of them, the figures are stacked again from the bottom and
    // the scroll sizes follow. Nothing changes without figures.
    void FitWorldToFigures();
    const std::vector<std::unique_ptr<CVxFigure>>& GetFigures() const { return m_figures; }
    CVxFigure* GetFirstFigure() const { return m_pFirstFigure; }
    CVxFigure* GetActiveFigure() const { return m_pActiveFigure; }
    void SetActiveFigure(CVxFigure* figure) { m_pActiveFigure = figure; }
    // The figure at the client point becomes active (with one figure it stays; above all figures
    // none); returns it.
    CVxFigure* ActivateFigureAt(const POINT& device);

    // --- Redraw lock.
    void Lock() { ++m_nRedrawLock; }
    // Lowers the lock (never below 0); true when it reached 0 now, so the view repaints.
    bool Unlock();
    bool IsLocked() const { return m_nRedrawLock > 0; }
    int GetLockCount() const { return m_nRedrawLock; }

    // --- Settings of the view's kind.
    // Zoom (through SetZoom), grid spacing, snap, grid visible, and the crosshair when the view
    // can show one.
    void ApplySettings(const CVxDrawViewData& data);
    void StoreSettings(CVxDrawViewData& data) const;

    // --- The drawing settings a view sets before it builds its figures.
    struct DrawSettings {
        CVxSize rulerSpacing;  // major and minor tick distance, figure world units
        int capabilities;      // VXVIEW_* flags
        float gridSpacing;
        bool snap;
        bool gridVisible;
    };
    void SetDrawSettings(const DrawSettings& settings);

    // --- Members the view and its dialogs set.
    int m_nCapabilities = 0;
    float m_fGridSpacing = 100.0f;
    bool m_bSnap = true;
    bool m_bGridVisible = false;
    bool m_bCrosshair = false;
    CVxSize m_RulerSpacing{100.0f, 50.0f};
    const char* m_pszRulerFormat = "%.0f";

private:
    // The scroll sizes from the world, the zoom and the scale; then the visible rectangle.
    void ApplySizes();
    // Stacks the figures from the bottom in their order; returns their total height.
    float Restack();
    // Logical units per pixel of the map mode, per axis.
    double LogicalPerPixelX() const;
    double LogicalPerPixelY() const;

    int m_dpiX = 96;
    int m_dpiY = 96;
    SIZE m_client;
    POINT m_scroll;
    int m_nMapMode = VXMM_LOMETRIC;
    int m_nRedrawLock = 0;
    float m_fScale = 1.0f;
    float m_fZoom = 1.0f;
    float m_fMinZoom = 0.25f;
    float m_fMaxZoom = 4.0f;
    CVxSize m_WorldSize{1000.0f, 0.0f};
    CVxPoint m_ViewOffset;
    CVxRect m_VisibleRect;
    SIZE m_scrollSize;
    std::vector<std::unique_ptr<CVxFigure>> m_figures;
    CVxFigure* m_pFirstFigure = nullptr;
    CVxFigure* m_pActiveFigure = nullptr;
};
