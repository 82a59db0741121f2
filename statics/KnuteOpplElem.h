// The support node: a node that also keeps its support reactions per load case (list 137), per
// combination (138) and the two extremes (142). Every list operation of the node is repeated on
// the reaction lists and the answers are combined: 1 only when both families took part.
#pragma once

#include "statics/KnuteVxElem.h"

class CKnuteOpplElem : public CKnuteVxElem {
    VX_DECLARE_SERIAL(CKnuteOpplElem)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    void OnAttached(bool openingOrUndoing) override;
    void OnReplaced(CVxRecord* replaced) override;

    int AddLoadCase(CLastVxRec* loadCase, int index) override;
    int RemoveLoadCase(CLastVxRec* loadCase, int index) override;
    int ClearLoadCases() override;
    int AddCombination(CKombVxRec* combination, int index) override;
    int RemoveCombination(CKombVxRec* combination, int index) override;
    int ClearCombinations() override;
    int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                             int arg) override;
    int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                          int arg) override;
    int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                              int arg) override;
    int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                           int arg) override;
    // The node's displacements and the reactions take each entry in turn.
    int SuperposeCombinations(std::span<const CombinationEntriesOf> combinations, int arg) override;
    int MergeIntoExtreme(int extremeIndex, CKombVxRec* combination) override;
    // The node's answer and then the reaction record's (of the combination, or the extreme).
    int GetCombinationResult(CKombVxRec* combination, int index) override;
    // Resets (computes, in the program layers) the reactions of the load case; 1 when the node
    // has its record.
    virtual int CalcLoadCaseReaction(CLastVxRec* loadCase);

private:
    static const CVxSubListTable<CKnuteOpplElem> kSubLists;

    CVxRecordList* m_pReactionLoadCases = nullptr;     // 137
    CVxRecordList* m_pReactionCombinations = nullptr;  // 138
    CVxRecordList* m_pReactionExtremes = nullptr;      // 142
};
