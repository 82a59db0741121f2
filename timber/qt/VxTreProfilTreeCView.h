// The model tree of a table document: the root named by the table status, one item per group,
// per table and per profile, with the table's own 16-pixel images; the context menu 370
// ("Tremenu"); label editing only where the group allows it and the table is editable.
#pragma once

#include "framework/ui/PxtListNode.h"
#include "framework/ui/qt/tree/TreeViewEx.h"

class CVxTreProfilDoc;

// The item of a group: lists the group's tables (label: the table name).
class CProfilGruppeNode : public CPxtListNode {
public:
    bool FillChildren(bool create) override;
};

// The item of a table: lists the table's profiles (label: the profile name).
class CProfilTabellNode : public CPxtListNode {
public:
    bool FillChildren(bool create) override;
};

class CVxTreProfilTreeCView : public CTreeViewEx {
public:
    CVxTreProfilTreeCView(CPxtDocument* document, CVxTreeFrame* frame, QWidget* parent = nullptr);

    // The images, the tree built by the document, every image brought up to date, the root
    // expanded.
    void OnInitialUpdate();
    // Menu 370: cut, copy, paste, new profile list (26215), new profile (26042), delete (26044).
    bool LoadContextMenu(QMenu& menu) override;
    // Whether the item's label may be edited: its group allows it and the table is editable.
    bool CanEditLabel(const CTreeItemRef& item) const;
    // The image strip of the table tree: pictures 0 to 41 drawn by the program.
    static std::vector<QPixmap> TableImages();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

// Installs the group and table nodes of the table trees (once per program).
void InstallTableTreeNodes();
