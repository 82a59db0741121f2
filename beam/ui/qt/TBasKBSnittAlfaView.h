// The base of the section-force table of one span: a member binding (binding column 0 the span
// length, member column 2) over the span shown, the combination shown (null: the extremes) and
// whether the overview command is offered. Previous and next move along the spans; under a
// combination they move to the neighbouring span's forces of the same combination, and are
// disabled where that span has no forces of the combination (a move there would find nothing).
#pragma once

#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/qt/forms/ObjectItemView.h"

class CPxtDocument;

class CTBasKBSnittAlfaView : public CObjectItemView {
public:
    CTBasKBSnittAlfaView(int templateId, CPxtDocument* document, QWidget* parent = nullptr);

    // The member at the index of the run's member list, then BindMemberRecord.
    void BindMember(CVxRecord* run, int index);
    // The first time the binding gets the run as root source and its column map; the member
    // becomes its main record.
    void BindMemberRecord(CVxRecord* run, CVxRecord* member);

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_member; }
    CVxRecord* GetCombination() const { return m_pCombination; }
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    // Results are read, never inserted, edited or deleted here.
    void InsertRecord() override {}
    void EditRecord() override {}
    void CutRecord() override {}

protected:
    CVxRecord* GetMember() const;
    // The shown member's index in the member list; -1 when none is shown.
    int GetMemberIndex() const;
    int GetMemberCount() const;
    // The member at the index, or under a combination its span-force record of the combination;
    // null when there is none.
    CVxRecord* NeighbourTarget(int index) const;

    mutable CVxSpreadInfo m_member;
    bool m_bOverviewDisabled = false;
    CVxRecord* m_pCombination = nullptr;
};
