// The main geometry form (201, "Hovedgeometri"): the supports (grid 2000 over the nodes) above
// the spans (grid 2001 over the members). The support grid offers the support types but the
// spring, and the column or wall below and above by name; the span grid the section by name and
// the section types of the run record. The names follow the column and section lists at once (a
// geometry added, removed or renamed), and a record another pane announces is selected in its
// grid.
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BeamGridSetup.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "statics/BeamFormInfos.h"
#include "statics/KnuteOpplVKBInfo.h"
#include "statics/StavKBInfo.h"

class CSpreadControl;

class CKnuteOpplKBAlfaView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 201;
    static constexpr int kNodeGrid = 2000;
    static constexpr int kMemberGrid = 2001;

    explicit CKnuteOpplKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CKnuteOpplKBAlfaView() override;

    // The owned span binding, made at the initial update.
    virtual void CreateMemberInfo();
    // The span grid's columns, lists, font and header row.
    virtual void SetupMemberGrid(CSpreadControl& grid);
    // The support grid's columns (5 and 6 only when the run record keeps support details).
    virtual void SetupNodeGrid(CSpreadControl& grid);

    void OnInitialUpdate() override;
    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_nodeInfo; }

    // The column lists of the support grid (3 and 4) or the section list of the span grid (3)
    // made again from their lists, and the rows fetched again.
    void RefreshNodeColumnLists();
    void RefreshMemberColumnLists();
    void SetNodeGridProperty129(int value);
    void SetMemberGridProperty129(int value);
    // A change of the column list (1235) or the section list (112): their grids follow; 1.
    int OnBoundListChanged(int grid, int listType) override;

    CSpreadControl* GetNodeGrid() const;
    CSpreadControl* GetMemberGrid() const;

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // A program's own span binding (made in its CreateMemberInfo).
    void SetMemberInfo(std::unique_ptr<CStavKBInfo> info) { m_memberInfo = std::move(info); }

private:
    // Whether a redraw hint's object is a section geometry of the beam: found by address among
    // the run's geometries, since a grid's paste sends the grid itself, which is no record.
    bool IsSectionGeometry(const CObject* object) const;

    mutable CKnuteOpplVKBInfo m_nodeInfo;
    std::unique_ptr<CStavKBInfo> m_memberInfo;
    CListWatch<CSoyleGeomListInfo> m_columnList;
    CListWatch<CGenGeomListInfo> m_sectionList;
};
