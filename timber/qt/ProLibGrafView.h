// The graphic panes that draw one profile: CProLibGrafView draws the profile it is given (its
// sketch figure and labelled outline) and follows its changes; CProLibBibGrafView is handed the
// selected data group (in a table document the profile itself; in a project a section geometry,
// whose linked profile, column 9, it draws).
#pragma once

#include "framework/output/qt/VxOutputView.h"
#include "framework/ui/qt/shell/VxGraphicPaneView.h"

class CPxtDocument;
class CProLibProfil;
class CObject;

class CProLibGrafView : public CVxOutputView {
public:
    explicit CProLibGrafView(CPxtDocument* document, QWidget* parent = nullptr);

    // Keeps the object when it is a profile (1), else shows none (0).
    int SetProfil(CObject* object);
    CProLibProfil* GetProfil() const { return m_profil; }
    // How many times the view was painted, and the quarter turns of the last painted profile.
    int GetPaintCount() const { return m_paints; }
    int GetPaintedQuarterTurns() const { return m_paintedTurns; }

    // Changes of the bound data: a geometry's new profile (column 9) is taken, then the view
    // repaints.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Quarter turns (0-3, counter-clockwise) the profile is drawn turned by; none here.
    virtual int GetQuarterTurns() const { return 0; }
    CPxtDocument* m_document;

private:
    CProLibProfil* m_profil = nullptr;
    int m_paints = 0;
    int m_paintedTurns = 0;
};

class CProLibBibGrafView : public CProLibGrafView {
public:
    using CProLibGrafView::CProLibGrafView;
    // Binds every column of the group's source to the view (any change repaints it) and shows
    // the source's profile.
    int ShowDataGroup(CVxChangeView* group) override;
};

// Registers the two views under their class names.
void RegisterProLibGrafViews();
