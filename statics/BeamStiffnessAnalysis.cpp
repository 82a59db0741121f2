#include "statics/BeamStiffnessAnalysis.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "statics/ElementWindow.h"
#include "statics/EnkKombVxRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnutLForskyKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/OpplLKreftRec.h"
#include "statics/ResultColumns.h"
#include "statics/SingleLoadFormulas.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStavKB.h"
#include "statics/StavVxElem.h"
#include "statics/TKombKBSnittRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastKBSnittRec.h"
#include "statics/TridiagonalSystem.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxKStivhetRec.h"
#include "statics/VxMatrise.h"
#include "statics/VxTverrElem.h"

namespace {
// The end-force matrix the loads fill (the 2 × 3 matrix of a beam span).
constexpr int kEndForceCode = 3;

// The support type of every node in list order.
std::vector<int> NodeKinds(CStatBjelkVxRec* run) {
    std::vector<int> kinds;
    ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* r) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(r);
        kinds.push_back(node != nullptr ? node->GetSupportType() : kSupportFree);
    });
    return kinds;
}

// Empties the temporary pattern lists and the load cases' links to them when the run ends, also
// when a cancel unwinds it. The calculation's progress is kept away meanwhile (a cancelled one
// would throw again from these writes) and nothing enters the undo history.
class TemporaryListsCleaner {
public:
    explicit TemporaryListsCleaner(CStatBjelkVxRec* run) : m_run(run) {}
    TemporaryListsCleaner(const TemporaryListsCleaner&) = delete;
    TemporaryListsCleaner& operator=(const TemporaryListsCleaner&) = delete;
    ~TemporaryListsCleaner() {
        CVxCalculationProgress* progress = CalculationProgress;
        CalculationProgress = nullptr;
        CPxtDocument* doc = m_run->GetDocument();
        CVxUndoSuspension suspended(doc != nullptr ? &doc->GetUndoList() : nullptr);
        try {
            ForEachRecord(m_run->LoadCases(), [](CVxRecord* c) {
                if (c->GetLink(LAST_PATTERN) != nullptr) c->SetLink(nullptr, LAST_PATTERN);
            });
            for (CVxRecordList* list : {m_run->PatternCases(), m_run->PatternCombinations()})
                if (list != nullptr && list->GetCount() > 0) list->RemoveAll(0, nullptr);
        } catch (...) {
            // Nothing may leave a destructor; what could not be cleared is cleared by the next
            // run, which empties both lists first.
        }
        CalculationProgress = progress;
    }

private:
    CStatBjelkVxRec* m_run;
};

// ---- the steps of a statics run ----

// A fresh beam's stations each link every load case and calculated combination once (and the
// serviceability combinations once more, by their displacements): those take the room for the
// stations of the subdivision at once instead of growing step by step as the stations come.
void ReserveForFreshStations(CStatBjelkVxRec* run) {
    std::size_t fresh = 0;
    ForEachRecord(run->Members(), [&](CVxRecord* r) {
        fresh += static_cast<std::size_t>(static_cast<CStavVxElem*>(r)->FreshStationsAtLeast(0));
    });
    if (fresh == 0) return;
    ForEachRecord(run->LoadCases(), [&](CVxRecord* c) { c->ReserveBackReferences(fresh); });
    ForEachRecord(run->Combinations(), [&](CVxRecord* r) {
        auto* combination = static_cast<CKombVxRec*>(r);
        if (!combination->IsCalculated()) return;
        const bool twice = IsServiceabilityType(combination->GetInt(KOMB_TYPE));
        combination->ReserveBackReferences(twice ? 2 * fresh : fresh);
    });
}

// Whether the stations a member has just built or renewed as new hold, for the load cases and
// combinations, records of the beam's own classes, which hold what their reset leaves (every value
// 0) as new ones do: a build makes the records of a list of every station of one class, and a
// renewal keeps only stations whose records are of the classes a build makes.
bool HoldsNewRecordsOfOwnClasses(CStavVxElem* member) {
    CVxTverrElem* first = member->GetSection(0);
    if (first == nullptr) return true;
    const auto madeOf = [](CVxRecordList* list, const CRuntimeClass* own) {
        return list == nullptr || list->GetCount() == 0 || list->GetHead()->IsExactly(own);
    };
    return madeOf(first->GetList(kListSectionLoadCase), RUNTIME_CLASS(CTLastKBSnittRec)) &&
           madeOf(first->GetList(kListSectionCombination), RUNTIME_CLASS(CTKombKBSnittRec));
}

// The section points of every span as a fresh build would make them (kept where they stand) and
// no result of a previous run: the load cases' section,
// displacement and reaction records and every combination's records are reset.
void ResetResults(CStatBjelkVxRec* run) {
    if (CVxRecordList* patterns = run->PatternCombinations(); patterns != nullptr)
        patterns->RemoveAll(0, nullptr);
    std::vector<CLastVxRec*> cases;
    ForEachRecord(run->LoadCases(),
                  [&](CVxRecord* r) { cases.push_back(static_cast<CLastVxRec*>(r)); });
    std::vector<CKombVxRec*> combinations;
    ForEachRecord(run->Combinations(),
                  [&](CVxRecord* r) { combinations.push_back(static_cast<CKombVxRec*>(r)); });
    {
        CLastVxRec::StationPass pass;
        // Renewed stations take their back-references to the end of their targets' lists in
        // the order a build makes them, which after a calculation is mostly the order they
        // stand in already.
        CVxRecord::BackReferenceMoves moves;
        ReserveForFreshStations(run);
        // Span by span, its stations and then every case and combination at each, while the
        // span's records are still at hand (the run's resets of a case or combination do the
        // same over the whole beam, one after the other).
        ForEachRecord(run->Members(), [&](CVxRecord* r) {
            auto* member = static_cast<CStavVxElem*>(r);
            const int builds = member->FreshBuilds(), renewals = member->Renewals();
            member->UpdateSections(0);
            for (CLastVxRec* loadCase : cases) member->ResetLoadCaseResults(loadCase);
            const bool asNew = member->FreshBuilds() != builds || member->Renewals() != renewals;
            if (!asNew || !HoldsNewRecordsOfOwnClasses(member))
                member->ResetSectionResults(cases, combinations);
        });
    }
    // Node by node, every case and combination at each.
    ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* n) {
        auto* node = static_cast<CKnuteOpplElem*>(n);
        for (CLastVxRec* loadCase : cases) {
            node->GetLoadCaseDisplacement(loadCase);
            node->CalcLoadCaseReaction(loadCase);
        }
        for (CKombVxRec* combination : combinations) node->GetCombinationResult(combination, -1);
    });
}

// The rotational stiffness of the beam: one unknown per node that is not a cantilever end.
struct StiffnessSystem {
    explicit StiffnessSystem(CStatBjelkVxRec* run)
        : n(CountUnknowns(run)), K(n), smallestDiagonal(static_cast<std::size_t>(n), kNone) {}
    static int CountUnknowns(CStatBjelkVxRec* run) {
        const std::vector<int> kinds = NodeKinds(run);
        return static_cast<int>(
            std::count_if(kinds.begin(), kinds.end(), [](int kind) { return kind != 0; }));
    }
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    int n;
    int m = 0;             // spans assembled (both ends supported)
    CTridiagonalSystem K;  // factored in place
    // The smallest diagonal span stiffness at each unknown; it bounds the node's spring.
    std::vector<double> smallestDiagonal;
};

// Adds every span's stiffness into K, each span coupling the unknowns of its two supported ends.
// False (after the matrix message) when a span's stiffness cannot be formed.
bool AssembleSpans(CStatBjelkVxRec* run, StiffnessSystem& system) {
    bool failed = false;
    int failCode = CVxMatrise::kInvertRefused;
    int i = 0;
    ForEachRecord(run->Members(), [&](CVxRecord* r) {
        if (failed) return;
        auto* member = static_cast<CStavVxElem*>(r);
        const int formed = member->CalcStiffness(1);
        const CVxMatrise* Km = member->GetStiffnessMatrix();
        if (formed == 0 || Km == nullptr) {
            CVxRecordList* list = member->GetList(kListStiffness);
            auto* record =
                list != nullptr ? DynamicDowncast<CVxKStivhetRec>(list->GetHead()) : nullptr;
            if (record != nullptr && record->GetInversionCode() != CVxMatrise::kInvertDone)
                failCode = record->GetInversionCode();
            failed = true;
            return;
        }
        const int code = member->GetEndCode();
        if (StartKind(code) == 0 || EndKind(code) == 0) return;
        system.K.AddBlock(i, *Km);
        double& start = system.smallestDiagonal[static_cast<std::size_t>(i)];
        double& end = system.smallestDiagonal[static_cast<std::size_t>(i) + 1];
        start = std::min(start, Km->Element(0, 0));
        end = std::min(end, Km->Element(1, 1));
        ++i;
    });
    if (failed) {
        run->ShowMatrixError(failCode);
        return false;
    }
    system.m = i;
    return true;
}

// The nodes' rotational springs on the diagonal (capped, see kSpringCapFactor); a fixed node's
// row and column keep only 1 on the diagonal.
void AddSupports(CStatBjelkVxRec* run, StiffnessSystem& system) {
    int j = 0;
    ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* r) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(r);
        const int kind = node != nullptr ? node->GetSupportType() : kSupportFree;
        if (kind == kSupportCantilever) return;
        double spring = node != nullptr ? node->GetSpringTotal() : 0.0;
        const double smallest = system.smallestDiagonal[static_cast<std::size_t>(j)];
        if (smallest != StiffnessSystem::kNone)
            spring = std::min(spring, CBeamStiffnessAnalysis::kSpringCapFactor * smallest);
        system.K.Diagonal(j) += spring;
        if (kind == kSupportFixed) system.K.Fix(j);
        ++j;
    });
}

// K factored for every case of the run; 0 (after the matrix message) when it cannot be.
int Factor(CStatBjelkVxRec* run, StiffnessSystem& system) {
    const int code = system.K.Factor();
    if (code == CVxMatrise::kInvertDone) return 1;
    run->ShowMatrixError(code);
    return 0;
}

// A case's end forces with the factored system: its fixed-end forces, the rotations of the
// nodes (written to their displacement records) and the spans' end forces from them; the
// section forces and reactions are left to the caller.
void SolveEndForces(CStatBjelkVxRec* run, CLastKBRec* beamCase, int n, const CTridiagonalSystem& K);

// The section forces of solved cases, span after span: at each span every case clears its
// records there, gives them the span's end forces and adds its loads on the span (in the order
// ApplySectionLoads adds them). Each record takes what ApplySectionForces of its case would give
// it, while a span's section points are visited once for all cases, not once per case.
void ApplySectionForcesSpanBySpan(CStatBjelkVxRec* run, const std::vector<CLastKBRec*>& cases) {
    std::vector<CStavVxElem*> members;
    std::unordered_map<const CVxRecord*, int> memberIndex;
    ForEachRecord(run->Members(), [&](CVxRecord* r) {
        memberIndex.emplace(r, static_cast<int>(members.size()));
        members.push_back(static_cast<CStavVxElem*>(r));
    });
    // Each case's load parts with the index of their span, stably by span; a part on a span
    // outside the list (no span point of the list takes it) sorts last.
    using Part = std::pair<int, CLastKBRec::SpanLoad>;
    std::vector<std::vector<Part>> parts(cases.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        for (const CLastKBRec::SpanLoad& part : cases[c]->SectionLoads()) {
            const auto at = memberIndex.find(part.span);
            parts[c].emplace_back(at != memberIndex.end() ? at->second : INT_MAX, part);
        }
        std::stable_sort(parts[c].begin(), parts[c].end(),
                         [](const Part& a, const Part& b) { return a.first < b.first; });
    }
    std::vector<std::size_t> next(cases.size(), 0);
    const std::vector<CLastVxRec*> asCases(cases.begin(), cases.end());
    std::vector<std::vector<const CLastKBRec::SpanLoad*>> onSpan(cases.size());
    CVxMatrise row(1, 3);
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            onSpan[c].clear();
            for (; next[c] < parts[c].size() && parts[c][next[c]].first == static_cast<int>(i);
                 ++next[c])
                onSpan[c].push_back(&parts[c][next[c]].second);
        }
        // Each record of the span takes its case's loads on the span as ApplySectionLoad adds
        // them, right after its end forces (a case's loads on a span reach only the span's
        // records of that case).
        members[i]->RestartSectionLoadCaseResults(
            asCases, [&](std::size_t c, CTLastSnittRec* record, float x) {
                for (const CLastKBRec::SpanLoad* part : onSpan[c]) {
                    for (int k = 0; k < 3; ++k) row.Element(0, k) = 0.0;
                    CLastKBRec::AddSectionPart(*part, x, row);
                    record->AddRow(row);
                }
            });
        PumpCalculationProgress();  // the records took their values directly
    }
    for (std::size_t c = 0; c < cases.size(); ++c)
        for (; next[c] < parts[c].size(); ++next[c])
            cases[c]->ApplySectionLoad(parts[c][next[c]].second);
}

// Every load case loses its links to a pattern and a source case; while ok, each is solved:
// its end forces case by case, then the section forces of all of them span by span, then the
// reactions case by case (each step reads only what the steps before it wrote for the same
// case). Answers ok after the cases (0 from the first failure on).
int SolveLoadCases(CStatBjelkVxRec* run, const StiffnessSystem& system, int ok) {
    std::vector<CLastKBRec*> solved;
    ForEachRecord(run->LoadCases(), [&](CVxRecord* r) {
        auto* loadCase = static_cast<CLastVxRec*>(r);
        loadCase->SetLink(nullptr, LAST_PATTERN);
        loadCase->SetLink(nullptr, LAST_SOURCE);
        if (ok == 0) return;
        if (auto* beamCase = DynamicDowncast<CLastKBRec>(loadCase)) {
            SolveEndForces(run, beamCase, system.n, system.K);
            solved.push_back(beamCase);
        }
    });
    ApplySectionForcesSpanBySpan(run, solved);
    for (CLastKBRec* loadCase : solved) loadCase->CollectReactions();
    return ok;
}

// The load cases let go of the pattern combinations a combination asked for. The patterns stay,
// with their records at every section point and node, for the next combination's span-by-span
// entries (SolvePatternLoading); the run's end removes them.
void ReleasePatternCombinations(CStatBjelkVxRec* run) {
    ForEachRecord(run->LoadCases(), [&](CVxRecord* c) {
        if (c->GetLink(LAST_PATTERN) != nullptr) c->SetLink(nullptr, LAST_PATTERN);
    });
}

// Superposes combinations without span-by-span entries together, span by span (see
// RelaySuperposeCombinations). Should a span or node refuse, each combination is superposed again
// on its own, as it would have been alone.
void SuperposeTogether(CStatBjelkVxRec* run, std::vector<CKombVxRec*>& combinations) {
    if (combinations.empty()) return;
    std::vector<std::vector<CombinationEntryRef>> entries;
    std::vector<CombinationEntriesOf> together;
    entries.reserve(combinations.size());
    // Reset together where each would reset its results through this run.
    bool ofRun = true;
    for (CKombVxRec* combination : combinations)
        if (GetTekRun(combination) != run) ofRun = false;
    if (ofRun) run->ResetCombinationResultsTogether(combinations);
    for (CKombVxRec* combination : combinations) {
        entries.push_back(combination->GetEntryRefs());
        if (!ofRun) combination->ResetResults();
        together.push_back({combination, entries.back()});
    }
    if (run->SuperposeCombinations(together, 0) == 0)
        for (CKombVxRec* combination : combinations) combination->SuperposeByEntry(0);
    combinations.clear();
}

// The load case a span-by-span entry takes, or null (for any other entry too).
CLastVxRec* CaseBySpan(CEnkKombVxRec* entry) {
    if (entry->GetInt(ENK_KIND) != ENK_VARIABLE_BY_SPAN) return nullptr;
    return DynamicDowncast<CLastVxRec>(entry->GetLink(ENK_LOADCASE));
}

// Solves the pattern of a span-by-span entry's load case while ok; answers ok afterwards.
int SolvePatternOf(CStatBjelkVxRec* run, const StiffnessSystem& system, CEnkKombVxRec* entry,
                   int ok) {
    CLastVxRec* loadCase = CaseBySpan(entry);
    if (ok == 0 || loadCase == nullptr) return ok;
    return run->SolvePatternLoading(loadCase, system.m, system.n, entry, system.K) != 0 ? 1 : 0;
}

// A combination with span-by-span entries: every such entry's pattern solved (while ok), then
// all entries superposed at once. Answers ok afterwards.
int SuperposeAfterPatterns(CStatBjelkVxRec* run, const StiffnessSystem& system,
                           CKombVxRec* combination, int ok) {
    ForEachRecord(*combination->GetSubListPtr(kListEntries), [&](CVxRecord* e) {
        ok = SolvePatternOf(run, system, static_cast<CEnkKombVxRec*>(e), ok);
    });
    combination->SuperposeByEntry(0);
    return ok;
}

// The same in runs of entries, each ending at a span-by-span entry whose pattern is solved just
// before the run is superposed: a pattern no later entry asks for goes free for the next one, so
// that one pattern (with its records at every node and section point) serves them in turn
// instead of one each. Every value takes the entries in the same order as at once. Should a run
// be refused, the combination is done again at once from the start.
int SuperposeInRuns(CStatBjelkVxRec* run, const StiffnessSystem& system, CKombVxRec* combination,
                    int ok) {
    CVxRecordList* list = *combination->GetSubListPtr(kListEntries);
    if (list == nullptr || GetTekRun(combination) != run)
        return SuperposeAfterPatterns(run, system, combination, ok);
    std::vector<CEnkKombVxRec*> entries;
    ForEachRecord(list, [&](CVxRecord* e) { entries.push_back(static_cast<CEnkKombVxRec*>(e)); });
    const int okBefore = ok;
    combination->ResetResults();
    std::size_t start = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CLastVxRec* loadCase = CaseBySpan(entries[i]);
        if (loadCase == nullptr && i + 1 < entries.size()) continue;
        ok = SolvePatternOf(run, system, entries[i], ok);
        const std::vector<CombinationEntryRef> refs = combination->GetEntryRefs();
        if (refs.size() != entries.size() ||
            run->SuperposeEntries(combination,
                                  CombinationEntries(refs).subspan(start, i + 1 - start), 0) == 0) {
            ReleasePatternCombinations(run);
            return SuperposeAfterPatterns(run, system, combination, okBefore);
        }
        start = i + 1;
        if (loadCase == nullptr || loadCase->GetLink(LAST_PATTERN) == nullptr) continue;
        const bool askedAgain =
            std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                        [&](CEnkKombVxRec* e) { return CaseBySpan(e) == loadCase; });
        if (!askedAgain) loadCase->SetLink(nullptr, LAST_PATTERN);
    }
    return ok;
}

// Every active combination: one with span-by-span entries superposes them with their patterns
// (solved while ok) and its patterns go; the combinations between those are superposed
// together. Answers ok afterwards.
int SolveCombinations(CStatBjelkVxRec* run, const StiffnessSystem& system, int ok) {
    std::vector<CKombVxRec*> plain;
    ForEachRecord(run->Combinations(), [&](CVxRecord* r) {
        auto* combination = static_cast<CKombVxRec*>(r);
        if (combination->GetInt(KOMB_TYPE) == -2) return;
        if (!combination->HasEntriesBySpan()) {
            plain.push_back(combination);
            return;
        }
        SuperposeTogether(run, plain);
        ok = SuperposeInRuns(run, system, combination, ok);
        ReleasePatternCombinations(run);
    });
    SuperposeTogether(run, plain);
    return ok;
}

// The envelopes, then every span's force rows (the two extremes and every combination); 0 when
// one of them failed.
int Envelopes(CStatBjelkVxRec* run) {
    int result = run->CalcEnvelopes();
    std::vector<CKombVxRec*> combinations;
    ForEachRecord(run->Combinations(),
                  [&](CVxRecord* c) { combinations.push_back(static_cast<CKombVxRec*>(c)); });
    ForEachRecord(run->Members(), [&](CVxRecord* r) {
        auto* member = static_cast<CStavVxElem*>(r);
        for (int extreme = 0; extreme < 2; ++extreme)
            if (member->FillSpanForces(nullptr, extreme) == 0) result = 0;
        if (member->FillSpanForcesOf(combinations) == 0) result = 0;
        PumpCalculationProgress();
    });
    return result;
}

// ---- the pattern loading, span by span ----

// The beam as the pattern loading walks it: members and nodes in list order, where node i is the
// start of member i and node i + 1 its end, with the unknowns of their rotations in K and the
// span stiffness of each member.
struct PatternBeam {
    std::vector<CStavVxElem*> members;
    std::vector<CKnuteVxElem*> nodes;
    std::vector<int> memberUnknown;  // the first unknown a member's ends add into (k of the solve)
    std::vector<int> memberCode;     // the member's end code
    std::vector<int> nodeUnknown;    // a node's unknown, -1 for a cantilever end
    std::vector<std::size_t> fixedUnknowns;  // the unknowns of fixed nodes, whose load is 0
    std::vector<double> stiffness;           // the 2 x 2 span stiffness of each member, row by row
    std::vector<double> length;
    bool windowed = false;  // false when the lists do not lie as above: the whole beam every time
};

PatternBeam LayOutPatternBeam(CStatBjelkVxRec* run, int n) {
    PatternBeam b;
    ForEachRecord(run->Members(),
                  [&](CVxRecord* r) { b.members.push_back(static_cast<CStavVxElem*>(r)); });
    ForEachRecord(run->GetList(kListNodes),
                  [&](CVxRecord* r) { b.nodes.push_back(static_cast<CKnuteVxElem*>(r)); });
    if (b.nodes.size() != b.members.size() + 1) return b;
    int j = 0;
    for (CKnuteVxElem* node : b.nodes) {
        auto* support = DynamicDowncast<CKnuteOpplKBElem>(node);
        const int kind = support != nullptr ? support->GetSupportType() : kSupportFree;
        if (kind == kSupportCantilever) {
            b.nodeUnknown.push_back(-1);
            continue;
        }
        if (j >= n) return b;
        if (kind == kSupportFixed) b.fixedUnknowns.push_back(static_cast<std::size_t>(j));
        b.nodeUnknown.push_back(j++);
    }
    int k = 0;
    for (std::size_t i = 0; i < b.members.size(); ++i) {
        CStavVxElem* member = b.members[i];
        if (member->GetLink(STAV_START) != b.nodes[i] ||
            member->GetLink(STAV_END) != b.nodes[i + 1])
            return b;
        const int code = member->GetEndCode();
        const CVxMatrise* Km = member->GetStiffnessMatrix();
        const bool both = StartKind(code) != 0 && EndKind(code) != 0;
        if (k >= n || (both && (k + 1 >= n || Km == nullptr))) return b;
        b.memberUnknown.push_back(k);
        b.memberCode.push_back(code);
        for (int e = 0; e < 4; ++e) b.stiffness.push_back(both ? Km->Element(e / 2, e % 2) : 0.0);
        b.length.push_back(member->GetLength());
        if (both) ++k;
    }
    b.windowed = true;
    return b;
}

// The work vectors of a pattern's parts, kept from part to part: a long beam's parts would
// otherwise each allocate and free them.
struct PatternScratch {
    std::vector<double> D;  // the load vector, then the rotations
    // The entries of D the last part wrote (start > end: none); the others are +0.
    std::size_t writtenStart = 1, writtenEnd = 0;
    std::vector<double> moment, shear, rotation;
    // A member's section points with the part's and the pattern's records there, looked up at
    // the member's first visit while one pattern is made (neither record list changes then),
    // with what the records' classes decide.
    struct Station {
        CVxTverrElem* section;
        float x;
        CTLastSnittRec* partRecord;  // null where the station keeps the pattern's values
        CTKombSnittRec* patternRecord;
        float* patternValues;  // the values the station keeps for the pattern
        // The pattern record's run-time class; null without a pattern record, or for one not
        // exactly of its class's type (it takes the part by its record).
        const CRuntimeClass* patternClass;
        bool beamsPart;     // the part's record is of the beam's own class
        bool beamsPattern;  // and so is the pattern's
    };
    std::vector<std::vector<Station>> stations;  // by member; see `looked`
    std::vector<char> looked;                    // by member: its stations are at hand
};

// The members a span's part reaches: the rotations of the solution fall off geometrically away
// from the loaded span (by about a quarter per span on an even beam), and beyond some span every
// rotation, end moment and end shear a member takes is below the double-precision resolution
// (2^-53) of the largest of its kind in the part. Those members, and the nodes between them, are
// left out of the part: what they would add cannot change a value of the part's own size, and the
// results are stored in single precision. The first and last member of the window, the loaded
// member always inside.
std::pair<int, int> PartWindow(const PatternBeam& b, const std::vector<double>& theta, int loaded,
                               PatternScratch& scratch, std::size_t solvedStart,
                               std::size_t solvedEnd) {
    const int count = static_cast<int>(b.members.size());
    // Only members with an unknown in [solvedStart, solvedEnd] can have anything but 0 (every
    // rotation outside is +0): the others neither reach nor raise a peak.
    int from = loaded, to = loaded;
    while (from > 0 &&
           static_cast<std::size_t>(b.memberUnknown[static_cast<std::size_t>(from - 1)]) + 1 >=
               solvedStart)
        --from;
    while (to + 1 < count &&
           static_cast<std::size_t>(b.memberUnknown[static_cast<std::size_t>(to + 1)]) <= solvedEnd)
        ++to;
    const auto span = static_cast<std::size_t>(to - from + 1);
    std::vector<double>& moment = scratch.moment;
    std::vector<double>& shear = scratch.shear;
    std::vector<double>& rotation = scratch.rotation;
    moment.assign(span, 0.0);
    shear.assign(span, 0.0);
    rotation.assign(span, 0.0);
    double peakMoment = 0, peakShear = 0, peakRotation = 0;
    for (int i = from; i <= to; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const auto at = static_cast<std::size_t>(i - from);
        const int code = b.memberCode[u];
        const int k = b.memberUnknown[u];
        if (StartKind(code) == 0 || EndKind(code) == 0) {
            rotation[at] = std::fabs(theta[static_cast<std::size_t>(k)]);
        } else {
            const double ta = theta[static_cast<std::size_t>(k)];
            const double tb = theta[static_cast<std::size_t>(k) + 1];
            const double* K = &b.stiffness[4 * u];
            const double r0 = K[0] * ta + K[1] * tb;
            const double r1 = K[2] * ta + K[3] * tb;
            moment[at] = std::max(std::fabs(r0), std::fabs(r1));
            shear[at] = b.length[u] > 0 ? std::fabs(r0 + r1) / b.length[u] : 0.0;
            rotation[at] = std::max(std::fabs(ta), std::fabs(tb));
        }
        peakMoment = std::max(peakMoment, moment[at]);
        peakShear = std::max(peakShear, shear[at]);
        peakRotation = std::max(peakRotation, rotation[at]);
    }
    constexpr double kResolution = std::numeric_limits<double>::epsilon() / 2;
    const auto reaches = [&](int i) {
        const auto at = static_cast<std::size_t>(i - from);
        return moment[at] > kResolution * peakMoment || shear[at] > kResolution * peakShear ||
               rotation[at] > kResolution * peakRotation;
    };
    int first = loaded, last = loaded;
    for (int i = from; i < loaded; ++i)
        if (reaches(i)) {
            first = i;
            break;
        }
    for (int i = to; i > loaded; --i)
        if (reaches(i)) {
            last = i;
            break;
        }
    return {first, last};
}

// The last member the loads of `part` lie on, none before member `loaded`: a load's own member,
// and for a trapezoid that runs past it the members its split over the spans reads (as the case
// applies its loads).
int LastLoadedMember(const PatternBeam& b, CLastKBRec* part, int loaded) {
    const int count = static_cast<int>(b.members.size());
    int last = loaded;
    ForEachRecord(part->GetLoads(), [&](CVxRecord* r) {
        auto* load = static_cast<CEnkLastVxRec*>(r);
        const CVxRecord* member = load->GetMember();
        int i = loaded;
        while (i < count && b.members[static_cast<std::size_t>(i)] != member) ++i;
        if (i == count) {  // not found after the loaded member: every member to the end
            last = count - 1;
            return;
        }
        last = std::max(last, i);
        if (load->m_type != 3) return;
        std::vector<double> lengths;
        std::vector<SplitPart> parts;
        for (int j = i; j < count; ++j) {
            lengths.push_back(b.length[static_cast<std::size_t>(j)]);
            if (load->SplitOverSpans(lengths, parts)) {
                last = std::max(last, j);
                return;
            }
        }
        // Past the beam's end: the load is not applied.
    });
    return last;
}

// Turns a span's fixed-end forces into its end forces once the end rotations are known: the end
// moments lose the moments the rotations make (stiffness × rotations), the end shears the couple
// those moments make over the span. The work matrices are kept between spans, as one solve makes
// them all in a row.
struct EndForceUpdate {
    CVxMatrise t{2, 1}, r{2, 1}, E{2, 3};

    void Apply(CVxEndKreftRec* forces, const CVxMatrise& F, const CVxMatrise& Km, double start,
               double end, float L) {
        // F is mostly the record's own matrix: read before the record is reset.
        const CVxMatrise& rows = Make(F, Km, start, end, L);
        forces->Reset();
        forces->Add(rows, kEndForceCode);
    }
    // The end forces (rows start and end) from the fixed-end forces F and the end rotations.
    const CVxMatrise& Make(const CVxMatrise& F, const CVxMatrise& Km, double start, double end,
                           float L) {
        E.Assign(F);
        t.Element(0, 0) = start;
        t.Element(1, 0) = end;
        r.SetProduct(Km, t);
        E.Element(0, 0) -= r.Element(0, 0);
        E.Element(1, 0) -= r.Element(1, 0);
        const double shear = (r.Element(0, 0) + r.Element(1, 0)) / L;
        E.Element(0, 1) -= shear;
        E.Element(0, 2) = E.Element(0, 1);
        E.Element(1, 1) += shear;
        E.Element(1, 2) = -E.Element(1, 1);
        return E;
    }
};

// The pattern's one entry: the temporary case with the factors of the span-by-span entry, written
// as a new entry would be; a pattern taken again has its entry rewritten.
CEnkKombVxRec* PatternEntry(CKombKBRec* pattern, CLastKBRec* part, float gammaMax, float gammaMin,
                            float psi) {
    CVxRecordList* entries = pattern->GetEntries();
    if (entries == nullptr || entries->GetCount() != 1) {
        if (entries != nullptr) entries->RemoveAll(0, nullptr);
        return pattern->AddEntry(part, gammaMax, ENK_VARIABLE_TOTAL, gammaMin, psi);
    }
    auto* e = static_cast<CEnkKombVxRec*>(entries->GetHead());
    if (e->PeekLink(ENK_LOADCASE) != part) e->SetLink(part, ENK_LOADCASE);
    e->SetFloat(gammaMax, ENK_GAMMA_MAX);
    e->SetInt(ENK_VARIABLE_TOTAL, ENK_KIND);
    e->SetFloat(gammaMin, ENK_GAMMA_MIN);
    e->SetFloat(psi, ENK_PSI);
    return e;
}

// Adds the solved `part` into the pattern by the entry over the window: at every section point
// of its members and at its nodes. A section point's values of the part are those its record of
// the part would hold after ApplySectionForces (cleared, the span's end forces of the part at x,
// then each load's row in the order ApplySectionLoads adds them, each step rounded to single
// precision as the record rounds it), added by the terms the pattern's records take the part
// with: the part is added once, and its section records are read by nothing else. A station
// that keeps the pattern's values beside its lists takes them there the same way (it has no
// record of the part). Where the records are of other classes than the beam's own, the part's
// record takes the values and the pattern's record takes them from it, as a whole-window
// superposition would.
void AddPartIntoPattern(const PatternBeam& b, const ElementWindow& window, CLastKBRec* part,
                        CKombKBRec* pattern, CEnkKombVxRec* entry, PatternScratch& scratch) {
    const std::vector<CLastKBRec::SpanLoad> loads = part->SectionLoads();
    const result_columns::EntryFactors keptFactors = result_columns::FactorsOf(entry, false);
    CTKombSnittRec::CaseTerms terms;
    const CRuntimeClass* preparedBy = nullptr;  // the class of the record the terms are from
    CVxMatrise row(1, 3);
    std::vector<const CLastKBRec::SpanLoad*> own;
    if (scratch.looked.size() != b.members.size()) {
        scratch.looked.assign(b.members.size(), 0);
        scratch.stations.assign(b.members.size(), {});
    }
    for (int i = window.first; i <= window.last; ++i) {
        const auto u = static_cast<std::size_t>(i);
        CStavVxElem* member = b.members[u];
        CVxRecord* endForces = member->GetEndForces(nullptr, nullptr, part);
        auto* forces = DynamicDowncast<CVxEndKreftRec>(endForces);
        const CVxMatrise* F = forces != nullptr ? forces->GetMatrix(kEndForceCode) : nullptr;
        own.clear();
        for (const CLastKBRec::SpanLoad& load : loads)
            if (load.span == member) own.push_back(&load);
        std::vector<PatternScratch::Station>& stations = scratch.stations[u];
        if (scratch.looked[u] == 0) {
            stations.clear();
            ForEachRecord(member->GetList(kListSectionPoints), [&](CVxRecord* r) {
                auto* section = static_cast<CVxTverrElem*>(r);
                if (float* kept = section->PatternValues(pattern)) {
                    stations.push_back(
                        {section, section->m_x, nullptr, nullptr, kept, nullptr, true, true});
                    return;
                }
                float x = 0;
                CTLastSnittRec* record = section->GetLoadCaseResult(&x, part);
                if (record == nullptr) return;
                CTKombSnittRec* target = section->GetCombinationResult(nullptr, pattern, -1);
                const CRuntimeClass* targetClass =
                    target != nullptr ? target->GetExactRuntimeClass() : nullptr;
                stations.push_back({section, x, record, target, nullptr, targetClass,
                                    record->IsExactly(RUNTIME_CLASS(CTLastKBSnittRec)),
                                    targetClass == RUNTIME_CLASS(CTKombKBSnittRec)});
            });
            scratch.looked[u] = 1;
        }
        // The part's section forces at x as its record would hold them.
        const auto valuesAt = [&](float x) {
            SectionCaseValues values{0.0f, 0.0f, 0.0f};
            if (F != nullptr) CTLastKBSnittRec::AddEndForces(values, *F, x);
            for (const CLastKBRec::SpanLoad* load : own) {
                for (int c = 0; c < 3; ++c) row.Element(0, c) = 0.0;
                CLastKBRec::AddSectionPart(*load, x, row);
                CTLastKBSnittRec::AddRow(values, row);
            }
            return values;
        };
        for (const PatternScratch::Station& station : stations) {
            CVxTverrElem* section = station.section;
            const float x = station.x;
            if (station.patternValues != nullptr) {
                CTKombKBSnittRec::AddByFactors(station.patternValues,
                                               CTKombKBSnittRec::ForcesOf(valuesAt(x), 1.0f),
                                               keptFactors);
                continue;
            }
            CTLastSnittRec* record = station.partRecord;
            CTKombSnittRec* target = station.patternRecord;
            if (target != nullptr && preparedBy == nullptr && station.patternClass != nullptr) {
                terms = target->PrepareCaseTerms(part, entry);
                preparedBy = station.patternClass;
            }
            if (target == nullptr || !terms.valid || station.patternClass == nullptr ||
                station.patternClass != preparedBy || !station.beamsPart) {
                record->Reset();
                record->AddEndForces(endForces, x);
                for (const CLastKBRec::SpanLoad* load : own) {
                    CVxMatrise fresh(1, 3);
                    CLastKBRec::AddSectionPart(*load, x, fresh);
                    record->AddRow(fresh);
                }
                section->AddLoadCaseByEntry(pattern, part, entry, 0);
                continue;
            }
            const SectionCaseValues values = valuesAt(x);
            // The beam's own pattern record takes the values as its AddCaseValues would.
            if (station.beamsPattern)
                CTKombKBSnittRec::AddByFactors(static_cast<CTKombKBSnittRec*>(target)->v,
                                               CTKombKBSnittRec::ForcesOf(values, 1.0f),
                                               {terms.gmax, terms.gmin});
            else
                target->AddCaseValues(values, terms);
        }
    }
    for (int i = window.first; i <= window.last + 1; ++i)
        b.nodes[static_cast<std::size_t>(i)]->AddLoadCaseByEntry(pattern, part, entry, 0);
}

// A node at an edge of the window that is not an end of the beam has a member beyond it, left
// out of the window: its end forces in the part are below the part's resolution, but a solve of
// the whole beam adds them into the node's reaction all the same, where they take out what the
// member inside leaves (at a support that takes no moment, its moment comes out 0 as in every
// load case, and not the last bits of the inside member's end moment). Each edge node takes the
// end row of its member beyond, made as for any unloaded member (no fixed-end forces).
void CollectBeyondWindow(const PatternBeam& b, const ElementWindow& window,
                         const std::vector<double>& theta, CLastKBRec* part) {
    const int count = static_cast<int>(b.members.size());
    EndForceUpdate update;
    const CVxMatrise unloaded(2, 3);
    CVxMatrise row(1, 3), factors(1, 3);
    factors.Element(0, 0) = 1.0;
    for (const bool before : {true, false}) {
        const int o = before ? window.first - 1 : window.last + 1;
        if (o < 0 || o >= count) continue;
        CStavVxElem* m = b.members[static_cast<std::size_t>(o)];
        float L = 0;
        int code = 0;
        m->GetEndForces(&L, &code, part);
        if (StartKind(code) == 0 || EndKind(code) == 0) continue;
        const CVxMatrise* Km = m->GetStiffnessMatrix();
        if (Km == nullptr || L <= 0) continue;
        const auto k = static_cast<std::size_t>(b.memberUnknown[static_cast<std::size_t>(o)]);
        const CVxMatrise& E = update.Make(unloaded, *Km, theta[k], theta[k + 1], L);
        // The end at the window: the member's end row before it, its start row after it.
        const int end = before ? 1 : 0;
        for (int c = 0; c < 3; ++c) row.Element(0, c) = E.Element(end, c);
        CKnuteVxElem* node =
            b.nodes[static_cast<std::size_t>(before ? window.first : window.last + 1)];
        CVxRecordList** reactions = node->GetSubListPtr(kListReactionLoadCase);
        auto* record = DynamicDowncast<COpplLKreftRec>(
            FindLinked(reactions != nullptr ? *reactions : nullptr, part));
        if (record != nullptr) record->Collect(row, factors);
    }
}

// Solves the temporary case `part`, which holds the loads of member `loaded`, over the part of
// the beam those loads reach (PartWindow), and adds it there into the pattern by the entry's
// factors. Inside the window every value is made by the same operations as a solve of the whole
// beam (SolveLoadCase) would make it; the members outside hold no load, and adding their zero
// fixed-end moments into the load vector would change nothing.
void SolvePatternPart(CStatBjelkVxRec* run, const PatternBeam& b, int n,
                      const CTridiagonalSystem& K, CLastKBRec* part, int loaded,
                      CKombKBRec* pattern, CEnkKombVxRec* partEntry, PatternScratch& scratch) {
    // The members the loads lie on: the loaded one and those a load running past it reaches.
    const int lastLoaded = LastLoadedMember(b, part, loaded);
    ElementWindow window{&b.members, &b.nodes, loaded, lastLoaded};
    {
        CTekKjoringRec::WindowScope scope(*run, window);
        part->ApplyFixedEndForces();
    }
    // The load vector: +0 but at the loaded members' unknowns (only what the last part wrote is
    // cleared).
    std::vector<double>& D = scratch.D;
    if (D.size() != static_cast<std::size_t>(n)) {
        D.assign(static_cast<std::size_t>(n), 0.0);
    } else {
        for (std::size_t j = scratch.writtenStart; j <= scratch.writtenEnd && j < D.size(); ++j)
            D[j] = 0.0;
    }
    for (int i = loaded; i <= lastLoaded; ++i) {
        const auto u = static_cast<std::size_t>(i);
        int code = 0;
        CVxEndKreftRec* forces = b.members[u]->GetEndForces(nullptr, &code, part);
        const CVxMatrise* F = forces != nullptr ? forces->GetMatrix(kEndForceCode) : nullptr;
        const double start = F != nullptr ? F->Element(0, 0) : 0.0;
        const double end = F != nullptr ? F->Element(1, 0) : 0.0;
        const auto k = static_cast<std::size_t>(b.memberUnknown[u]);
        if (StartKind(code) != 0 && EndKind(code) != 0) {
            D[k] += start;
            D[k + 1] += end;
        } else if (StartKind(code) == 0) {
            D[k] += end;
        } else {
            D[k] += start;
        }
    }
    for (std::size_t j : b.fixedUnknowns) D[j] = 0.0;
    // The rotations die out away from the load: they are solved as far as they can be told from
    // 0 (SolveNear), and the members beyond, whose rotations are +0, cannot reach the window.
    const auto loadedFirst =
        static_cast<std::size_t>(b.memberUnknown[static_cast<std::size_t>(loaded)]);
    const auto loadedLast =
        static_cast<std::size_t>(b.memberUnknown[static_cast<std::size_t>(lastLoaded)]) + 1;
    const auto [solvedStart, solvedEnd] = K.SolveNear(D, loadedFirst, loadedLast);
    scratch.writtenStart = std::min(solvedStart, loadedFirst);
    scratch.writtenEnd = std::max(solvedEnd, std::min(loadedLast, D.size() - 1));
    const std::vector<double>& theta = D;

    const std::pair<int, int> reach =
        PartWindow(b, theta, loaded, scratch, scratch.writtenStart, scratch.writtenEnd);
    window.first = reach.first;
    window.last = std::max(reach.second, lastLoaded);
    CTekKjoringRec::WindowScope scope(*run, window);
    for (int i = window.first; i <= window.last; ++i)
        if (i < loaded || i > lastLoaded)
            b.members[static_cast<std::size_t>(i)]->ResetLoadCaseResults(part);
    for (int i = window.first; i <= window.last + 1; ++i) {
        auto* node = static_cast<CKnuteOpplElem*>(b.nodes[static_cast<std::size_t>(i)]);
        node->GetLoadCaseDisplacement(part);
        node->CalcLoadCaseReaction(part);
        const int j = b.nodeUnknown[static_cast<std::size_t>(i)];
        if (j < 0 || DynamicDowncast<CKnuteOpplKBElem>(node) == nullptr) continue;
        if (CVxRecord* record = FindLinked(node->GetList(kListDisplacementLoadCase), part))
            record->SetFloat(static_cast<float>(theta[static_cast<std::size_t>(j)]),
                             KNUTLFORSKY_ROTATION);
    }
    EndForceUpdate update;
    for (int i = window.first; i <= window.last; ++i) {
        CStavVxElem* m = b.members[static_cast<std::size_t>(i)];
        float L = 0;
        int memberCode = 0;
        CVxEndKreftRec* memberForces = m->GetEndForces(&L, &memberCode, part);
        if (StartKind(memberCode) == 0 || EndKind(memberCode) == 0) continue;
        const CVxMatrise* Fm =
            memberForces != nullptr ? memberForces->GetMatrix(kEndForceCode) : nullptr;
        const CVxMatrise* Km = m->GetStiffnessMatrix();
        if (Fm == nullptr || Km == nullptr || L <= 0) continue;
        const auto km = static_cast<std::size_t>(b.memberUnknown[static_cast<std::size_t>(i)]);
        update.Apply(memberForces, *Fm, *Km, theta[km], theta[km + 1], L);
    }
    part->CollectReactions();
    CollectBeyondWindow(b, window, theta, part);
    AddPartIntoPattern(b, window, part, pattern, partEntry, scratch);
}
}  // namespace

CBeamStiffnessAnalysis& CBeamStiffnessAnalysis::Instance() {
    static CBeamStiffnessAnalysis analysis;
    return analysis;
}

int CBeamStiffnessAnalysis::RunStatics(CStatBjelkVxRec* run) {
    return run != nullptr ? run->RunStatics() : 0;
}

int CBeamStiffnessAnalysis::CalcDeflectionPass(CStatBjelkVxRec* run) {
    return run != nullptr ? run->CalcDeflectionPass() : 0;
}

int CBeamStiffnessAnalysis::ShowsUltimateResults(CStatBjelkVxRec*) {
    return 0;
}

int CBeamStiffnessAnalysis::Run(CStatBjelkVxRec* run) {
    if (run == nullptr) return 0;
    TemporaryListsCleaner cleaner(run);
    ResetResults(run);
    StiffnessSystem system(run);
    if (!AssembleSpans(run, system)) return 0;
    AddSupports(run, system);
    int ok = Factor(run, system);
    ok = SolveLoadCases(run, system, ok);
    ok = SolveCombinations(run, system, ok);
    const int result = Envelopes(run);
    return ok != 0 ? result : 0;
}

int CBeamStiffnessAnalysis::SolveLoadCase(CStatBjelkVxRec* run, CLastVxRec* loadCase, int m, int n,
                                          const CTridiagonalSystem& K) {
    (void)m;
    auto* beamCase = DynamicDowncast<CLastKBRec>(loadCase);
    if (beamCase == nullptr) return 1;
    SolveEndForces(run, beamCase, n, K);
    beamCase->ApplySectionForces();
    beamCase->CollectReactions();
    return 1;
}

namespace {
void SolveEndForces(CStatBjelkVxRec* run, CLastKBRec* beamCase, int n,
                    const CTridiagonalSystem& K) {
    CLastVxRec* loadCase = beamCase;
    std::vector<double> D(static_cast<std::size_t>(n), 0.0);
    EndForceUpdate update;
    beamCase->ApplyFixedEndForces();

    CVxRecordList* members = run->Members();
    int k = 0;
    ForEachRecord(members, [&](CVxRecord* rec) {
        auto* member = static_cast<CStavVxElem*>(rec);
        int code = 0;
        CVxEndKreftRec* forces = member->GetEndForces(nullptr, &code, loadCase);
        const CVxMatrise* F = forces != nullptr ? forces->GetMatrix(kEndForceCode) : nullptr;
        const double start = F != nullptr ? F->Element(0, 0) : 0.0;
        const double end = F != nullptr ? F->Element(1, 0) : 0.0;
        if (StartKind(code) != 0 && EndKind(code) != 0) {
            D[static_cast<std::size_t>(k)] += start;
            D[static_cast<std::size_t>(k) + 1] += end;
            ++k;
        } else if (StartKind(code) == 0) {
            D[static_cast<std::size_t>(k)] += end;
        } else {
            D[static_cast<std::size_t>(k)] += start;
        }
    });

    const std::vector<int> kinds = NodeKinds(run);
    int j = 0;
    for (int kind : kinds) {
        if (kind == kSupportCantilever) continue;
        if (kind == kSupportFixed) D[static_cast<std::size_t>(j)] = 0.0;
        ++j;
    }
    K.Solve(D);
    const std::vector<double>& theta = D;

    j = 0;
    ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* rec) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(rec);
        if (node == nullptr || node->GetSupportType() == kSupportCantilever) return;
        if (CVxRecord* record = FindLinked(node->GetList(kListDisplacementLoadCase), loadCase))
            record->SetFloat(static_cast<float>(theta[static_cast<std::size_t>(j)]),
                             KNUTLFORSKY_ROTATION);
        ++j;
    });

    k = 0;
    ForEachRecord(members, [&](CVxRecord* rec) {
        auto* member = static_cast<CStavVxElem*>(rec);
        float L = 0;
        int code = 0;
        CVxEndKreftRec* forces = member->GetEndForces(&L, &code, loadCase);
        if (StartKind(code) == 0 || EndKind(code) == 0) return;
        const CVxMatrise* F = forces != nullptr ? forces->GetMatrix(kEndForceCode) : nullptr;
        const CVxMatrise* Km = member->GetStiffnessMatrix();
        if (F != nullptr && Km != nullptr && L > 0) {
            update.Apply(forces, *F, *Km, theta[static_cast<std::size_t>(k)],
                         theta[static_cast<std::size_t>(k) + 1], L);
        }
        ++k;
    });
}
}  // namespace

int CBeamStiffnessAnalysis::SolvePatternLoading(CStatBjelkVxRec* run, CLastVxRec* loadCase, int m,
                                                int n, CEnkKombVxRec* entry,
                                                const CTridiagonalSystem& K) {
    auto* source = DynamicDowncast<CLastKBRec>(loadCase);
    if (source == nullptr || entry == nullptr) return 0;
    if (loadCase->GetLink(LAST_PATTERN) != nullptr) return 1;
    CVxRecordList* patternCases = run->PatternCases();
    CVxRecordList* patternCombinations = run->PatternCombinations();
    CVxRecordList* nodes = run->GetList(kListNodes);

    // The patterns in use are linked from their load cases: the first in the list that none
    // links is free (left by an earlier entry or combination), or a new one is made.
    std::vector<const CVxRecord*> inUse;
    ForEachRecord(run->LoadCases(), [&](CVxRecord* c) {
        if (const CVxRecord* p = c->GetLink(LAST_PATTERN)) inUse.push_back(p);
    });
    CKombKBRec* pattern = nullptr;
    bool found = false;
    ForEachRecord(patternCombinations, [&](CVxRecord* p) {
        if (found || std::find(inUse.begin(), inUse.end(), p) != inUse.end()) return;
        found = true;
        pattern = DynamicDowncast<CKombKBRec>(p);
    });
    // Laid out along the beam, stations of the beam's own records keep the pattern's values and
    // nothing of the part beside their lists: the part's section forces are added into the
    // pattern span by span without records (see AddPartIntoPattern).
    const PatternBeam beam = LayOutPatternBeam(run, n);
    CStatBjelkVxRec::PatternsBeside beside(*run, beam.windowed);
    if (pattern == nullptr)
        pattern = DynamicDowncast<CKombKBRec>(patternCombinations->AddNew(true, 0, nullptr));
    if (pattern == nullptr) return 0;
    loadCase->SetLink(pattern, LAST_PATTERN);
    pattern->SetInt(4, KOMB_TYPE);
    const float gammaMax = entry->GetFloat(ENK_GAMMA_MAX);
    const float gammaMin = entry->GetFloat(ENK_GAMMA_MIN);
    const float psi = entry->GetFloat(ENK_PSI);

    // One temporary case holds the loads of one span at a time: it is solved with the factored K
    // and added into the pattern at once, span after span, so that the pattern's values take the
    // spans' parts in span order (as a superposition of one case per span would) while the case's
    // records at the nodes and sections are made once, not once per span. The case stays for the
    // next pattern of the run: each span's solve writes or resets every record of it that is
    // read (those in the span's window), whatever an earlier span or pattern left in them.
    auto* part = patternCases->GetCount() == 1
                     ? DynamicDowncast<CLastKBRec>(patternCases->GetHead())
                     : nullptr;
    if (part == nullptr) {
        patternCases->RemoveAll(0, nullptr);
        part = DynamicDowncast<CLastKBRec>(patternCases->AddNew(true, 0, nullptr));
    }
    if (part == nullptr) return 0;
    beside.Close();
    part->SetLink(loadCase, LAST_SOURCE);
    CEnkKombVxRec* partEntry = PatternEntry(pattern, part, gammaMax, gammaMin, psi);
    if (partEntry == nullptr) return 0;
    ForEachRecord(nodes, [&](CVxRecord* r) {
        static_cast<CKnuteVxElem*>(r)->GetCombinationResult(pattern, -1);
    });
    pattern->ResetResults();

    int result = 1;
    PatternScratch scratch;
    int loaded = 0;
    source->CopyLoadsSpanBySpan(run->Members(), part, [&](CVxRecord*) {
        if (beam.windowed) {
            SolvePatternPart(run, beam, n, K, part, loaded++, pattern, partEntry, scratch);
            return true;
        }
        ForEachRecord(nodes, [&](CVxRecord* r) {
            auto* node = static_cast<CKnuteOpplElem*>(r);
            node->GetLoadCaseDisplacement(part);
            node->CalcLoadCaseReaction(part);
        });
        result = run->SolveLoadCase(part, m, n, K) != 0 ? 1 : 0;
        if (result == 1) pattern->AddLoadCaseByEntry(part, partEntry, 0);
        return result == 1;
    });
    return result;
}

int CBeamStiffnessAnalysis::CalcEnvelopes(CStatBjelkVxRec* run) {
    run->ResetCombinationResults(nullptr, 0);
    run->ResetCombinationResults(nullptr, 1);
    // The combinations and the extreme each goes into (0 ultimate, 1 serviceability).
    std::vector<std::pair<CKombVxRec*, int>> merged;
    ForEachRecord(run->Combinations(), [&](CVxRecord* r) {
        auto* combination = static_cast<CKombVxRec*>(r);
        const int type = combination->GetInt(KOMB_TYPE);
        if (type == 0 || type == 8) merged.emplace_back(combination, 0);
        if (type >= 1 && type <= 3) merged.emplace_back(combination, 1);
    });
    // Span by span and node by node, every combination in list order: the same merges in the same
    // order at every section point as combination by combination over the whole beam, with one
    // span's results at hand for all of them.
    // (At a section point each extreme takes its combinations in list order too.)
    bool whole = true;
    std::vector<CKombVxRec*> combinations;
    for (const auto& m : merged) combinations.push_back(m.first);
    ForEachRecord(run->Members(), [&](CVxRecord* m) {
        if (static_cast<CStavVxElem*>(m)->MergeIntoExtremes(merged, combinations) == 0)
            whole = false;
        PumpCalculationProgress();  // the extremes took their values directly
    });
    ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* n) {
        for (const auto& [combination, flag] : merged)
            if (static_cast<CKnuteVxElem*>(n)->MergeIntoExtreme(flag, combination) == 0)
                whole = false;
    });
    if (whole) return 1;
    // A merge failed: combination by combination again, stopping at the first failure, as the
    // results it leaves are.
    run->ResetCombinationResults(nullptr, 0);
    run->ResetCombinationResults(nullptr, 1);
    int result = 1;
    ForEachRecord(run->Combinations(), [&](CVxRecord* r) {
        if (result == 0) return;
        auto* combination = static_cast<CKombVxRec*>(r);
        const int type = combination->GetInt(KOMB_TYPE);
        int flag = -1;
        if (type == 0 || type == 8) flag = 0;
        if (type >= 1 && type <= 3) flag = 1;
        if (flag < 0) return;
        ForEachRecord(run->Members(), [&](CVxRecord* m) {
            if (result != 0 &&
                static_cast<CStavVxElem*>(m)->MergeIntoExtreme(flag, combination) == 0)
                result = 0;
        });
        ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* n) {
            if (result != 0 &&
                static_cast<CKnuteVxElem*>(n)->MergeIntoExtreme(flag, combination) == 0)
                result = 0;
        });
    });
    return result;
}

int CBeamStiffnessAnalysis::DeflectionPass(CStatBjelkVxRec* run) {
    CVxRecordList* members = run->Members();
    int result = 1;
    // The span deflections are made anew: all of the last ones go before the first new one
    // comes, so that the cases' and combinations' back-reference lists lose them all before they
    // grow again. Both steps write most of their values straight into the records, past the
    // value writes that look for a cancel: each member's part ends with a look of its own, so
    // that a Cancel waits for one member's work and not for the whole beam's.
    ForEachRecord(members, [](CVxRecord* r) {
        if (CVxRecordList* rows = static_cast<CStavVxElem*>(r)->GetList(kListSpanDeflections))
            rows->RemoveAll();
        PumpCalculationProgress();
    });
    ForEachRecord(members, [&](CVxRecord* r) {
        if (result != 0 && static_cast<CStavVxElem*>(r)->CalcDeflections(0, 1) == 0) result = 0;
        PumpCalculationProgress();
    });
    if (members != nullptr && members->GetCount() > 0) {
        auto* first = static_cast<CStavVxElem*>(members->GetHead());
        auto* last = static_cast<CStavVxElem*>(members->GetAt(members->GetCount() - 1));
        if (auto* statics = DynamicDowncast<CStatikkStavKB>(first->GetStatikkObject()))
            statics->AddCantileverRotation(first, kFreeAtStart, nullptr, 1);
        if (auto* statics = DynamicDowncast<CStatikkStavKB>(last->GetStatikkObject()))
            statics->AddCantileverRotation(last, kFreeAtEnd, nullptr, 1);
    }
    ForEachRecord(members, [&](CVxRecord* r) {
        if (result != 0 && static_cast<CStavVxElem*>(r)->FillSpanDeflections(0, 1) == 0) result = 0;
    });
    return result;
}
