// The beam's list forms: the records of one run-record list in a read-only grid (23235) whose
// opened row shows the record's own form, with the navigation bar.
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

#include "beam/ui/BeamFormBindings.h"
#include "framework/ui/ObjectListView.h"
#include "statics/BeamFormInfos.h"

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

private:
    CVxSpreadInfo& m_list;
    unsigned m_nameHelpId;
};

class CGenGeomListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 234;
    explicit CGenGeomListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CGenGeomListView() override;

    std::unique_ptr<CSpreadControl> MakeListControl(CSpreadSheet* sheet) override;
    // A new geometry from the section list (its kind as the program type asks), its form shown.
    void InsertRecord() override;

protected:
    void SetupMoreColumns(CSpreadControl& grid) override;
    double GetNameWidth() const override { return 0; }

private:
    CGenGeomListInfo m_info;
};

class CSoylGeomListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 232;
    explicit CSoylGeomListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CSoylGeomListView() override;

private:
    CSoyleGeomListInfo m_info;
};

class CLasterKBListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 233;
    static constexpr int kSelfWeightButton = 1145;
    explicit CLasterKBListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CLasterKBListView() override;

    void FillControls() override;
    // Removes the self-weight case when there is one, else inserts the computed one; the
    // caption follows and the document's other views hear of the button.
    void ToggleSelfWeight();
    // "Slett egenvekt" with a self-weight case, "Beregne egenvekt" without.
    void UpdateSelfWeightCaption();
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    CLasterKBListInfo m_info;
};

class CKombinasjonerKBListView : public CBeamListView {
public:
    static constexpr int kTemplateId = 178;
    static constexpr int kGenerateButton = 1970;
    explicit CKombinasjonerKBListView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CKombinasjonerKBListView() override;

    void OnInitialUpdate() override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void InsertRecord() override;
    void CutRecord() override;
    // The combination-generation dialog for the view's document, modally.
    void GenerateCombinations();

private:
    bool UnderResultGroup() const;
    CKombinasjonerKBListInfo m_info;
};

class CKombResultKBListView : public CKombinasjonerKBListView {
public:
    using CKombinasjonerKBListView::CKombinasjonerKBListView;

protected:
    int GetRowGroupIndex() const override { return 3; }
};
