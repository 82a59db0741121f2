#include "statics/BeamStiffnessAnalysis.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/SingleLoadFormulas.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStavKB.h"
#include "statics/StavVxElem.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxKStivhetRec.h"
#include "statics/VxMatrise.h"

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
    CVxRecordList* members = run->Members();
    CVxRecordList* nodes = run->GetList(kListNodes);
    CVxRecordList* cases = run->LoadCases();
    CVxRecordList* combinations = run->Combinations();
    if (CVxRecordList* patterns = run->PatternCombinations(); patterns != nullptr)
        patterns->RemoveAll(0, nullptr);

    ForEachRecord(members, [](CVxRecord* r) { static_cast<CStavVxElem*>(r)->BuildSections(0); });
    ForEachRecord(cases, [&](CVxRecord* r) {
        auto* loadCase = static_cast<CLastVxRec*>(r);
        run->ResetLoadCaseResults(loadCase);
        run->ResetSectionLoadCaseResults(loadCase);
        ForEachRecord(nodes, [&](CVxRecord* n) {
            auto* node = static_cast<CKnuteOpplElem*>(n);
            node->GetLoadCaseDisplacement(loadCase);
            node->CalcLoadCaseReaction(loadCase);
        });
    });
    ForEachRecord(combinations, [&](CVxRecord* r) {
        run->ResetCombinationResults(static_cast<CKombVxRec*>(r), -1);
    });

    const std::vector<int> kinds = NodeKinds(run);
    const int n = static_cast<int>(
        std::count_if(kinds.begin(), kinds.end(), [](int kind) { return kind != 0; }));
    CVxMatrise K(n, n), inverse(n, n);

    // The spans' stiffness, each span coupling the unknowns of its two supported ends. The
    // smallest diagonal term at each unknown bounds its spring below.
    const double none = std::numeric_limits<double>::infinity();
    std::vector<double> smallestDiagonal(static_cast<std::size_t>(n), none);
    int i = 0;
    bool stiffnessFailed = false;
    int failCode = CVxMatrise::kInvertRefused;
    ForEachRecord(members, [&](CVxRecord* r) {
        if (stiffnessFailed) return;
        auto* member = static_cast<CStavVxElem*>(r);
        const int formed = member->CalcStiffness(1);
        const CVxMatrise* Km = member->GetStiffnessMatrix();
        if (formed == 0 || Km == nullptr) {
            CVxRecordList* list = member->GetList(kListStiffness);
            auto* record =
                list != nullptr ? DynamicDowncast<CVxKStivhetRec>(list->GetHead()) : nullptr;
            if (record != nullptr && record->GetInversionCode() != CVxMatrise::kInvertDone)
                failCode = record->GetInversionCode();
            stiffnessFailed = true;
            return;
        }
        const int code = member->GetEndCode();
        if (StartKind(code) == 0 || EndKind(code) == 0) return;
        K.AddSubMatrix(i, i, *Km);
        smallestDiagonal[i] = std::min(smallestDiagonal[i], Km->Element(0, 0));
        smallestDiagonal[i + 1] = std::min(smallestDiagonal[i + 1], Km->Element(1, 1));
        ++i;
    });
    if (stiffnessFailed) {
        run->ShowMatrixError(failCode);
        return 0;
    }
    const int m = i;

    int j = 0;
    ForEachRecord(nodes, [&](CVxRecord* r) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(r);
        const int kind = node != nullptr ? node->GetSupportType() : kSupportFree;
        if (kind == kSupportCantilever) return;
        double spring = node != nullptr ? node->GetSpringTotal() : 0.0;
        if (smallestDiagonal[j] != none)
            spring = std::min(spring, kSpringCapFactor * smallestDiagonal[j]);
        K.Element(j, j) += spring;
        if (kind == kSupportFixed) {
            K.ZeroRow(j);
            K.ZeroColumn(j);
            K.Element(j, j) = 1.0;
        }
        ++j;
    });

    int ok = 1;
    if (const int code = K.Invert(inverse); code != CVxMatrise::kInvertDone) {
        run->ShowMatrixError(code);
        ok = 0;
    }

    ForEachRecord(cases, [&](CVxRecord* r) {
        auto* loadCase = static_cast<CLastVxRec*>(r);
        loadCase->SetLink(nullptr, LAST_PATTERN);
        loadCase->SetLink(nullptr, LAST_SOURCE);
        if (ok != 0) ok = run->SolveLoadCase(loadCase, m, n, inverse) != 0 ? 1 : 0;
    });

    ForEachRecord(combinations, [&](CVxRecord* r) {
        auto* combination = static_cast<CKombVxRec*>(r);
        if (combination->GetInt(KOMB_TYPE) == -2) return;
        ForEachRecord(*combination->GetSubListPtr(kListEntries), [&](CVxRecord* e) {
            auto* entry = static_cast<CEnkKombVxRec*>(e);
            if (entry->GetInt(ENK_KIND) != ENK_VARIABLE_BY_SPAN) return;
            auto* loadCase = DynamicDowncast<CLastVxRec>(entry->GetLink(ENK_LOADCASE));
            if (ok != 0 && loadCase != nullptr)
                ok = run->SolvePatternLoading(loadCase, m, n, entry, inverse) != 0 ? 1 : 0;
        });
        combination->SuperposeByEntry(0);
        ForEachRecord(cases, [&](CVxRecord* c) {
            CVxRecord* pattern = c->GetLink(LAST_PATTERN);
            if (pattern == nullptr) return;
            c->SetLink(nullptr, LAST_PATTERN);
            CVxRecordList* patterns = run->PatternCombinations();
            if (const int at = patterns->IndexOf(pattern); at >= 0)
                patterns->RemoveAtIndex(at, 0, nullptr);
        });
    });

    int result = run->CalcEnvelopes();
    ForEachRecord(members, [&](CVxRecord* r) {
        auto* member = static_cast<CStavVxElem*>(r);
        for (int extreme = 0; extreme < 2; ++extreme)
            if (member->FillSpanForces(nullptr, extreme) == 0) result = 0;
        ForEachRecord(combinations, [&](CVxRecord* c) {
            if (member->FillSpanForces(static_cast<CKombVxRec*>(c), -1) == 0) result = 0;
        });
    });
    return ok != 0 ? result : 0;
}

int CBeamStiffnessAnalysis::SolveLoadCase(CStatBjelkVxRec* run, CLastVxRec* loadCase, int m, int n,
                                          const CVxMatrise& inverse) {
    (void)m;
    auto* beamCase = DynamicDowncast<CLastKBRec>(loadCase);
    if (beamCase == nullptr) return 1;
    CVxMatrise D(n, 1), theta(n, 1), t(2, 1), r(2, 1), E(2, 3);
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
            D.Element(k, 0) += start;
            D.Element(k + 1, 0) += end;
            ++k;
        } else if (StartKind(code) == 0) {
            D.Element(k, 0) += end;
        } else {
            D.Element(k, 0) += start;
        }
    });

    const std::vector<int> kinds = NodeKinds(run);
    int j = 0;
    for (int kind : kinds) {
        if (kind == kSupportCantilever) continue;
        if (kind == kSupportFixed) D.Element(j, 0) = 0.0;
        ++j;
    }
    theta.SetProduct(inverse, D);

    j = 0;
    ForEachRecord(run->GetList(kListNodes), [&](CVxRecord* rec) {
        auto* node = DynamicDowncast<CKnuteOpplKBElem>(rec);
        if (node == nullptr || node->GetSupportType() == kSupportCantilever) return;
        if (CVxRecord* record = FindLinked(node->GetList(kListDisplacementLoadCase), loadCase))
            record->SetFloat(static_cast<float>(theta.Element(j, 0)), 1);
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
            E.Assign(*F);
            t.Element(0, 0) = theta.Element(k, 0);
            t.Element(1, 0) = theta.Element(k + 1, 0);
            r.SetProduct(*Km, t);
            E.Element(0, 0) -= r.Element(0, 0);
            E.Element(1, 0) -= r.Element(1, 0);
            const double shear = (r.Element(0, 0) + r.Element(1, 0)) / L;
            E.Element(0, 1) -= shear;
            E.Element(0, 2) = E.Element(0, 1);
            E.Element(1, 1) += shear;
            E.Element(1, 2) = -E.Element(1, 1);
            forces->Reset();
            forces->Add(E, kEndForceCode);
        }
        ++k;
    });

    beamCase->ApplySectionForces();
    beamCase->CollectReactions();
    return 1;
}

int CBeamStiffnessAnalysis::SolvePatternLoading(CStatBjelkVxRec* run, CLastVxRec* loadCase, int m,
                                                int n, CEnkKombVxRec* entry,
                                                const CVxMatrise& inverse) {
    auto* source = DynamicDowncast<CLastKBRec>(loadCase);
    if (source == nullptr || entry == nullptr) return 0;
    if (loadCase->GetLink(LAST_PATTERN) != nullptr) return 1;
    CVxRecordList* patternCases = run->PatternCases();
    CVxRecordList* patternCombinations = run->PatternCombinations();
    CVxRecordList* nodes = run->GetList(kListNodes);

    auto* pattern = DynamicDowncast<CKombKBRec>(patternCombinations->AddNew(true, 0, nullptr));
    if (pattern == nullptr) return 0;
    loadCase->SetLink(pattern, LAST_PATTERN);
    pattern->SetInt(4, KOMB_TYPE);
    const float gammaMax = entry->GetFloat(ENK_GAMMA_MAX);
    const float gammaMin = entry->GetFloat(ENK_GAMMA_MIN);
    const float psi = entry->GetFloat(ENK_PSI);
    patternCases->RemoveAll(0, nullptr);

    ForEachRecord(run->Members(), [&](CVxRecord* member) {
        auto* part = DynamicDowncast<CLastKBRec>(patternCases->AddNew(true, 0, nullptr));
        if (part == nullptr) return;
        source->CopyLoadsOnMember(member, part);
        part->SetLink(loadCase, LAST_SOURCE);
        pattern->AddEntry(part, gammaMax, ENK_VARIABLE_TOTAL, gammaMin, psi);
        ForEachRecord(nodes, [&](CVxRecord* r) {
            auto* node = static_cast<CKnuteOpplElem*>(r);
            node->GetLoadCaseDisplacement(part);
            node->CalcLoadCaseReaction(part);
        });
    });
    ForEachRecord(nodes, [&](CVxRecord* r) {
        static_cast<CKnuteVxElem*>(r)->GetCombinationResult(pattern, -1);
    });

    int result = 1;
    ForEachRecord(patternCases, [&](CVxRecord* r) {
        if (result == 1)
            result = run->SolveLoadCase(static_cast<CLastVxRec*>(r), m, n, inverse) != 0 ? 1 : 0;
    });
    pattern->SuperposeByEntry(0);
    patternCases->RemoveAll(0, nullptr);
    return result;
}

int CBeamStiffnessAnalysis::CalcEnvelopes(CStatBjelkVxRec* run) {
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
    ForEachRecord(members, [&](CVxRecord* r) {
        if (result != 0 && static_cast<CStavVxElem*>(r)->CalcDeflections(0, 1) == 0) result = 0;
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
