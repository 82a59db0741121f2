// A drawing view for the figure tests: a client area of known size, a zoom and a scroll position
// set by the test, a snapping grid, and a record of everything the figures asked of it.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "framework/output/VxFigureView.h"
#include "platform/dc.h"

// A window that records the messages it is sent.
class CRecordingTarget : public CVxMessageTarget {
public:
    struct Message {
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
    };
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back({message, wParam, lParam});
        return answer;
    }
    // How many messages of that number arrived.
    int Count(unsigned message) const;
    std::vector<Message> messages;
    LRESULT answer = 1;
};

class CFakeFigureView : public CVxFigureView, public CRecordingTarget {
public:
    // A client area of width x height pixels showing view units from `visibleOrigin` (top-left)
    // with `unitsPerPixel` view units per pixel on both axes.
    CFakeFigureView(int width, int height, float unitsPerPixel, CVxPoint visibleOrigin);

    SIZE GetClientSize() const override { return client; }
    CVxRect GetVisibleRect() const override;
    void UpdateVisibleRect() override { ++visibleUpdates; }
    CVxPoint DeviceToView(const POINT& device) const override;
    POINT ViewToDevice(const CVxPoint& view) const override;

    float GetGridSpacing() const override { return gridSpacing; }
    bool IsGridVisible() const override { return gridVisible; }
    int GetCapabilities() const override { return capabilities; }
    // The nearest multiple of the grid spacing (the value itself without a grid).
    float SnapValue(float value) const override;
    COLORREF GetGridColour() const override { return gridColour; }

    void BeginUpdate() override { ++lock; }
    void EndUpdate() override {
        --lock;
        ++endUpdates;
    }
    bool HasWindow() const override { return true; }
    void InvalidateRect(const RECT* rect, bool erase) override;
    bool IsActive() const override { return active; }
    POINT GetLastMousePoint() const override { return lastMouse; }
    void SetCursor(VxCursor c) override { cursor = c; }
    void EndDrag(const POINT& device) override { endDrags.push_back(device); }
    CDC* GetOverlayDC() override { return &overlay; }

    void EnsureWorldSize(const CVxSize& viewSize) override { ensuredSizes.push_back(viewSize); }
    SIZE GetTotalLogicalSize() const override { return totalLogical; }
    SIZE GetClientLogicalSize() const override { return clientLogical; }
    void ScrollTo(const POINT& logical) override { scrolls.push_back(logical); }

    CPxtDocument* GetDocument() const override { return document; }
    CVxMessageTarget* GetMessageTarget() override { return this; }
    bool SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& answer) override;

    struct Invalidation {
        RECT rect;  // the client area for a whole invalidation
        bool whole;
        bool erase;
    };

    SIZE client;
    float unitsPerPixel;
    CVxPoint visibleOrigin;
    float gridSpacing = 0.0f;
    bool gridVisible = false;
    int capabilities = VXVIEW_HORZ_GRID | VXVIEW_VERT_GRID;
    COLORREF gridColour = RGB(0, 0, 0);
    bool active = true;
    POINT lastMouse;
    VxCursor cursor = VXCUR_ARROW;
    SIZE totalLogical{10000, 10000};
    SIZE clientLogical{1000, 1000};
    CPxtDocument* document = nullptr;
    bool inPaneFrame = true;

    int lock = 0;
    int endUpdates = 0;
    int visibleUpdates = 0;
    std::vector<Invalidation> invalidations;
    std::vector<POINT> endDrags;
    std::vector<CVxSize> ensuredSizes;
    std::vector<POINT> scrolls;
    std::vector<Message> paneMessages;
    COverlayDC overlay;
};
