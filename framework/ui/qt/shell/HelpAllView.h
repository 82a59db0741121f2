// The rows of the help pane: form views of template 919, whose only control (static 919) the
// pane's current descriptor fills when the row is drawn: the sketch, the focused field's text or
// the form's text. The rows show on the help pane's colour.
#pragma once

#include "framework/ui/qt/forms/VxFormView.h"

class CHelpDockingWnd;
class QLabel;

class CHelpAllView : public CVxFormView {
public:
    CHelpAllView(CHelpDockingWnd* pane, QWidget* parent = nullptr);

    QLabel* GetStatic() const { return m_static; }
    // Fills the static control from the pane's current descriptor and repaints it now.
    void Redraw();

protected:
    // Asks the descriptor to fill the static control.
    virtual void Fill(CTegneInfo& descriptor) = 0;
    CHelpDockingWnd* GetPane() const { return m_pane; }

private:
    CHelpDockingWnd* m_pane;
    QLabel* m_static;
};

// Row 0: the sketch, drawn into the static control on the help-pane colour whenever it paints.
class CHelpGraphicView : public CHelpAllView {
public:
    explicit CHelpGraphicView(CHelpDockingWnd* pane, QWidget* parent = nullptr);

protected:
    void Fill(CTegneInfo& descriptor) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Row 1: the text of the focused field.
class CHelpAlfaCView : public CHelpAllView {
public:
    using CHelpAllView::CHelpAllView;

protected:
    void Fill(CTegneInfo& descriptor) override;
};

// Row 2: the text of the form.
class CHelpAlfaVView : public CHelpAllView {
public:
    using CHelpAllView::CHelpAllView;

protected:
    void Fill(CTegneInfo& descriptor) override;
};
