// The base of the timber beam's three result tables (forms 508, 510 and 512): one row per span
// with the span's EN 1995 member check of the combination the tree shows, or, in the utilisation
// table, the largest utilisations over all ultimate combinations ("Ekstremverdier fra alle
// bruddkombinasjoner"). The rows are empty while the document says the timber design is not valid.
// Previous and next step to the nearest ultimate combination, since only those have timber
// results; the overview shows the combination list.
#pragma once

#include <memory>
#include <vector>

#include "beam/ui/qt/ResultFormSupport.h"
#include "beam/ui/qt/TBasKBListAlfaView.h"

class CTreStavResultInfo;

struct CTreStavResultForm {
    int templateId;
    int gridId;
    int helpText;          // string id of the form's help text
    int combinationGroup;  // the group of a combination this table shows (6, 7 or 8)
    bool envelope;         // the run record's group 5 shows the largest utilisations
    std::vector<CResultColumn> columns;
};

class CTreStavResultView : public CTBasKBListAlfaView {
public:
    CTreStavResultView(const CTreStavResultForm& form, std::unique_ptr<CTreStavResultInfo> info,
                       CPxtDocument* document, QWidget* parent);
    ~CTreStavResultView() override;

    CVxSpreadInfo* GetSpreadInfo() const override;
    CVxRecord* GetCombination() const { return m_pCombination; }
    bool IsEnvelope() const { return m_envelope; }

    void FillControls() override;
    // A combination's group (the combination) binds its results; the run record (group 5) the
    // envelope where the table has one. 0 for anything else.
    int SetDataGroup(CVxChangeView* group) override;
    void OnUpdateNavigateCommand(CVxCmdUI& ui) override;
    void GoToPrevious() override;
    void GoToNext() override;
    void ShowOverview() override;
    void EditRecord() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The template's widgets are set up by the subclass; then the form is stretched.
    void FinishSetUp();

private:
    void Bind(CVxRecord* combination, bool envelope);
    void SelectCombination(int step);

    CTreStavResultForm m_form;
    std::unique_ptr<CTreStavResultInfo> m_info;
    CVxRecord* m_pCombination = nullptr;
    bool m_envelope = false;
    bool m_bGridSetUp = false;
};
