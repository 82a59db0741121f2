// One combination's choices in the statics report (list 1214 of the print settings, one record
// per combination, linked to it by column 0): 1 the section-force summary, 2 the moment and shear
// diagrams, 3 the support reactions, 4 the deflection table, 5 the deflection diagram, and its
// own span choices (list 1213) for the section forces per span.
#pragma once

#include "framework/data/VxRecord.h"
#include "framework/data/VxSubListTable.h"

// List type of the combination choices.
inline constexpr int kListCombinationChoices = 1214;

enum KombValgColumn {
    KOMBVALG_COMBINATION = 0,
    KOMBVALG_SUMMARY = 1,
    KOMBVALG_DIAGRAMS = 2,
    KOMBVALG_SUPPORTS = 3,
    KOMBVALG_DEFLECTIONS = 4,
    KOMBVALG_DEFLECTION_DIAGRAM = 5,
};

class CKombValgRec : public CVxRecord {
    VX_DECLARE_SERIAL(CKombValgRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    // Column 0 resolves into the combination list (119).
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    CVxRecordList* GetSpanChoices() const { return m_pSpanChoices; }
    // Whether anything of the combination is chosen: one of columns 1 to 5 or a span.
    bool HasAnyChoice() const;

    CVxRecordPtr m_combination;      // column 0
    std::int32_t m_choices[6] = {};  // columns 1 to 5 by id

private:
    static const CVxSubListTable<CKombValgRec> kSubLists;
    CVxRecordList* m_pSpanChoices = nullptr;
};
