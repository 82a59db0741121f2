// The splitter of the right-hand part of the three-pane frame: the form pane above, the graphic
// pane below. Its active pane is the pane that holds the focus.
#pragma once

#include <QSplitter>

class CViewExSplitWnd : public QSplitter {
public:
    explicit CViewExSplitWnd(QWidget* parent = nullptr);

    // The pane (widget of the splitter) that holds the focus; null when none does.
    QWidget* GetActivePane() const;
};
