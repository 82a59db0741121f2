// The page-setup dialog of every document ("Utskriftsformat"): seven pages over one copy of the
// document's report layout, which OK writes back into the run record. The first page also takes
// the layout from, or stores it as, the user's standard layout or a template file.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/output/VxSideOppsettInfo.h"
#include "framework/output/qt/VxPropertyPage.h"
#include "framework/output/qt/VxPropertySheet.h"

class CPxtDocument;
class QListWidget;

class CSideOppsettSheet : public CVxPropertySheet {
public:
    explicit CSideOppsettSheet(QWidget* parent = nullptr);
    ~CSideOppsettSheet() override;

    CVxSideOppsettInfo* GetSideOppsettInfo() const {
        return static_cast<CVxSideOppsettInfo*>(m_pInfo.get());
    }
    bool AddPages(bool load) override;

    // The page-setup command of a document: the sheet on its layout; OK writes it back. True on
    // OK.
    static bool Run(CPxtDocument& document, QWidget* parent);
};

// What the report pages share: check boxes that stand for bits of the flags word, texts that stand
// for texts of the layout, and edits enabled only while their check box is checked.
class CSideOppsettPageBase : public CUtskriftPropPage {
public:
    using CUtskriftPropPage::CUtskriftPropPage;

    CVxSideOppsettInfo* Info() const { return static_cast<CVxSideOppsettInfo*>(GetInfo()); }

    void LoadFromInfo() override;
    void SaveToInfo() override;
    void InitControls() override;
    void OnPageActivated() override;
    void UpdateData(bool saving) override;

protected:
    using TextMember = std::string CVxSideOppsettInfo::*;
    // The check box `id` shows `bit` of the flags word.
    void AddFlag(int id, std::int32_t bit) { m_flagBoxes.emplace_back(id, bit); }
    // The edit `id` shows the text.
    void AddText(int id, TextMember member) { m_textIds.emplace_back(id, member); }
    // The control `id` is enabled while one of the check boxes given for it is checked.
    void AddEnable(int box, int id) { m_enables.emplace_back(box, id); }
    void ApplyEnables();

    std::int32_t m_flags = 0;
    std::map<int, std::string> m_texts;

private:
    std::vector<std::pair<int, std::int32_t>> m_flagBoxes;
    std::vector<std::pair<int, TextMember>> m_textIds;
    std::vector<std::pair<int, int>> m_enables;
};

// Page 1: page numbering, margins, frames and pen width, the standard and template buttons.
class CSideOppsettPage : public CSideOppsettPageBase {
public:
    CSideOppsettPage();
    ~CSideOppsettPage() override;

    void LoadFromInfo() override;
    void SaveToInfo() override;
    void InitControls() override;
    void OnPageActivated() override;
    // Reads the first page number, the margins and the pen width each on its own: a value that
    // does not read keeps its previous one, and the others are still taken.
    void OnPageDeactivating() override;

    void OnLoadStandard();
    void OnSaveStandard();
    void OnLoadTemplate();
    void OnSaveTemplate();

private:
    // Takes the controls into the page and the info.
    void TakeControls();
    // Shows the info again on the page.
    void Reload();

    std::int32_t m_firstPage = 0;
    float m_margins[4] = {};
    float m_pen = 0;
};

class CForsteSidePage : public CSideOppsettPageBase {
public:
    CForsteSidePage();
    ~CForsteSidePage() override;
};

class CSisteSidePage : public CSideOppsettPageBase {
public:
    CSisteSidePage();
    ~CSisteSidePage() override;
};

class CToppTekstPage : public CSideOppsettPageBase {
public:
    CToppTekstPage();
    ~CToppTekstPage() override;
};

class CBunnTekstPage : public CSideOppsettPageBase {
public:
    CBunnTekstPage();
    ~CBunnTekstPage() override;
};

// Page 6: the twelve report fonts, each edited with the font dialog and shown in a sample.
class CSkriftPage : public CUtskriftPropPage {
public:
    CSkriftPage();
    ~CSkriftPage() override;

    void LoadFromInfo() override;
    void SaveToInfo() override;
    void InitControls() override;
    void OnPageActivated() override;

    // The font dialog on the selected entry.
    void OnEditFont();
    const std::vector<VxReportFont>& GetWorkingFonts() const { return m_fonts; }

private:
    void DrawSample();
    QListWidget* List() const;

    std::vector<VxReportFont> m_fonts;
};

// Page 7: the blank lines at the seven report positions.
class CBlankeLinjerPage : public CUtskriftPropPage {
public:
    CBlankeLinjerPage();
    ~CBlankeLinjerPage() override;

    void LoadFromInfo() override;
    void SaveToInfo() override;
    void InitControls() override;
    void OnPageActivated() override;
    void OnPageDeactivating() override;

private:
    // The count typed into the edit, into the selected entry (when it was changed and reads).
    void StoreCount();
    void ShowCount();
    QListWidget* List() const;

    std::vector<std::int16_t> m_counts;
    int m_row = -1;
    std::string m_shown;
};
