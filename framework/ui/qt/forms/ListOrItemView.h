// A form with a navigation toolbar (previous, overview, new, edit, delete, next and, optionally,
// use) over a record list: the toolbar takes the place of the template's placeholder control
// 23234; its buttons carry the commands 26040-26046 to the view. The list and item variants move
// between records by selecting data groups in the model tree of the frame around them.
#pragma once

#include <functional>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"

class QToolBar;
class CVxDataSource;

// The navigation commands.
class CListOrItemView : public CPxtAlfaFormView {
public:
    explicit CListOrItemView(int templateId, QWidget* parent = nullptr);

    // How many of the commands 26040-26046 the toolbar shows.
    virtual int GetNavigateButtonCount() const { return 6; }
    virtual void ShowOverview() {}
    virtual void GoToPrevious() {}
    virtual void InsertRecord() {}
    virtual void EditRecord() {}
    virtual void CutRecord() {}
    virtual void GoToNext() {}

    QToolBar* GetNavigateBar() const { return m_bar; }
    // Enables the toolbar's buttons as OnUpdateNavigateCommand answers.
    void UpdateNavigateButtons();

    // Then places the navigation toolbar over the placeholder.
    void OnInitialUpdate() override;
    bool OnCommand(unsigned id) override;
    // Whatever the controls or the document tell the view may change where it stands in its
    // list: the buttons are enabled anew after each message.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Runs `change` inside an undo action of the document with the label.
    void InUndoAction(unsigned label, const std::function<void()>& change);
    // Asks the frame to select the source's data group of the view's index; false when it cannot.
    bool SelectDataGroupOf(CVxDataSource* source);
    // Whether the binding has a main source and at least one mapped column.
    bool IsUsable() const;

private:
    void CreateNavigateBar();

    QToolBar* m_bar = nullptr;
};
