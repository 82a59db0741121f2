// A multi-page settings dialog: one row of tabs (scrolling, never stacked), OK and Cancel. The
// sheet owns the info its pages edit and the pages. Changing the tab first lets the old page go
// (its values into the info; a page whose edit refuses its text keeps its tab), then shows the new
// one filled from the info; OK lets the current page go before the caller writes the info into the
// document with SaveInfo.
#pragma once

#include <memory>
#include <vector>

#include "framework/output/VxPropertyInfo.h"
#include "framework/ui/qt/shell/VxTemplateDialog.h"

class CVxDocument;
class CVxPropertyPage;
class QDialogButtonBox;
class QTabWidget;

class CVxPropertySheet : public CVxTemplateDialog {
public:
    // `captionId`: string-table id of the caption (0 for none).
    explicit CVxPropertySheet(unsigned captionId = 0, QWidget* parent = nullptr);
    ~CVxPropertySheet() override;

    CVxPropertyInfo* GetInfo() const { return m_pInfo.get(); }
    // Gives the info its document.
    void SetDocument(CVxDocument* document);
    // Attaches the info (loading it from its document when `load`); subclasses call it first,
    // then add their pages. Answers the info's load result.
    virtual bool AddPages(bool load);
    // Writes the info into its document.
    virtual bool SaveInfo();
    // Adds the page (the sheet owns it) and gives it the sheet's info.
    virtual void AddPage(std::unique_ptr<CVxPropertyPage> page);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CVxPropertyPage* GetPage(int index) const;
    CVxPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Changes the page as a click on its tab does; false when the current page kept its tab.
    bool SetActivePage(int index);
    QTabWidget* GetTabWidget() const { return m_tabs; }

    void accept() override;

protected:
    bool OnInitDialog() override;

    std::unique_ptr<CVxPropertyInfo> m_pInfo;
    bool m_loadFlag = false;

private:
    void OnTabChanged(int index);

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    std::vector<CVxPropertyPage*> m_pages;  // owned through the tab widget
    int m_active = -1;
    bool m_switching = false;
};
