// The profile-choice panel of the projects' section forms: the choice tree (control 2052) with
// one branch per open cross-section table under "Tilgjenglige tverrsnittsdimensjoner", a small
// toolbar in the place of the form's placeholder 23234, and the commands that put a profile on the
// form's section geometry or change the tables:
//   26046 "Velg dette tverrsnitt" (and a double click): the selected profile on the geometry;
//   26043 the section-data dialog of the geometry's profile;
//   26216 a new user-defined profile, set on the geometry (see SetUserProfilRule);
//   26222-26224 a new profile in the selected table, an edit of the selected profile (each then
//   set), the removal of the selected profile; only while that table may be modified and the
//   application shows the table windows (where the profile is edited); see SetTableProfilRule.
// Setting a profile is one undo action "Skrive data" inside the bulk-change messages 0x802C and
// 0x802B, both sent on every way out. The form passes its messages and commands on.
#pragma once

#include <functional>
#include <string>

#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxCommandIds.h"
#include "platform/message.h"

class CProLibGeomVxRec;
class CProLibProfil;
class CProLibProfilKjoringRec;
class CPxtDocument;
class CTreGeomValgTreeCtrl;
class CVxMessageTarget;
class QToolBar;
class QTreeWidgetItem;
class QWidget;
struct CVxCmdUI;

// A record other than a section geometry that takes a profile from the panel (a column that
// takes its stiffness from a timber profile): its profile now, how a profile is set on it (inside
// the panel's undo action; false when nothing was set) and whether it takes one at all.
struct TreGeomValgTarget {
    std::function<CProLibProfil*()> current;
    std::function<bool(CProLibProfil*)> set;
    std::function<bool()> takesProfil;
};

class CTreGeomValgPanel {
public:
    // The geometry the panel sets profiles on (asked anew each time: a new section type replaces
    // the record); the document and the view that sends the bulk-change messages.
    CTreGeomValgPanel(CTreGeomValgTreeCtrl* tree, CPxtDocument* document, CVxMessageTarget* view,
                      std::function<CProLibGeomVxRec*()> geometry);
    // The panel of a record that is no section geometry.
    CTreGeomValgPanel(CTreGeomValgTreeCtrl* tree, CPxtDocument* document, CVxMessageTarget* view,
                      TreGeomValgTarget target);
    ~CTreGeomValgPanel();
    CTreGeomValgPanel(const CTreGeomValgPanel&) = delete;
    CTreGeomValgPanel& operator=(const CTreGeomValgPanel&) = delete;

    // How command 26216 is offered and what follows it. By default it is offered only while the
    // table windows are shown, and the new profile is then set on the geometry. A program whose
    // table layer decides alone (it offers the command always) sets the new profile at once only
    // while the table windows are hidden; while they are shown the user edits it in its table
    // window and chooses it from there.
    enum class UserProfilRule { whileTablesShown, asTableLayer };
    void SetUserProfilRule(UserProfilRule rule) { m_userProfilRule = rule; }
    // How 26222 and 26223 are offered and what follows them. By default (whileTablesShown) they
    // are offered only while the table windows are shown, and the new or edited profile is then
    // set on the geometry. With asTableLayer they are offered whenever the table may be modified:
    // while the table windows are hidden the profile is made or edited in its input dialog and,
    // after OK, set on the geometry at once; while they are shown the user edits it in its table
    // window and chooses it from there. 26224 removes a profile from a table the user sees, and
    // is offered only while the table windows are shown in either case.
    void SetTableProfilRule(UserProfilRule rule) { m_tableProfilRule = rule; }

    // The toolbar over the form's placeholder 23234 (its height plus 6), the images, the root and
    // a branch for every open table.
    void Create(QWidget* form);
    QToolBar* GetToolBar() const { return m_bar; }
    CTreGeomValgTreeCtrl* GetTree() const { return m_tree; }
    QTreeWidgetItem* GetRoot() const { return m_root; }
    // The branch of an open table (null when it has none).
    QTreeWidgetItem* FindBranch(const CPxtDocument* table) const;

    // The remembered choice: the profile and its table (a profile item), or the table only.
    CProLibProfil* GetChosenProfil() const { return m_profil; }
    CProLibProfilKjoringRec* GetChosenTable() const { return m_table; }

    // Sets the profile on the geometry (see above); false when nothing was set.
    bool SetProfil(CProLibProfil* profil);
    // Selects the item of the geometry's profile; false when no branch holds it.
    bool SelectGeometryProfil();

    // 0x8065 removes the branch of the closing table and forgets the choice, 0x8066 builds the
    // table's branch again and expands the root, 0x802D (outside a calculation) shows the images
    // again, 0x8022 and 0x8023 mark the calculation, and its end shows the images again (sizing
    // may have changed the profile); answers whether the message was one of these.
    bool OnMessage(unsigned message, WPARAM wParam, LPARAM lParam);
    bool OnCommand(unsigned id);
    bool OnUpdateCommand(CVxCmdUI& ui);
    // Enables the toolbar's buttons as OnUpdateCommand answers, a button the form added to the
    // bar as the form's OnUpdateCommand answers.
    void UpdateButtons();

private:
    void BuildBranch(CProLibProfilKjoringRec* table, int index);
    void RemoveBranch(const CPxtDocument* table);
    void OnCurrentItemChanged(QTreeWidgetItem* item);
    void ShowImages();
    CPxtDocument* TableDocument() const;
    // The chosen table may be changed by the panel's commands; `whileHidden`: also while the
    // table windows are hidden.
    bool TableMayBeModified(bool whileHidden = false) const;
    // 26222 and 26223 are offered while the table windows are hidden.
    bool TableCommandsWhileHidden() const {
        return m_tableProfilRule == UserProfilRule::asTableLayer;
    }
    // A profile the table commands made or edited goes on the geometry now.
    bool SetsTableProfilAtOnce() const;
    // The profile of the geometry or target now; null without one.
    CProLibProfil* CurrentProfil() const;
    // Its profile in the open tables (the one of the table it was chosen from); null without.
    CProLibProfil* CurrentTableProfil() const;
    bool TakesProfil() const;

    CTreGeomValgTreeCtrl* m_tree;
    CPxtDocument* m_document;
    CVxMessageTarget* m_view;
    std::function<CProLibGeomVxRec*()> m_geometry;
    TreGeomValgTarget m_target;
    QToolBar* m_bar = nullptr;
    QTreeWidgetItem* m_root = nullptr;
    CProLibProfil* m_profil = nullptr;
    CProLibProfilKjoringRec* m_table = nullptr;
    bool m_calculating = false;
    UserProfilRule m_userProfilRule = UserProfilRule::whileTablesShown;
    UserProfilRule m_tableProfilRule = UserProfilRule::whileTablesShown;
};
