// CHorzRuler: the ruler above a drawing view, along the world x of its first figure.
#pragma once

#include "framework/output/qt/VxRuler.h"

class CHorzRuler : public CVxRuler {
public:
    explicit CHorzRuler(QWidget* parent = nullptr);

    // The label font's height less its internal leading, the borders and 2 pixels.
    void MeasureBar() override;
    void ShowCursorMark(unsigned flags, int x, int y) override;
    // Major ticks over the bar's height with their labels at the view's ruler format, minor ticks
    // over its lower half; nothing without a first figure.
    void DrawScale(CDC& dc) override;

protected:
    int CursorMarkX() const override;
};
