// The node (list 115): a point of the structure with coordinates x, y, z in mm. It keeps its
// displacements per load case (list 139), per combination (140, also for combinations that are
// not calculated) and the two extremes (143, addressed by position 0 and 1). Moving a node
// recomputes the length of every member that starts or ends at it.
#pragma once

#include "statics/KombVxRec.h"
#include "statics/VxElemData.h"

class CEnkKombVxRec;
class CKombVxRec;
class CLastVxRec;
struct KnuteFamily;

enum KnuteColumn {
    KNUTE_X = 0,
    KNUTE_Y = 1,
    KNUTE_Z = 2,
};

class CKnuteVxElem : public CVxElemData {
    VX_DECLARE_SERIAL(CKnuteVxElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;
    void OnReplaced(CVxRecord* replaced) override;

    // The support code of the node's support kind; 0 for a plain node.
    virtual int GetSupportCode();
    // The list operations answer 1 when every list of the node took part (0 when one is missing).
    virtual int AddLoadCase(CLastVxRec* loadCase, int index);
    virtual int RemoveLoadCase(CLastVxRec* loadCase, int index);
    virtual int ClearLoadCases();
    virtual int AddCombination(CKombVxRec* combination, int index);
    virtual int RemoveCombination(CKombVxRec* combination, int index);
    virtual int ClearCombinations();
    virtual int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor, int arg);
    virtual int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                                  int arg);
    virtual int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                                      int arg);
    virtual int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                                   int arg);
    // All entries of the combination, each through the two above in turn; 0 at the first
    // refusal (as SuperposeCombinations of the one combination).
    int SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg);
    // Every combination with its entries, as SuperposeEntries one after the other, with the
    // node's records looked up once for them all; 0 when one was refused.
    virtual int SuperposeCombinations(std::span<const CombinationEntriesOf> combinations, int arg);
    virtual int MergeIntoExtreme(int extremeIndex, CKombVxRec* combination);
    // Resets (computes, in the program layers) the displacement record of the load case; 1 when
    // the node has one.
    virtual int GetLoadCaseDisplacement(CLastVxRec* loadCase);
    // The same for the record of the combination (index -1) or the extreme at the position.
    virtual int GetCombinationResult(CKombVxRec* combination, int index);

    CVxRecordList* GetList(int listType) { return *GetSubListPtr(listType); }

    float m_x = 0, m_y = 0, m_z = 0;

protected:
    static int AddLinked(CVxRecordList* list, CVxRecord* target, int index);
    static int RemoveLinked(CVxRecordList* list, CVxRecord* target, int index);
    static int Clear(CVxRecordList* list);
    bool IsNewAttachment(bool openingOrUndoing) const {
        return !openingOrUndoing && !HasState(stateReplacing);
    }
    void AddExistingCasesAndCombinations();
    // The node's displacement records: per combination, per load case and the extremes.
    KnuteFamily Displacements();

private:
    static const CVxSubListTable<CKnuteVxElem> kSubLists;

    CVxRecordList* m_pLoadCases = nullptr;     // 139
    CVxRecordList* m_pCombinations = nullptr;  // 140
    CVxRecordList* m_pExtremes = nullptr;      // 143
    CVxRecordList* m_pStatikk = nullptr;       // 146
};
