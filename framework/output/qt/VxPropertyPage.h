// One page of a multi-page settings dialog: a framework dialog template shown inside the sheet's
// tabs, whose data controls its own form data manages. A page takes its values from the sheet's
// shared info when it is shown and gives them back when it is left; it never closes by itself
// (Enter and Escape go on to the sheet, whose buttons decide).
#pragma once

#include "framework/ui/qt/shell/VxDialog.h"

class CVxPropertyInfo;

class CVxPropertyPage : public CVxDialog {
public:
    // `gridOption`: given to the grids of the template.
    CVxPropertyPage(int templateId, bool gridOption);
    ~CVxPropertyPage() override;

    CVxPropertyInfo* GetInfo() const { return m_pInfo; }
    void SetInfo(CVxPropertyInfo* info) { m_pInfo = info; }
    int GetHelpSubId() const { return m_helpSubId; }
    void SetHelpSubId(int id) { m_helpSubId = id; }
    unsigned GetCellState() const { return m_cellState; }

    // info -> page members; the base refreshes every data control.
    virtual void LoadFromInfo();
    // page members -> info.
    virtual void SaveToInfo() {}
    // One-time set-up of the controls.
    virtual void InitControls() {}
    // After the page was filled on activation.
    virtual void OnPageActivated() {}
    // After the controls were read on deactivation, before SaveToInfo.
    virtual void OnPageDeactivating() {}
    // The controls from the members (false) or the members from the controls (true).
    virtual void UpdateData(bool saving) { (void)saving; }

    // Called once by the sheet before the page is first shown.
    bool InitPage() { return OnInitDialog(); }
    // The page becomes the shown one: LoadFromInfo, the controls filled, OnPageActivated.
    void OnSetActive();
    // The page is left: the focus taken (a pending edit commits), the controls read,
    // OnPageDeactivating, SaveToInfo. False, and nothing read, when the edit that had the focus
    // refuses its text: the page stays.
    bool OnKillActive();

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // A page never closes itself.
    void accept() override {}
    void reject() override {}

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CVxPropertyInfo* m_pInfo = nullptr;
    int m_helpSubId = 0;
    unsigned m_cellState = 0;
};

// The base of the report pages: the print-option pages of the programs and the page setup.
class CUtskriftPropPage : public CVxPropertyPage {
public:
    explicit CUtskriftPropPage(int templateId) : CVxPropertyPage(templateId, false) {}
};
