// The section point: a station along a member (list 113) at x mm from the member's start node.
// It keeps one result record per load case (list 133), one per calculated combination (134),
// the extremes (141, records told apart by their int column 1: 0 ultimate, 1 serviceability),
// one deflection record per serviceability combination (144) and the deflection extremes (147),
// and routes every superposition call to those records.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "statics/KombVxRec.h"
#include "statics/VxElemData.h"

class CEnkKombVxRec;
class CGenForskyRec;
class CKombVxRec;
class CLastVxRec;
class CStatikkTverr;
class CStavVxElem;
class CTKombSnittRec;
class CTLastSnittRec;

enum TverrColumn {
    TVERR_X = 0,         // mm from the start node
    TVERR_MADE = 1,      // station made by the member
    TVERR_TYPE = 2,      // record type
    TVERR_GEOMETRY = 3,  // link to the cross-section geometry (list 112)
};

class CVxTverrElem : public CVxElemData {
    VX_DECLARE_SERIAL(CVxTverrElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;
    void OnReplaced(CVxRecord* replaced) override;

    virtual CStavVxElem* GetMember();
    virtual double GetSectionValue();
    virtual void AddLoadCase(CLastVxRec* loadCase, int index);
    virtual void RemoveLoadCase(CLastVxRec* loadCase, int index);
    virtual void ClearLoadCases();
    // A combination of type -2 (not calculated) gets no records.
    virtual void AddCombination(CKombVxRec* combination, int index);
    virtual void OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index);
    virtual void RemoveCombination(CKombVxRec* combination, int index);
    virtual void ClearCombinations();
    // The superposition: each answers 0 when the target combination has no record here.
    virtual int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor, int arg);
    virtual int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                                  int arg);
    virtual int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                                      int arg);
    // Not virtual: the pattern loading adds a span's part into its pattern itself.
    int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry, int arg);
    // All entries of the combination into its record here, found once; 0 at the first entry
    // without a record.
    virtual int SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg);
    // Every combination with its entries, as SuperposeEntries one after the other, with this
    // point's records of the load cases taken once for all of them, by the superposition the
    // run chooses (CTekKjoringRec::NewSectionSuperposition). 0 when one was refused.
    int SuperposeCombinations(std::span<const CombinationEntriesOf> combinations, int arg);
    virtual int MergeIntoExtreme(int extremeIndex, CKombVxRec* combination);
    // Each (combination, extreme index) of `merged` in turn, as MergeIntoExtreme merges it;
    // `combinations` are merged's combinations (distinct, in the same order). 0 when one failed.
    int MergeIntoExtremes(std::span<const std::pair<CKombVxRec*, int>> merged,
                          std::span<CKombVxRec* const> combinations,
                          std::vector<CVxRecord*>& found);
    virtual int ResetCombinationResult(CKombVxRec* combination, int flag);
    virtual int AddLoadCaseHook(CKombVxRec* combination, CLastVxRec* loadCase, int a, int b);
    virtual int FinishCombination(CKombVxRec* combination);

    CStatikkTverr* GetStatikkObject() const;
    // x and the record of the load case (null when none).
    CTLastSnittRec* GetLoadCaseResult(float* x, CLastVxRec* loadCase);
    // x and the record of the combination (index -1), else the extreme whose column 1 is index.
    CTKombSnittRec* GetCombinationResult(float* x, CKombVxRec* combination, int index);
    // x and, when a point follows on the member, its x (answers 1); else 0.
    int GetSpan(float* x, float* nextX);
    CGenForskyRec* GetDeflectionRecord(CVxRecord* combination);
    CTKombSnittRec* GetExtreme(int extremeIndex);

    // The records a newly made station gets: one per load case, one per calculated combination
    // and one deflection record per calculated serviceability combination, each in list order.
    struct FreshLayout {
        std::vector<CVxRecord*> loadCases, combinations, deflections;
    };
    // Whether the station holds exactly the records a new one would get (of the classes its
    // lists make now, with nothing else linked to or from them), so that RenewAsNew may make it
    // equal to a new station instead of the member making one. With `probeClasses` each list
    // is asked for a record to compare classes with.
    bool CanRenew(const FreshLayout& layout, bool probeClasses);
    // Gives a station that CanRenew accepted the state of a new one at the same x with the same
    // geometry: every value back to its default (x kept), the record type written, the lists a
    // new station has empty emptied, the extremes numbered, and the back-references of its links
    // moved behind the others at their targets, in the order a new station would add them.
    void RenewAsNew(const FreshLayout& layout);

    // ---- a pattern loading's values beside the lists ----
    // When the run says so (CTekKjoringRec::KeepsBesideLists, asked as they are added: a run
    // whose pattern loading adds a span's part into a pattern itself, for a station whose records
    // take a pattern from its values alone), the temporary load case and pattern combinations
    // added come to the station without records: it keeps each pattern's values beside its
    // lists (the columns of a record of its combination list, by id, reset to 0) and nothing of
    // the case, until they are removed. The pattern loading then adds into those values, and the
    // superposition of a combination by its entries takes a pattern from them through the
    // combination's record (AddPatternValuesByEntry; the scaled addition and the flagged reset,
    // which the run does not use, refuse it). Nothing kept is stored or copied.
    // The values kept for the pattern combination, or null when it has a record here or none.
    float* PatternValues(const CVxRecord* pattern);
    // Resets the values kept for the pattern combination; false when none are kept for it.
    bool ResetPatternValues(const CVxRecord* pattern);
    // Whether the load case or combination is one the station keeps beside its lists.
    bool KeepsBeside(const CVxRecord* target) const;
    // A pattern's section forces added into the target record by the entry, from the pattern's
    // record or the values kept for it; 0 when neither is here.
    int AddPatternByEntry(CTKombSnittRec* record, CKombVxRec* pattern, CEnkKombVxRec* entry,
                          int arg);

    float GetX() { return GetFloat(TVERR_X); }
    CVxRecordList* GetList(int listType) { return *GetSubListPtr(listType); }

    float m_x = 0;
    std::int32_t m_made = 0;
    std::int32_t m_recordType = 0;
    CVxRecordPtr m_geometry;

private:
    // True (kept) when the run has the station keep the target beside its lists.
    bool KeepBeside(const CVxRecord* target);
    bool DropBeside(const CVxRecord* target);

    CTKombSnittRec* CombinationRecord(CVxRecord* combination);
    CTLastSnittRec* LoadCaseRecord(CVxRecord* loadCase);

    static const CVxSubListTable<CVxTverrElem> kSubLists;

    CVxRecordList* m_pChecks = nullptr;        // 135
    CVxRecordList* m_pStiffness = nullptr;     // 136
    CVxRecordList* m_pLoadCases = nullptr;     // 133
    CVxRecordList* m_pCombinations = nullptr;  // 134
    CVxRecordList* m_pExtremes = nullptr;      // 141
    CVxRecordList* m_pDeflections = nullptr;   // 144
    CVxRecordList* m_pDeflExtremes = nullptr;  // 147
    CVxRecordList* m_pStatikk = nullptr;       // 146

    struct Beside {
        const CVxRecord* target;
        float v[16];
    };
    std::unique_ptr<std::vector<Beside>> m_beside;  // while a pattern loading keeps any here
};

// True for the serviceability calculation types 1, 2 and 3.
inline bool IsServiceabilityType(int type) {
    return type >= 1 && type <= 3;
}
