// The span of the timber beam (list 111, record type 752): the EN 1995 timber member with the
// beam's statics object (list 146, CStatikkTreStavKB) and one member check input (list 791) per
// combination, kept in the order of the combination list as combinations come and go. Column 13,
// the lateral-buckling length Llt (mm), takes the beam's limits.
#pragma once

#include <string>

#include "timber/TreStavVxElem.h"

class CKombVxRec;
class CTreKapStavRec;

class CDidArevezStavElem : public CTreEuroStavElem {
    VX_DECLARE_SERIAL(CDidArevezStavElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    // The section points' records of the combination, then a member check input linked to it at
    // the index of list 791 (appended for -1).
    void AddCombination(CKombVxRec* combination, int index) override;
    // The section points' records, then the member check input at the index, or (-1) the one
    // linked to the combination; its result goes with it.
    void RemoveCombination(CKombVxRec* combination, int index) override;
    void ClearCombinations() override;

    // Checks the member, or with `automatic` sizes it through its cross-section table, for
    //   (null, null)        every ultimate combination,
    //   (combination, null) that combination,
    //   (any, input)        that member check input, whose result is the one its column 2 links.
    // Sizing sets *repeat to 1 when the section was stepped to another profile (the statics must
    // then be run again); *repeat is left alone otherwise. Answers the check: 1 when every case
    // could be computed.
    virtual int CheckOrDimension(CVxRecord* combination, CVxRecord* input, bool automatic,
                                 int* repeat);
    // On a beam of several spans, the spans whose section the geometry is ("Felt 1, 3"), in
    // their order; on a beam of one span nothing.
    std::string GetSectionChangeSubject(CVxRecord* geometry) override;

private:
    // One check input: the stresses of its combination at every section point, then the member
    // check into the result of column 2. `holds` is 1 when the case holds.
    int CheckInput(CTreKapStavRec* input, int* holds);
    // Steps the section through its table until the one input holds; answers the last check and
    // tells whether a step was made.
    int DimensionInput(CTreKapStavRec* input, bool* stepped);
};
