// The list of every document window (template 930 "Velg vindu"), opened from the Window menu's
// "&Flere vinduer..." when more windows are open than the menu numbers. It opens on the active
// window; OK or a double click answers the window chosen, "Avbryt" none.
#pragma once

#include <QStringList>

#include "framework/ui/qt/shell/VxTemplateDialog.h"

class QListWidget;

class CVxWindowListDialog : public CVxTemplateDialog {
public:
    static constexpr int kTemplateId = 930;
    static constexpr int kListId = 23190;

    // `titles` in the order the Window menu numbers the windows; `current` the active one's
    // index (-1 none).
    CVxWindowListDialog(const QStringList& titles, int current, QWidget* parent = nullptr);

    // The index of the window chosen with OK; -1 before OK or without a choice.
    int GetChosen() const { return m_chosen; }
    void accept() override;

private:
    QListWidget* List() const;

    int m_chosen = -1;
};
