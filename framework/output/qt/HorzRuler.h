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
    // over its lower half; nothing without a first figure. Where the major ticks stand too close
    // for their labels, only every 2nd, 5th, 10th ... tick is labelled, so labels never overlap.
    void DrawScale(CDC& dc) override;
    // Every how many major ticks a label stands: the least of 1, 2, 5, 10, 20, 50 ... whose
    // distance (ticks `tickDistance` pixels apart) gives a label `room` pixels.
    static double LabelEvery(double tickDistance, int room);

protected:
    int CursorMarkX() const override;
};
