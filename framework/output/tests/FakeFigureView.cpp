#include "framework/output/tests/FakeFigureView.h"

#include <algorithm>

int CRecordingTarget::Count(unsigned message) const {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [&](const Message& m) { return m.message == message; }));
}

CFakeFigureView::CFakeFigureView(int width, int height, float units, CVxPoint origin)
    : client{width, height},
      unitsPerPixel(units),
      visibleOrigin(origin),
      overlay(CRecordDC::DefaultCaps(), RECT{0, 0, width, height}) {}

CVxRect CFakeFigureView::GetVisibleRect() const {
    return CVxRect(visibleOrigin.x, visibleOrigin.y,
                   visibleOrigin.x + static_cast<float>(client.cx) * unitsPerPixel,
                   visibleOrigin.y - static_cast<float>(client.cy) * unitsPerPixel);
}

CVxPoint CFakeFigureView::DeviceToView(const POINT& device) const {
    return CVxPoint(visibleOrigin.x + static_cast<float>(device.x) * unitsPerPixel,
                    visibleOrigin.y - static_cast<float>(device.y) * unitsPerPixel);
}

POINT CFakeFigureView::ViewToDevice(const CVxPoint& view) const {
    return POINT{NearestIntHalfUp((double(view.x) - visibleOrigin.x) / unitsPerPixel),
                 NearestIntHalfUp((double(visibleOrigin.y) - view.y) / unitsPerPixel)};
}

float CFakeFigureView::SnapValue(float value) const {
    if (gridSpacing <= 0.0f) return value;
    return std::round(value / gridSpacing) * gridSpacing;
}

void CFakeFigureView::InvalidateRect(const RECT* rect, bool erase) {
    invalidations.push_back(
        {rect != nullptr ? *rect : RECT{0, 0, client.cx, client.cy}, rect == nullptr, erase});
}

bool CFakeFigureView::SendToOtherPanes(unsigned message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& answer) {
    if (!inPaneFrame) return false;
    paneMessages.push_back({message, wParam, lParam});
    answer = 1;
    return true;
}
