// The base of the beam editor's property dialogs (span 229, support 230, single load 228),
// opened for the focus object of the beam figure or the load figure (the properties command or a
// double click). Each dialog binds its controls to the record through its own binding; the
// controls hold what the user enters until OK, so Cancel leaves the document as it was. OK checks
// everything first and then writes it as one undo action "Egenskaper..."; when a value is refused
// nothing stays written and the dialog stays open with the user's entries. Section and column
// names are picked from lists of the names that exist.
//
// With several objects selected the dialog edits the focus object only (the support's type, the
// load's intensities) and leaves its undo action open after OK; the figure's property command
// (BeamFigureProperties.h) then copies the values into the other selected objects inside that
// action and closes it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/qt/BjelkeDialog.h"
#include "framework/data/VxSpreadInfo.h"

class CStatBjelkVxRec;
class CVxRecord;
class QComboBox;

class CBeamPropDialog : public CBjelkeDialog {
public:
    ~CBeamPropDialog() override;

    // The edited record (after a change of the load type: the record now in its place).
    CVxRecord* GetRecord() const { return m_pRecord; }
    bool IsSeveral() const { return m_several; }
    CVxSpreadInfo& GetInfo() { return m_info; }
    // The undo action of OK; open after an OK in several-objects mode until the caller ends it.
    CPropertyEditAction& GetAction() { return m_action; }

    // Checks the entries, then writes them in one undo action; closes with IDOK when all were
    // taken, else rolls back and stays open. In single mode the action is closed here.
    void accept() override;
    // The binding follows a record that is replaced by one of another class.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // Shows the values and applies the enabling rules.
    bool OnInitDialog() override;

protected:
    CBeamPropDialog(int templateId, CVxRecord* record, bool several, QWidget* parent);

    // Opens and closes fields by the dialog's rules.
    virtual void UpdateEnabling() {}
    // Before anything is written: checks the controls the binding does not hold (false after
    // their message) and prepares the texts OK writes of its own accord.
    virtual bool PrepareOk() { return true; }
    // The bound controls in the order they commit.
    virtual std::vector<int> CommitOrder() const = 0;
    // After the bound controls committed: false when the record refused a value (after the
    // record's message); otherwise writes what the binding does not hold.
    virtual bool WriteAfterCommit() { return true; }

    // The coded combo's code of the chosen item; -1 without one.
    int GetChosenCode(int id);
    // Fills a coded combo of a binding column from consecutive codes and strings.
    void SetUpCodedCombo(int id, const std::vector<std::pair<int, unsigned>>& items);
    // Fills a name list and selects the current name (the empty entry when it is empty).
    void FillNames(int id, const std::vector<std::string>& names, const std::string& current);
    std::string GetChosenName(int id) const;
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    // A control OK commits even while it is disabled (a field OK writes as 0).
    void ForceCommit(int id) { m_forced.insert(id); }
    QComboBox* Combo(int id) const;
    // The run record of the list a record belongs to.
    static CStatBjelkVxRec* RunOf(CVxRecord* record);

    // A link chosen by name, as the grids relink by a typed name.
    static constexpr std::uint32_t kLinkByName = 0x83800;

    CVxRecord* m_pRecord;
    bool m_several;

private:
    // Every control of CommitOrder that commits is checked; false after the first refusal.
    bool ValidateControls();
    bool CommitControls();
    bool Commits(int id) const { return IsControlEnabled(id) || m_forced.count(id) != 0; }

    CPropertyEditAction m_action;
    CVxSpreadInfo m_info;
    std::set<int> m_forced;
};
