// The docking help pane of the main window: three rows in a splitter explaining the form in use
// (the sketch with the focused field highlighted, the text of that field, the text of the form),
// filled from the sketch descriptor the form hands over when it opens and whenever one of its
// controls gets the focus. The row heights are kept in the user settings.
#pragma once

#include <QDockWidget>
#include <array>

#include "framework/output/TegneInfo.h"

class CHelpAllView;
class QSplitter;

class CHelpDockingWnd : public QDockWidget, public CTegneInfoPane {
public:
    explicit CHelpDockingWnd(QWidget* parent = nullptr);
    // Saves the row heights.
    ~CHelpDockingWnd() override;

    // Shows the descriptor (form id with it); null forgets the current one without repainting.
    virtual void ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                          int subId);
    CTegneInfo* GetDescriptor() const { return m_pDescriptor; }
    int GetFormId() const { return m_formId; }
    // Once: the stored row heights (minimum 10 each); the pane is redrawn in any case.
    void RestoreSplitSizes();
    // Repaints the three rows from the current descriptor; blank without one.
    void RedrawRows();
    // A descriptor going away: forgotten when it is the current one.
    void ForgetDescriptor(const CTegneInfo* descriptor) override;

    QSplitter* GetSplitter() const { return m_splitter; }
    // Row 0 the sketch, 1 the field text, 2 the form text.
    CHelpAllView* GetRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

private:
    void Redraw(int rows);

    QSplitter* m_splitter;
    std::array<CHelpAllView*, 3> m_rows{};
    CTegneInfo* m_pDescriptor = nullptr;
    int m_formId = 0;
    bool m_bSplitPending = true;
};

// Shows the descriptor in the main window's help pane; nothing for a null descriptor or without
// a pane. The help operation of dialogs and form views.
void ShowHelpInPane(CTegneInfo* descriptor, int formId, int formTextId, int fieldId, int subId);
