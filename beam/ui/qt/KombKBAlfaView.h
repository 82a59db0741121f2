// One load combination (210): its name, its calculation type and its load-case entries (grid
// 2002: load case by name, criterion, largest and smallest factor, psi). The factor lists offer
// values written with the regional decimal character; the load-case choices follow the load-case
// list. A combination still named by default gets the focus in its name, the name selected.
#pragma once

#include <memory>

#include "beam/ui/EnkKombKBInfo.h"
#include "framework/ui/qt/forms/ObjectItemView.h"
#include "statics/BeamFormInfos.h"

class CSpreadControl;

class CKombKBAlfaView : public CObjectItemView {
public:
    static constexpr int kTemplateId = 210;
    static constexpr int kEntryGrid = 2002;
    static constexpr int kNameEdit = 1160;
    static constexpr int kTypeCombo = 1164;

    explicit CKombKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    CKombKBAlfaView(CPxtDocument* document, int templateId, QWidget* parent);
    ~CKombKBAlfaView() override;

    // The owned combination binding.
    virtual void CreateInfo();
    // The calculation types in the combo, which commits the chosen item's code.
    virtual void FillCalcTypeCombo();

    void FillControls() override;
    int SetDataGroup(CVxChangeView* group) override;
    void ShowOverview() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return m_info.get(); }
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    CSpreadControl* GetEntryGrid() const;
    CEnkKombKBInfo& GetEntryInfo() { return m_entries; }

    // The factor choices: two decimals with the regional decimal character.
    static std::vector<std::string> FactorTexts(const std::vector<float>& values);

private:
    void SetupEntryGrid(CSpreadControl& grid);

    std::unique_ptr<CKombKBInfo> m_info;
    CEnkKombKBInfo m_entries;
};
