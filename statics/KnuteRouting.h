// The routing of the superposition calls of a node to one family of its result records: the
// per-combination list, the per-load-case list and the extremes. Nodes route displacements
// (CKnutKForskyRec, CKnutExtForskyRec) and support nodes also reactions (COpplKKreftRec,
// COpplExtKreftRec); both families offer the same accumulation operations.
#pragma once

#include <span>
#include <tuple>

#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StaticsRun.h"

class CEnkKombVxRec;

struct KnuteFamily {
    CVxRecordList* combinations;
    CVxRecordList* loadCases;
    CVxRecordList* extremes;
};

template <class Rec>
Rec* FamilyRecord(CVxRecordList* list, const CVxRecord* target) {
    return DynamicDowncast<Rec>(FindLinked(list, target));
}

template <class Rec>
int RouteCombinationScaled(const KnuteFamily& f, CKombVxRec* target, CKombVxRec* source,
                           float factor, int arg) {
    Rec* record = FamilyRecord<Rec>(f.combinations, target);
    return record != nullptr
               ? record->AddCombinationScaled(FindLinked(f.combinations, source), factor, arg)
               : 0;
}

template <class Rec>
int RouteLoadCaseScaled(const KnuteFamily& f, CKombVxRec* target, CLastVxRec* loadCase, int kind,
                        float factor, int arg) {
    Rec* record = FamilyRecord<Rec>(f.combinations, target);
    if (record == nullptr || f.loadCases == nullptr) return 0;
    return record->AddLoadCaseScaled(FindLinked(f.loadCases, loadCase), kind, factor, arg);
}

template <class Rec>
int RouteCombinationByEntry(const KnuteFamily& f, CKombVxRec* target, CKombVxRec* source,
                            CEnkKombVxRec* entry, int arg) {
    Rec* record = FamilyRecord<Rec>(f.combinations, target);
    return record != nullptr
               ? record->AddCombinationByEntry(FindLinked(f.combinations, source), entry, arg)
               : 0;
}

template <class Rec>
int RouteLoadCaseByEntry(const KnuteFamily& f, CKombVxRec* target, CLastVxRec* loadCase,
                         CEnkKombVxRec* entry, int arg) {
    Rec* record = FamilyRecord<Rec>(f.combinations, target);
    if (record == nullptr || f.loadCases == nullptr) return 0;
    return record->AddLoadCaseByEntry(FindLinked(f.loadCases, loadCase), entry, arg);
}

template <class Ext>
int RouteMerge(const KnuteFamily& f, int extremeIndex, CKombVxRec* combination) {
    if (f.extremes == nullptr) return 0;
    Ext* extreme = DynamicDowncast<Ext>(f.extremes->GetAt(extremeIndex));
    return extreme != nullptr ? extreme->Merge(FindLinked(f.combinations, combination), 0) : 0;
}

// One family's records as a node's superposition of many combinations reads them: each list is
// read once (LinkedRecords), not searched again for every entry of every combination.
template <class Rec>
struct FamilyRecords {
    explicit FamilyRecords(const KnuteFamily& f)
        : combinations(f.combinations), loadCases(f.loadCases) {}

    // The family's record of the combination (null when it has none of this class).
    Rec* Target(CKombVxRec* combination) const {
        return DynamicDowncast<Rec>(combinations.Find(combination));
    }
    // Adds the entry into the family's record of the combination, as RouteCombinationByEntry
    // (an entry with a solved pattern) or RouteLoadCaseByEntry would.
    int Add(Rec* record, const CombinationEntryRef& e, int arg) const {
        if (record == nullptr) return 0;
        if (e.pattern != nullptr)
            return record->AddCombinationByEntry(combinations.Find(e.pattern), e.entry, arg);
        if (!loadCases.HasList()) return 0;
        return record->AddLoadCaseByEntry(loadCases.Find(e.loadCase, e.loadCaseIndex), e.entry,
                                          arg);
    }

    LinkedRecords combinations;
    LinkedRecords loadCases;
};

// Superposes each combination's entries into the records of the node's families: entry by entry
// every family takes the entry (as the node's AddCombinationByEntry or AddLoadCaseByEntry routes
// it), and a combination stops after the first entry a family refused. 0 when one was refused.
template <class... Rec>
int SuperposeIntoFamilies(std::span<const CombinationEntriesOf> combinations, int arg,
                          const FamilyRecords<Rec>&... families) {
    int ok = 1;
    for (const CombinationEntriesOf& c : combinations) {
        const std::tuple<Rec*...> targets{families.Target(c.combination)...};
        for (const CombinationEntryRef& e : c.entries) {
            bool taken = true;
            ((taken &= families.Add(std::get<Rec*>(targets), e, arg) != 0), ...);
            if (!taken) {
                ok = 0;
                break;
            }
        }
    }
    return ok;
}
