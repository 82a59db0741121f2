#include "ForbCapacityUsed.h"

#include <cmath>

#include "ForbKrefterRec.h"
#include "ForbinKnuteElem.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbMatRec.h"
#include "TreForbindelVxRec.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "statics/StaticsRun.h"

namespace jointcalc {

namespace Forb {

namespace {

constexpr int kSlots = 6;
// "Dette feltet er ikke i bruk": a slot no formula filled.
constexpr int kNoFormula = 22570;
// The thin-plate formulas of a steel plate: (a), (b) of 8.2.3 in single shear, (j), (k) with
// plates outside in double shear. They stand in slots 0 and 1.
constexpr int kThinPlateFormulas[] = {22581, 22582, 22589, 22590};
// A capacity above this marks a mode that does not apply.
constexpr float kNotApplicable = 1e19f;

constexpr unsigned kTextUsed = 22700, kTextUsedInterpolated = 22701, kTextDoubleShear = 22702,
                   kTextCase = 22703, kTextInterpolatedModes = 22704;

bool Applies(CTreForFellResult& r, int slot) {
    const float capacity = r.GetFloat(CTreForFellResult::TripleCapacity(slot));
    return r.GetInt(CTreForFellResult::TripleFormula(slot)) > kNoFormula &&
           capacity < kNotApplicable;
}

bool IsThinPlateFormula(int formula) {
    for (int f : kThinPlateFormulas)
        if (f == formula) return true;
    return false;
}

// The weakest slot that applies among [from, to); -1 when none does.
int Weakest(CTreForFellResult& r, int from, int to) {
    int weakest = -1;
    for (int k = from; k < to; ++k) {
        if (!Applies(r, k)) continue;
        if (weakest < 0 || r.GetFloat(CTreForFellResult::TripleCapacity(k)) <
                               r.GetFloat(CTreForFellResult::TripleCapacity(weakest)))
            weakest = k;
    }
    return weakest;
}

std::string Newtons(double v) {
    return CountrySettings().FormatDouble(v, "%.0f", true, 0);
}

std::string Factor(double v) {
    return CountrySettings().FormatDouble(v, "%.2f", false, 2);
}

std::string FormulaText(CTreForFellResult& r, int slot) {
    return LoadString(static_cast<unsigned>(r.GetInt(CTreForFellResult::TripleFormula(slot))));
}

}  // namespace

ForbGoverning FindGoverning(CTreForFellResult& r) {
    ForbGoverning g;
    // A plate between thin and thick keeps the modes of both: the thin-plate modes in slots 0 and
    // 1 and the thick-plate modes after them all apply.
    if (Applies(r, 0) && IsThinPlateFormula(r.GetInt(CTreForFellResult::TripleFormula(0)))) {
        const int thin = Weakest(r, 0, 2), thick = Weakest(r, 2, kSlots);
        if (thin >= 0 && thick >= 0) {
            g.interpolated = true;
            g.thinSlot = thin;
            g.thickSlot = thick;
            return g;
        }
    }
    g.slot = Weakest(r, 0, kSlots);
    return g;
}

ForbCapacityUsed FindCapacityUsed(CTreForbindelVxRec& run) {
    ForbCapacityUsed used;
    CTreForFellResult* r = run.GetCommonResults();
    CForbinKnuteElem* node = run.GetNode();
    if (r == nullptr || node == nullptr) return used;
    used.fvRk = r->GetFloat(FELL_FVRK);
    used.planes = node->GetShearPlanes();
    CTreForbMatRec* material = run.GetFastenerMaterial();
    used.gammaM = material != nullptr ? material->GetGammaM() : 0.0;
    used.governing = FindGoverning(*r);
    CTreForStavElem* m1 = run.GetMember(0);
    CTreForStavElem* m2 = run.GetMember(1);
    ForEachRecord(run.GetForceSets(), [&](CVxRecord* record) {
        auto* set = dynamic_cast<CForbKrefterRec*>(record);
        if (set == nullptr) return;
        ForbCapacityUsed::Case c;
        c.kmod = node->JointKmod(m1, m2, set->GetDurationClass());
        c.fvRd = used.gammaM > 0.0 ? c.kmod * used.planes * used.fvRk / used.gammaM : 0.0;
        used.cases.push_back(c);
    });
    return used;
}

std::string GoverningText(CTreForFellResult& r, const ForbGoverning& g) {
    if (g.interpolated)
        return VxFormat(LoadString(kTextInterpolatedModes), FormulaText(r, g.thinSlot),
                        FormulaText(r, g.thickSlot));
    return g.slot >= 0 ? FormulaText(r, g.slot) : std::string();
}

std::vector<std::string> CapacityUsedLines(CTreForbindelVxRec& run) {
    std::vector<std::string> lines;
    CTreForFellResult* r = run.GetCommonResults();
    if (r == nullptr) return lines;
    const ForbCapacityUsed used = FindCapacityUsed(run);
    const ForbGoverning& g = used.governing;
    if (g.interpolated) {
        const double thin = r->GetFloat(CTreForFellResult::TripleCapacity(g.thinSlot));
        const double thick = r->GetFloat(CTreForFellResult::TripleCapacity(g.thickSlot));
        // The weight of the thin plate's value is 2 (1 - t/d): t/d as the design found it.
        const double w =
            std::fabs(thin - thick) > 1e-9 ? (used.fvRk - thick) / (thin - thick) : 0.0;
        lines.push_back(VxFormat(
            LoadString(kTextUsedInterpolated), Newtons(used.fvRk), FormulaText(*r, g.thinSlot),
            Newtons(thin), FormulaText(*r, g.thickSlot), Newtons(thick), Factor(1.0 - w / 2.0)));
    } else if (g.slot >= 0) {
        lines.push_back(
            VxFormat(LoadString(kTextUsed), Newtons(used.fvRk), FormulaText(*r, g.slot)));
    } else {
        return lines;
    }
    if (used.planes > 1)
        lines.push_back(VxFormat(LoadString(kTextDoubleShear), Newtons(used.planes * used.fvRk)));
    for (std::size_t i = 0; i < used.cases.size(); ++i) {
        const ForbCapacityUsed::Case& c = used.cases[i];
        lines.push_back(VxFormat(LoadString(kTextCase), static_cast<int>(i + 1), Factor(c.kmod),
                                 Newtons(used.planes * used.fvRk), Newtons(c.fvRd),
                                 Factor(used.gammaM)));
    }
    return lines;
}

}  // namespace Forb

}  // namespace jointcalc
