// The combination-generation dialog (template 180 "Generering kombinasjoner"): a grid of the load
// cases with their load category and whether each may be the dominant variable load, the two
// kinds of combination to generate, and the reliability class of the run record (edit 2568 with
// its spin 2569). OK stores the grid and generates the chosen kinds as one undo step
// "Egenskaper..."; Cancel generates nothing (cells already left stay stored).
#pragma once

#include <memory>

#include "beam/ui/qt/BjelkeDialog.h"
#include "statics/KombGenererInfo.h"

class CSpreadControl;

namespace Ui {
class KombGenererDial;
}

class CKombGenererDial : public CBjelkeDialog {
public:
    explicit CKombGenererDial(QWidget* parent = nullptr);
    ~CKombGenererDial() override;

    CKombGenererInfo& GetInfo() { return m_loadCases; }
    CPalitelighetInfo& GetReliabilityInfo() { return m_reliability; }
    // The load-case grid; null before the dialog was initialised.
    CSpreadControl* GetGrid() const;
    // The two choices (check boxes 1971 ultimate, 1972 serviceability).
    bool GetUltimateChoice() const;
    bool GetServiceabilityChoice() const;
    void SetChoices(bool ultimate, bool serviceability);

    // Builds the dialog from its template and binds it (DoModal does the same before it shows).
    using CBjelkeDialog::OnInitDialog;
    void accept() override;

protected:
    void BindControls() override;

private:
    // Stores the category and dominant cells of every row through the binding.
    void CommitGrid();

    CKombGenererInfo m_loadCases;
    CPalitelighetInfo m_reliability;
    std::unique_ptr<Ui::KombGenererDial> m_ui;
};
