// The timber beam's input forms for section geometries, spans and column geometries, each
// registered under the class name its data group names:
//
//   CTreGeometriKBView       (502) one timber section geometry: name, rotation, standard mark and
//                            the profile-choice panel
//   CTverrGeomKBGrafView     the drawing pane of a geometry: its profile turned by the rotation
//   CKnuteOpplTreBjeAlfaView the main geometry with the span column "Vippelengde"
//   CSoylOpplTrbjView        (507) one column geometry; a profile column (type 8) takes its
//                            profile from the panel
#pragma once

#include <memory>

#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/GenGeomView.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "programs/beamcalc/engine/SoylOpplTrbjInfo.h"
#include "programs/beamcalc/engine/TreGeomKBInfo.h"
#include "timber/qt/ProLibGrafView.h"

class CTreGeomKBRec;
class CSoylOpplTrbjElem;
class CTreGeomValgPanel;
class CTreGeomValgTreeCtrl;

class CTreGeometriKBView : public CBasGeomView {
public:
    static constexpr int kTemplateId = 502;
    static constexpr int kChoiceTree = 2152;
    static constexpr int kNameField = 21732;
    static constexpr int kStandardCheck = 1772;
    static constexpr int kRotationCombo = 3187;
    explicit CTreGeometriKBView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreGeometriKBView() override;

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    int SetDataGroup(CVxChangeView* group) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // The geometry the form shows (null when none).
    CTreGeomKBRec* GetGeometry() const;
    CTreGeomValgPanel* GetPanel() const { return m_panel.get(); }

private:
    void CreatePanel();
    mutable CTreGeomKBInfo m_info;
    CTreGeomValgTreeCtrl* m_tree = nullptr;
    std::unique_ptr<CTreGeomValgPanel> m_panel;
};

// The drawing pane of a geometry: the linked profile, turned by the geometry's rotation.
class CTverrGeomKBGrafView : public CProLibBibGrafView {
public:
    using CProLibBibGrafView::CProLibBibGrafView;
    int ShowDataGroup(CVxChangeView* group) override;

protected:
    int GetQuarterTurns() const override;

private:
    CVxRecord* m_geometry = nullptr;
};

class CKnuteOpplTreBjeAlfaView : public CKnuteOpplKBAlfaView {
public:
    static constexpr int kLateralGridColumn = 5;
    // In the timber model the span grid is made with room for column 5.
    explicit CKnuteOpplTreBjeAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    void CreateMemberInfo() override;
    // The base's columns, then in the timber model column 5 "Vippelengde" (span column 13).
    void SetupMemberGrid(CSpreadControl& grid) override;
};

class CSoylOpplTrbjView : public CObjectItemView {
public:
    static constexpr int kTemplateId = 507;
    static constexpr int kNameField = 1870;
    static constexpr int kTypeCombo = 1698;
    static constexpr int kInertiaField = 1088;
    static constexpr int kChoiceTree = 2152;
    explicit CSoylOpplTrbjView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CSoylOpplTrbjView() override;

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    int SetDataGroup(CVxChangeView* group) override;
    void ShowOverview() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    CSoylOpplTrbjElem* GetColumn() const;
    CTreGeomValgPanel* GetPanel() const { return m_panel.get(); }
    // Is enabled for a general column (3), the profile tree for a profile column (8).
    void UpdateEnableStates();

private:
    mutable CSoylOpplTrbjInfo m_info;
    CTreGeomValgTreeCtrl* m_tree = nullptr;
    std::unique_ptr<CTreGeomValgPanel> m_panel;
};

// Registers the forms and the pane under their class names (once is enough).
void RegisterTimberInputViews();
