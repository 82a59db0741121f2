// The report settings of a continuous beam (the only record of the run record's list 1212): which
// input tables and drawings, which envelope results and, per combination (list 1214) and per span
// (list 1213), which results are printed; and the writer of the whole statics report into a
// printer file. Its changes never clear the document's status bits.
//
// Columns (bool unless said): 0 material, 1 geometry tables, 2 main-geometry drawing, 3 load-case
// table, 4 load-case drawings, 5 combination table, 6 combination drawings, 7 envelope deflection
// table, 8 envelope deflection diagram, 9 ultimate section-force summary, 10 serviceability
// summary and section forces, 11 and 13 stored only, 12 link to a combination (list 119),
// 14 serviceability moment and shear diagrams, 15 ultimate moment and shear diagrams, 16 ultimate
// and 17 serviceability support reactions.
#pragma once

#include <memory>

#include "framework/data/VxRecord.h"
#include "framework/data/VxSubListTable.h"

class CKombKBRec;
class CKombValgRec;
class CPxtPrintFile;
class CStaBjeReportContext;
class CStatBjelkVxRec;
class CVxPrintFile;

enum StaBjeUtsColumn {
    STABJEUTS_MATERIAL = 0,
    STABJEUTS_GEOMETRY = 1,
    STABJEUTS_GEOMETRY_DRAWING = 2,
    STABJEUTS_LOADCASES = 3,
    STABJEUTS_LOADCASE_DRAWINGS = 4,
    STABJEUTS_COMBINATIONS = 5,
    STABJEUTS_COMBINATION_DRAWINGS = 6,
    STABJEUTS_DEFLECTIONS = 7,
    STABJEUTS_DEFLECTION_DIAGRAM = 8,
    STABJEUTS_ULS_SUMMARY = 9,
    STABJEUTS_SLS_RESULTS = 10,
    STABJEUTS_COMBINATION = 12,
    STABJEUTS_SLS_DIAGRAMS = 14,
    STABJEUTS_ULS_DIAGRAMS = 15,
    STABJEUTS_ULS_SUPPORTS = 16,
    STABJEUTS_SLS_SUPPORTS = 17,
};

class CStaBjeUtsRec : public CVxRecord {
    VX_DECLARE_SERIAL(CStaBjeUtsRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // Files of version 610 and older hold no combination choices (load flags 8 and 16); they are
    // made when the record is attached after loading. Newer files than the program are refused.
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsSubListInFile(CVxRecordList* list) override;
    void OnAttached(bool openingOrUndoing) override;

    // Writes the whole report into a new, closed printer file of the document's run record; the
    // file is empty (no storage) when it could not be opened. The context shows the status and
    // draws the figures; null draws none.
    virtual std::unique_ptr<CPxtPrintFile> WriteReport(CStaBjeReportContext* context);
    virtual bool WantsInputDrawings() const;
    virtual bool WantsResultDrawings() const { return true; }
    // Whether the choice of the combination at the index asks for its diagrams.
    virtual bool WantsCombinationDrawings(int index);
    // The result figures of the envelope (-1) or of the combination at the index.
    virtual void WriteResultDrawings(CVxPrintFile& pf, CStaBjeReportContext* context, int index);
    // A span came at the end: a chosen span choice here, an unchosen one in every combination
    // choice.
    virtual void OnSpanAdded();
    // A span came at the index: a chosen span choice here and in every combination choice.
    virtual void OnSpanInserted(int index);
    virtual void OnSpanRemoved(int index);

    // Appends (index -1) or inserts a combination choice linked to the combination, with one
    // unchosen span choice per span.
    void AddCombinationChoice(CVxRecord* combination, int index);
    // Removes the choice of the combination (searched by its link) or, without one, at the index.
    void RemoveCombinationChoice(CVxRecord* combination, int index);
    void ClearCombinationChoices();

    CVxRecordList* GetSpanChoices() const { return m_pSpanChoices; }
    CVxRecordList* GetCombinationChoices() const { return m_pCombinationChoices; }
    // The choice linked to the combination, or null.
    CKombValgRec* FindCombinationChoice(const CVxRecord* combination) const;

    std::int32_t m_choices[18] = {};  // bool columns by id (12 is the link)
    CVxRecordPtr m_combination;       // column 12

protected:
    // Opens the new printer file of the report (in memory); false when it could not be opened.
    virtual bool OpenReportFile(CPxtPrintFile& pf);
    // Writes the report into the open printer file: the input, then, with valid results, the
    // envelope, the chosen combinations and the sign conventions. A program layer writes its own
    // parts after these.
    virtual void WriteReportContent(CPxtPrintFile& pf, CStaBjeReportContext* context);
    CStatBjelkVxRec* Run() const;

private:
    bool Chosen(int column) const { return m_choices[column] != 0; }
    // The result tables of the envelope (-1) or of the combination at the index.
    void WriteResultTables(CVxPrintFile& pf, CStaBjeReportContext* context, int index);
    void WriteInputDrawings(CVxPrintFile& pf, CStaBjeReportContext* context);
    void WriteInputTables(CVxPrintFile& pf, CStaBjeReportContext* context);
    void WriteSignConventions(CVxPrintFile& pf);

    static const CVxSubListTable<CStaBjeUtsRec> kSubLists;
    CVxRecordList* m_pSpanChoices = nullptr;
    CVxRecordList* m_pCombinationChoices = nullptr;
    bool m_combinationChoicesInFile = true;  // false while a file of version 610 or older is read
    // The first table of each kind of result (displacements, summaries, section forces, support
    // reactions) explains its columns; set while a report is written.
    bool m_firstDisplacements = true, m_firstSummary = true, m_firstSections = true,
         m_firstSupports = true;
};

// The report settings of the run record above any record of the beam, or null.
CStaBjeUtsRec* FindReportSettings(const CVxRecord* record);
