// The report settings of the timber beam (the record of the run record's list 1212 in the timber
// model): the continuous beam's report, then the timber design. Column 18 prints the table of the
// largest utilisations over all ultimate combinations; per ultimate combination its choice
// (CKombValgTreBjeRec, list 1214, one per combination in the order of the combination list) picks
// the utilisation table (column 6), the utilisation curves (7), the details (8) and the design
// strengths (9). The timber tables and curves are printed only while the timber design is valid
// (the document's AreDesignResultsValid); the headings of the chosen combinations stand without it.
#pragma once

#include "statics/KombValgRec.h"
#include "statics/StaBjeUtsRec.h"

enum KombValgTreBjeColumn {
    KOMBVALGTRE_UTILISATIONS = 6,
    KOMBVALGTRE_CURVES = 7,
    KOMBVALGTRE_DETAILS = 8,
    KOMBVALGTRE_STRENGTHS = 9,
};

class CKombValgTreBjeRec : public CKombValgRec {
    VX_DECLARE_SERIAL(CKombValgTreBjeRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Whether one of the timber choices (columns 6 to 9) is set.
    bool HasTimberChoice() const;
    bool Chosen(int column) const { return m_timber[column - KOMBVALGTRE_UTILISATIONS] != 0; }

    std::int32_t m_timber[4] = {};  // columns 6 to 9
};

class CRodOvoviUtsRec : public CStaBjeUtsRec {
    VX_DECLARE_SERIAL(CRodOvoviUtsRec)
public:
    static constexpr int kUtilisationColumn = 18;

    void DeclareColumns(CVxDataExchange& dx) override;
    // The combination choices are timber choices.
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;

    // Column 7 (curves) of the choice of the combination at the index; 0 without a choice.
    int PrintsCurves(int index);
    // The four utilisation curves of the combination at the index, drawn through the context:
    // only for an ultimate combination whose curves are chosen, while the design is valid.
    // Answers the number of figures handed over.
    int PrintCurves(CVxPrintFile& pf, CStaBjeReportContext* context, int index);

    std::int32_t m_utilisations = 1;  // column 18

protected:
    // The continuous beam's report, then the envelope's utilisations and the chosen tables and
    // curves of every ultimate combination.
    void WriteReportContent(CPxtPrintFile& pf, CStaBjeReportContext* context) override;

private:
    CKombValgTreBjeRec* ChoiceAt(int index) const;
};
