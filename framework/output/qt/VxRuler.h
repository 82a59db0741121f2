// CVxRuler: a ruler bar beside a drawing view showing the world coordinates of the view's first
// figure with labelled major ticks and unlabelled minor ones at the view's ruler spacings, and a
// dotted red cursor mark that follows the mouse. The mark is state painted with the bar, so
// showing it again at the same place changes nothing and a repaint keeps it. A double click asks
// the view for its options (26073).
#pragma once

#include <QWidget>

class CDC;
class CVxDrawView;

class CVxRuler : public QWidget {
public:
    // Pixels before the position 0 of the view's client area.
    static constexpr int kLeftOffset = 3;

    explicit CVxRuler(QWidget* parent = nullptr);

    CVxDrawView* GetDrawView() const { return m_pView; }
    void SetDrawView(CVxDrawView* view) { m_pView = view; }
    void SetNegateLabels(bool negate) { m_bNegate = negate; }
    int GetBarHeight() const { return m_nBarHeight; }
    int GetCursorMark() const { return m_nCursorMark; }

    // Sets the bar's height from the label font.
    virtual void MeasureBar() = 0;
    // The mark moves to the mouse's position (client pixels of the view).
    virtual void ShowCursorMark(unsigned flags, int x, int y) = 0;
    // The view scrolled or zoomed: the scale is painted again.
    virtual void Redraw(int amount);
    // The view scrolled vertically; nothing in these rulers.
    virtual void ScrollVert(int amount) { (void)amount; }
    // Ticks and labels on the device context, over the bar's width.
    virtual void DrawScale(CDC& dc) = 0;
    // Takes the mark away.
    void EraseCursorMark();
    // Forgets the mark without repainting (the frame was minimised).
    void ForgetCursorMark() { m_nCursorMark = -1; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The mark's x inside the bar; -1 for none.
    virtual int CursorMarkX() const = 0;
    // The width of the vertical ruler of the view's frame; 0 without one (or for that ruler).
    int VertRulerWidth() const;

    CVxDrawView* m_pView = nullptr;
    int m_nCursorMark = -1;
    int m_nBarHeight = 20;
    bool m_bNegate = false;
};
