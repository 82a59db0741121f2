// The beam document window's commands without the window: the menu commands of the beam frame,
// which open input forms and result tables by selecting the data group of the record or list in
// the model tree, and the commands of the beam's model tree, which make new sections, columns,
// load cases and combinations (selected at once with their label open for typing) and delete a
// data group's record. The tree's half also keeps the result branch in step with the document's
// status flags word (the document-flags notice).
//
// The window classes own one of these each and route their commands to it.
#pragma once

#include <functional>

#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "statics/TverrGeomKBList.h"

class CBjelkeDocument;
class CPxtDocument;
class CStatBjelkVxRec;
class CVxChangeView;
class CVxDataSource;
class CVxRecordList;
class CVxTree;

// What the frame commands ask of the three-pane frame they run in.
class CBjelkeFrameHost {
public:
    virtual ~CBjelkeFrameHost() = default;
    // The document of the frame's tree; null before there is one.
    virtual CPxtDocument* GetTreeDocument() const = 0;
    // Selects the tree item of the source's data group `index`; false when there is none.
    virtual bool SelectDataGroup(CVxDataSource* source, int index) = 0;
    // Disabled without a source, enabled when it has the group, checked when the selected item
    // shows it.
    virtual void UpdateDataGroupCommand(CVxCmdUI& ui, CVxDataSource* source, int index) const = 0;
};

class CStatBjelkFrameCommands : public CVxCmdTarget {
public:
    explicit CStatBjelkFrameCommands(CBjelkeFrameHost& host) : m_host(host) {}

    // The beam run record of the frame's document; null without a document or for a document
    // of another kind (every command then does nothing and is disabled).
    CStatBjelkVxRec* GetRunRecord() const;

    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // The section-division dialog on the tree document (the windows set it).
    std::function<void(CPxtDocument&)> sectionDivision;

private:
    // The source and group index a selecting command stands for; false for another command.
    bool Target(unsigned id, CVxDataSource*& source, int& index) const;

    CBjelkeFrameHost& m_host;
};

class CStatBjelkeTreeCommands : public CVxCmdTarget {
public:
    // The tree shows the document's model; neither is owned.
    CStatBjelkeTreeCommands(CPxtDocument* document, CVxTree& tree)
        : m_document(document), m_tree(tree) {}

    CStatBjelkVxRec* GetRunRecord() const;
    bool OnCommand(unsigned id) override;
    // 32793-32796 stay enabled; 32797 is enabled when the selected item's data source may be cut.
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // The document-flags notice: a nonzero word rebuilds the result branch in place, zero
    // removes it. Answers the word now remembered.
    int OnDocumentFlags(int flags);
    int GetResultFlags() const { return m_resultFlags; }

    // Chooses the kind of a new section where the program type asks (the section-kind dialog).
    CTverrGeomKBList::KindChooser chooseSectionKind;

private:
    // Selects the item of the group and opens its label for editing; false when no item shows it.
    bool SelectAndEdit(CVxChangeView* group);
    // A new record at the list's tail in one "Sett inn" action, selected with its label open.
    bool AppendRecord(CVxRecordList* list);
    // The data source of the selected item's group, or null.
    CVxDataSource* SelectedSource() const;
    bool DeleteSelectedGroup();

    CPxtDocument* m_document;
    CVxTree& m_tree;
    int m_resultFlags = 0;
};
