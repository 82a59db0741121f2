// The bindings of the timber beam's three result tables, one row per span (list 111); binding
// column 0 is the span length (member column 2), the others read the span's EN 1995 member check
// result (CTreEuroStavResult) for the bound ultimate combination:
//   CTResTreBjeSnittInfo  1-6 -> 20, 21, 22 (6.35), 33 (6.17 / 6.19), 34 (6.18 / 6.20), 24
//                         (shear with torsion); bound without combination it reads the span's
//                         member summary (list 1313 of the span's statics object), the largest
//                         utilisations over every ultimate combination
//   CTDetTreBjeSnittInfo  1-7 -> 33, 34, 24, 31 (sigma_m,crit), 12 (lambda_rel,m), 9 (k_crit), 22
//   CTFasTreBjeSnittInfo  1-6 -> 1-6 (f_m,y,d, f_m,z,d, f_t,0,d, f_c,0,d, f_v,d, E_d; MPa)
// A row whose record is missing (no design yet, or a combination without check) shows nothing.
#pragma once

#include <vector>

#include "framework/data/VxSpreadInfo.h"

class CStavVxElem;
class CTreEuroStavResult;

class CTreStavResultInfo : public CVxSpreadInfo {
public:
    // Rows the spans of the run record; cells the check result of the combination, or without
    // one what ExtremeRecord gives.
    void BindMembers(CVxDataSource* root, CVxRecord* combination);
    CVxRecord* GetCombination() const { return m_pCombination; }

    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* member) override;
    // A new EN 1995 member check result: what a result cell holds when no row shows it.
    CVxRecord* CreateScratchRecord(int spreadColumn) override;

    // The record of a span's row; none for a combination that is not ultimate.
    CVxRecord* RowRecord(CVxRecord* member) const;
    // The binding's record columns behind binding columns 1, 2, ...
    virtual std::vector<int> ResultColumns() const = 0;

protected:
    // The record of a span without combination: none here.
    virtual CVxRecord* ExtremeRecord(CVxRecord* member) const;

private:
    CVxRecord* m_pCombination = nullptr;
};

class CTResTreBjeSnittInfo : public CTreStavResultInfo {
public:
    std::vector<int> ResultColumns() const override;

protected:
    CVxRecord* ExtremeRecord(CVxRecord* member) const override;
};

class CTDetTreBjeSnittInfo : public CTreStavResultInfo {
public:
    std::vector<int> ResultColumns() const override;
};

class CTFasTreBjeSnittInfo : public CTreStavResultInfo {
public:
    std::vector<int> ResultColumns() const override;
};

// The span's check result (list 793) whose check input links the combination; null when none.
CVxRecord* FindMemberCheckResult(CVxRecord* member, const CVxRecord* combination);
// The span's member summary (list 1313 of its statics object); null when none.
CTreEuroStavResult* FindMemberSummary(CVxRecord* member);
