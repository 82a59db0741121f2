// A load combination (list 119): a calculation type, a name and its entries (list 120), each a
// load case with its partial factors, kind and psi. The combination does no arithmetic itself:
// it announces itself to the model through the run record and superposes by handing its entries,
// in list order, to the run record, which passes them on to every member and node.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/data/VxSubListTable.h"

class CEnkKombVxRec;
class CLastVxRec;
class CTekKjoringRec;
class CKombVxRec;

// One entry of a combination as the superposition hands it on: the entry, its load case and, for
// a span-by-span entry whose pattern has been solved, the pattern combination taken instead.
struct CombinationEntryRef {
    CEnkKombVxRec* entry = nullptr;
    CLastVxRec* loadCase = nullptr;
    CKombVxRec* pattern = nullptr;
    // Where the load case stands in the run's list of load cases, which a section point's records
    // of the load cases follow: a hint, checked before use (-1 when not known).
    int loadCaseIndex = -1;
};
using CombinationEntries = std::span<const CombinationEntryRef>;
// Each entry in turn through the receiver's AddCombinationByEntry (an entry whose pattern has
// been solved) or AddLoadCaseByEntry; 0 at the first refusal.
template <class Receiver>
int AddEntriesOneByOne(Receiver& receiver, CKombVxRec* target, CombinationEntries entries,
                       int arg) {
    for (const CombinationEntryRef& e : entries) {
        const int taken = e.pattern != nullptr
                              ? receiver.AddCombinationByEntry(target, e.pattern, e.entry, arg)
                              : receiver.AddLoadCaseByEntry(target, e.loadCase, e.entry, arg);
        if (taken == 0) return 0;
    }
    return 1;
}

// A combination with its entries.
struct CombinationEntriesOf {
    CKombVxRec* combination = nullptr;
    CombinationEntries entries;
};

enum KombColumn {
    KOMB_TYPE =
        0,  // -2 not calculated, 0 ultimate, 1 characteristic, 2 frequent, 3 quasi-permanent
    KOMB_NAME = 1,
};

class CKombVxRec : public CVxRecord {
    VX_DECLARE_SERIAL(CKombVxRec)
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

    // Superposes the entries with their gamma max: 1 when every entry was taken, 0 at the first
    // entry the model refused (the entries before it stay added).
    virtual int Superpose(int arg);
    // The same, but every receiver reads gamma max, gamma min, kind and psi from the entry. The
    // entries go to the run record together, so that each element adds them all into its record
    // while it has it at hand; should an element refuse one, the results are reset and the entries
    // handed on one by one, leaving what the refusal leaves.
    virtual int SuperposeByEntry(int arg);
    // The entries as SuperposeByEntry hands them on.
    std::vector<CombinationEntryRef> GetEntryRefs();
    // Whether an entry is taken span by span (kind 2), which needs a pattern solved first.
    bool HasEntriesBySpan();
    virtual void ResetResults();
    virtual int AddCombinationScaled(CKombVxRec* source, float factor, int arg);
    virtual int AddLoadCaseScaled(CLastVxRec* loadCase, int kind, float factor, int arg);
    virtual int AddCombinationByEntry(CKombVxRec* source, CEnkKombVxRec* entry, int arg);
    int AddLoadCaseByEntry(CLastVxRec* loadCase, CEnkKombVxRec* entry, int arg);
    virtual int CombinationHookA(int value);
    virtual int CombinationHookB(int a, int b, int c);
    virtual int CombinationHookC();
    // The first nonzero validation code of the entries, else 0.
    virtual int Validate();

    bool IsCalculated() { return GetInt(KOMB_TYPE) != -2; }
    CVxRecordList* GetEntries() const { return m_pEntries; }

    std::int32_t m_type = 0;
    std::string m_name;

private:
    // Runs the entries through `add` in order; 0 at the first refusal.
    template <class Add>
    int ForEachEntry(Add add);

    int m_lastAnnouncedType = -1;
    static const CVxSubListTable<CKombVxRec> kSubLists;

    CVxRecordList* m_pEntries = nullptr;
};
