// The timber beam's forms of load cases and combinations, over the continuous beam's:
//
//   CLastTreBjeAlfaView    (513) a load case, with its load-duration class (combo 3124:
//                                "P Permanent" ... "I Øyeblikk")
//   CKombRodOvoviAlfaView  (505) a combination, with the lateral-buckling inputs of every span
//                                (grid 2157: "Felt", "Leff/L", zg), shown only for an ultimate
//                                combination (calculation type 0)
//   CKombRodOvoviListView  (178) the combinations under the combination list's result groups
//
// and the registration of these forms and of the material form (504) under their class names.
#pragma once

#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/KombinasjonerKBListView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "programs/beamcalc/engine/DidArevezVipFaktInfo.h"

class CLastTreBjeAlfaView : public CLastKBAlfaView {
public:
    static constexpr int kTemplateId = 513;
    static constexpr int kDurationCombo = 3124;

    explicit CLastTreBjeAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CLastTreBjeAlfaView() override;

    // The continuous beam's controls, then the duration combo on binding column 1.
    void FillControls() override;
};

class CKombRodOvoviAlfaView : public CKombKBAlfaView {
public:
    static constexpr int kTemplateId = 505;
    static constexpr int kLateralGrid = 2157;

    explicit CKombRodOvoviAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CKombRodOvoviAlfaView() override;

    void FillControls() override;
    // The combination of the group, its lateral-buckling rows with it.
    int SetDataGroup(CVxChangeView* group) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    CSpreadControl* GetLateralGrid() const;
    CDidArevezVipFaktInfo& GetLateralInfo() { return m_lateral; }
    // Binds the grid to the shown combination and shows it only for calculation type 0.
    void UpdateLateralGrid();

private:
    void SetupLateralGrid(CSpreadControl& grid);
    CVxRecord* ShownCombination() const;

    CDidArevezVipFaktInfo m_lateral;
};

class CKombRodOvoviListView : public CKombinasjonerKBListView {
public:
    using CKombinasjonerKBListView::CKombinasjonerKBListView;

protected:
    // An opened row shows the combination's timber results (its group 6).
    int GetRowGroupIndex() const override { return 6; }
};

// Registers CRodOvoviMaterView, CLastTreBjeAlfaView, CKombRodOvoviAlfaView and
// CKombRodOvoviListView (once is enough).
void RegisterRodOvoviMaterialAndLoadViews();
