// The base of the beam's list forms: the records of one run-record list in a read-only grid
// (23235) whose opened row shows the record's own form, with the navigation bar. The forms:
//
//   CGenGeomListView          (234) the cross-section geometries: name and section type
//   CSoylGeomListView         (232) the column and wall geometries
//   CLasterKBListView         (233) the load cases; its button adds or removes the computed
//                                   self-weight case ("Beregne egenvekt" / "Slett egenvekt")
//   CKombinasjonerKBListView  (178) the combinations; its button runs the generation dialog;
//                                   no New and no Delete under the groups 1 and 2
//   CKombResultKBListView     (178) the combinations, whose rows open their results (group 3)
#pragma once

#include <memory>

#include "framework/ui/qt/forms/ObjectListView.h"

class QPushButton;

class CBeamListView : public CObjectListView {
public:
    // The view over the list binding (owned by the subclass); the name column (grid column 1)
    // carries the name's help id and header.
    CBeamListView(int templateId, int helpId, int formTextId, CVxSpreadInfo& info,
                  unsigned nameHelpId, QWidget* parent);

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_list; }
    std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet) override;
    CSpreadControl* GetListGrid() const;

protected:
    // Columns after the name (nothing in the base).
    virtual void SetupMoreColumns(CSpreadControl& grid) { (void)grid; }
    // The data-group index the grid's opened rows select.
    virtual int GetRowGroupIndex() const { return 0; }
    // The name column's width; 0 leaves the grid's.
    virtual double GetNameWidth() const { return 30; }
    // The push button of the id on the form; null without one.
    QPushButton* FormButton(int id) const;

    // The read-only grid of the records.
    static constexpr int kListGrid = 23235;

private:
    CVxSpreadInfo& m_list;
    unsigned m_nameHelpId;
};
