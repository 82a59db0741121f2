// The run record: the root record of every document, owned by the document. All of a document's
// data hangs below it in record lists; it carries the report layout every printout uses (report
// flags, margins in mm, pen widths in mm, page numbering, the report texts, twelve report fonts
// and seven blank-line counts) and the hooks the document calls on new, open, save and close.
#pragma once

#include <string>

#include "framework/data/SkriftRecord.h"
#include "framework/data/VxRecordList.h"

// Columns of the run record.
enum KjoringColumn {
    KJ_FLAGS = 0,  // report flags
    KJ_TOP = 1,    // margins, mm
    KJ_BOTTOM = 2,
    KJ_LEFT = 3,
    KJ_RIGHT = 4,
    KJ_PEN = 5,        // pen width of page and figure frames, mm
    KJ_PEN2 = 6,       // second pen width, mm
    KJ_FIRSTPAGE = 7,  // number of the first page
    KJ_PREFIX = 8,     // text before the page number
    KJ_SIGNATURE = 9,
    KJ_HEADER = 10,  // document heading in the page header
    KJ_FOOTER = 11,
    KJ_FRONT = 12,       // document heading on the first page
    KJ_LASTPAGE = 13,    // text of the last page
    KJ_PROJHEADER = 31,  // project heading in the page header (files from version 605)
    KJ_PROJFRONT = 32,   // project heading on the first page (files from version 605)
};

class CKjoringRecord : public CVxRecord {
    VX_DECLARE_SERIAL(CKjoringRecord)
public:
    static constexpr int kStandardFlags = 125796318;  // 0x077F7FDE

    CKjoringRecord();
    ~CKjoringRecord() override;

    // ---- document hooks ----
    virtual void OnNewDocument() {}
    // Resolves every link of the tree, then attaches it.
    virtual void OnOpenDocument(const std::string& path);
    virtual void OnSaveDocument(const std::string& path) { (void)path; }
    // Disconnects the whole record tree.
    virtual void OnCloseDocument();
    // The design standard printed after "Norm:" on the report's front page.
    virtual std::string GetStandardDescription() const;
    // An extra text for the front page; empty for none.
    virtual std::string GetFrontPageNote() const { return {}; }

    // Fills a new run record from the standard page layout of the user.
    void LoadDefaults();

    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsColumnInFile(int column) override;
    void OnDetached(bool) override {}

    CVxRecordList& GetFonts() { return m_fonts; }
    CVxRecordList& GetBlankLines() { return m_blankLines; }
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;

    std::int32_t m_reportFlags = 0;
    float m_top = 0, m_bottom = 0, m_left = 0, m_right = 0, m_pen = 0, m_pen2 = 0;
    std::int32_t m_firstPage = 0;
    std::string m_prefix, m_signature, m_header, m_footer, m_front, m_lastPage, m_projHeader,
        m_projFront;

private:
    CVxRecordList m_fonts;
    CVxRecordList m_blankLines;
};
