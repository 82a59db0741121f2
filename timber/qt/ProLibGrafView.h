// The graphic panes that draw one profile: CProLibGrafView draws the profile it is given (its
// sketch figure and labelled outline) and follows its changes; CProLibBibGrafView is handed the
// selected data group (in a table document the profile itself; in a project a section geometry,
// whose linked profile, column 9, it draws).
#pragma once

#include "framework/ui/VxGraphicPaneView.h"
#include "framework/ui/draw/VxOutputView.h"

class CPxtDocument;
class CProLibProfil;
class CObject;

class CProLibGrafView : public CVxOutputView {
public:
    explicit CProLibGrafView(CPxtDocument* document, QWidget* parent = nullptr);

    // Keeps the object when it is a profile (1), else shows none (0).
    int SetProfil(CObject* object);
    CProLibProfil* GetProfil() const { return m_profil; }
    // How many times the view was painted.
    int GetPaintCount() const { return m_paints; }

    // Changes of the bound data: a geometry's new profile (column 9) is taken, then the view
    // repaints.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    CPxtDocument* m_document;

private:
    CProLibProfil* m_profil = nullptr;
    int m_paints = 0;
};

class CProLibBibGrafView : public CProLibGrafView {
public:
    using CProLibGrafView::CProLibGrafView;
    // Binds every column of the group's source to the view (any change repaints it) and shows
    // the source's profile.
    int ShowDataGroup(CVxChangeView* group) override;
};

// The graphic pane around a profile view: the three-pane frame hands the selected data group to
// the graphic pane views it knows (CVxGraphicPaneView), which an output view cannot be (the two
// declare ShowDataGroup with different results), so the pane passes the group on to its view.
class CProLibGrafPane : public QWidget, public CVxGraphicPaneView {
public:
    explicit CProLibGrafPane(CProLibGrafView* view, QWidget* parent = nullptr);
    CProLibGrafView* GetView() const { return m_view; }
    void SetPaneFlags(std::uint32_t flags) override { m_paneFlags = flags; }
    void ShowDataGroup(CVxChangeView* group) override { m_view->ShowDataGroup(group); }

private:
    CProLibGrafView* m_view;
    std::uint32_t m_paneFlags = 0;
};

// Registers the two views under their class names.
void RegisterProLibGrafViews();
