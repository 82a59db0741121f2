/*
 * Works out the inputs a timber material derives from its kind, class, annex and service class,
 * and reports those left behind when a source moved. Free functions give the rule values from a
 * switch, a table and a formula. Stale takes a snapshot of the record, compares it with the last
 * one under the same document and place, and returns a line for each value that breaks the rules.
 * Two maps carry state between calls: the last snapshot, and the snapshots that passed, which
 * excuse an undo. A call judges everything done since the call before it.
 */
#include "tests/user_actions/TimberMaterialRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "framework/data/VxRecord.h"

namespace user_actions {
namespace {

// These are the numbers the record's kind column holds, so they cannot be renumbered here alone.
constexpr int kSoftwood = 0;
constexpr int kHardwood = 1;
constexpr int kGlulam = 2;

// One row per class of a kind, in the order of the kind's class index: f_m,k f_t,0,k f_t,90,k
// f_c,0,k f_c,90,k f_v,k E_0,05 E_0,mean E_90,mean G_mean rho_k rho_mean (glulam: no rho_mean, 0).
struct ClassRow {
    int kind;
    const char* name;
    // Position i belongs to kTimberClassValueColumns[i], so a change of order must be made in both
    // places. A row with too few numbers still compiles and ends in zeros.
    std::array<double, kTimberClassValueColumns.size()> values;
};
constexpr ClassRow kClasses[] = {
    {kSoftwood, "C14", {14, 8, 0.4, 16, 2.0, 1.7, 4700, 7000, 230, 440, 290, 350}},
    {kSoftwood, "C16", {16, 10, 0.5, 17, 2.2, 1.8, 5400, 8000, 270, 500, 310, 370}},
    {kSoftwood, "C18", {18, 11, 0.5, 18, 2.2, 2.0, 6000, 9000, 300, 560, 320, 380}},
    {kSoftwood, "C20", {20, 12, 0.5, 19, 2.3, 2.2, 6400, 9500, 320, 590, 330, 390}},
    {kSoftwood, "C22", {22, 13, 0.5, 20, 2.4, 2.4, 6700, 10000, 330, 630, 340, 410}},
    {kSoftwood, "C24", {24, 14, 0.5, 21, 2.5, 2.5, 7400, 11000, 370, 690, 350, 420}},
    {kSoftwood, "C27", {27, 16, 0.6, 22, 2.6, 2.8, 7700, 11500, 380, 720, 370, 450}},
    {kSoftwood, "C30", {30, 18, 0.6, 23, 2.7, 3.0, 8000, 12000, 400, 750, 380, 460}},
    {kSoftwood, "C35", {35, 21, 0.6, 25, 2.8, 3.4, 8700, 13000, 430, 810, 400, 480}},
    {kSoftwood, "C40", {40, 24, 0.6, 26, 2.9, 3.8, 9400, 14000, 470, 880, 420, 500}},
    {kSoftwood, "C45", {45, 27, 0.6, 27, 3.1, 3.8, 10000, 15000, 500, 940, 440, 520}},
    {kSoftwood, "C50", {50, 30, 0.6, 29, 3.2, 3.8, 10700, 16000, 530, 1000, 460, 550}},
    {kHardwood, "D30", {30, 18, 0.6, 23, 8.0, 3.0, 8000, 10000, 640, 600, 530, 640}},
    {kHardwood, "D35", {35, 21, 0.6, 25, 8.4, 3.4, 8700, 10000, 690, 650, 560, 670}},
    {kHardwood, "D40", {40, 24, 0.6, 26, 8.8, 3.8, 9400, 11000, 750, 700, 590, 700}},
    {kHardwood, "D50", {50, 30, 0.6, 29, 9.7, 4.6, 11800, 14000, 930, 880, 650, 780}},
    {kHardwood, "D60", {60, 36, 0.6, 32, 10.5, 5.3, 14300, 17000, 1130, 1060, 700, 840}},
    {kHardwood, "D70", {70, 42, 0.6, 34, 13.5, 6.0, 16800, 20000, 1330, 1250, 900, 1080}},
    {kGlulam, "GL24c", {24, 14, 0.35, 21, 2.4, 2.2, 9400, 11600, 320, 590, 350, 0}},
    {kGlulam, "GL28c", {28, 16.5, 0.4, 24, 2.7, 2.7, 10200, 12600, 390, 720, 380, 0}},
    {kGlulam, "GL32c", {32, 19.5, 0.45, 26.5, 3.0, 3.2, 11100, 13700, 420, 780, 410, 0}},
    {kGlulam, "GL36c", {36, 22.5, 0.5, 29, 3.3, 3.8, 11900, 14700, 460, 850, 430, 0}},
    {kGlulam, "GL24h", {24, 16.5, 0.4, 24, 2.7, 2.7, 9400, 11600, 390, 720, 380, 0}},
    {kGlulam, "GL28h", {28, 19.5, 0.45, 26.5, 3.0, 3.2, 10200, 12600, 420, 780, 410, 0}},
    {kGlulam, "GL32h", {32, 22.5, 0.5, 29, 3.3, 3.8, 11100, 13700, 460, 850, 430, 0}},
    {kGlulam, "GL36h", {36, 26, 0.6, 31, 3.6, 4.3, 11900, 14700, 490, 910, 450, 0}},
};

// Two values a record can tell apart: -0 typed is not the 0 a class gives.
bool Differs(double a, double b) {
    // The plain comparison takes -0 and 0 as equal, hence the sign test. A NaN differs even from
    // itself.
    return a != b || std::signbit(a) != std::signbit(b);
}

// The relative part absorbs float rounding: 1.3 comes back about 5e-8 off, against a tolerance of
// about 1.3e-6. The absolute part leaves some tolerance where the rule is 0.
bool FollowsRule(double held, double rule) {
    // The record keeps a float.
    return std::abs(held - rule) <= 1e-6 * std::abs(rule) + 1e-9;
}

std::string ValueText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A column added to the class values needs a case here too, or its message names it "?".
const char* MaterialColumnName(int column) {
    switch (column) {
        case kTimberStaticsE:
            return "E of the statics";
        case kTimberGammaM:
            return "gamma_M";
        case 8:
            return "f_m,k";
        case 9:
            return "f_t,0,k";
        case 10:
            return "f_t,90,k";
        case 11:
            return "f_c,0,k";
        case 12:
            return "f_c,90,k";
        case 13:
            return "f_v,k";
        case 14:
            return "E_0,05";
        case 15:
            return "E_0,mean";
        case 16:
            return "E_90,mean";
        case 17:
            return "G_mean";
        case 18:
            return "rho_k";
        case kTimberRhoMean:
            return "rho_mean";
    }
    return "?";
}

}  // namespace

std::optional<double> TimberGammaM(int kind, int annex) {
    // EN 1995-1-1 Table 2.3: solid timber 1.3, glulam 1.25; the Norwegian annex: 1.25 and 1.15.
    const bool norwegian = annex != 0;
    // Other kinds leave the switch and get nothing, which Stale takes as the sign to check nothing
    // at all.
    switch (kind) {
        case kSoftwood:
        case kHardwood:
            return norwegian ? 1.25 : 1.3;
        case kGlulam:
            return norwegian ? 1.15 : 1.25;
    }
    return std::nullopt;
}

std::optional<double> TimberClassValue(int kind, int classIndex, int column) {
    std::size_t at = kTimberClassValueColumns.size();
    for (std::size_t i = 0; i < kTimberClassValueColumns.size(); ++i)
        if (kTimberClassValueColumns[i] == column) at = i;
    if (at == kTimberClassValueColumns.size()) return std::nullopt;
    if (kind != kSoftwood && kind != kHardwood && kind != kGlulam) return std::nullopt;
    int index = 0;
    // The index advances on rows of the wanted kind alone, since && stops before index++ on the
    // others. For kind 1 and class index 2 the softwood rows are skipped, D30 counts as 0, D35 as
    // 1, and D40 is returned. Rows of one kind must therefore stay in class order.
    for (const ClassRow& row : kClasses)
        if (row.kind == kind && index++ == classIndex) return row.values[at];
    // A class index outside the table, negative included, gives a real 0 and not nothing, so Stale
    // still holds the record to it.
    return 0.0;
}

std::optional<double> TimberStaticsE(int kind, int serviceIndex, double e0mean, double gammaM) {
    // EN 1995-1-1 Table 3.2, solid timber and glulam: k_def 0.6, 0.8 and 2.0 in service classes
    // 1, 2 and 3.
    constexpr double kdef[] = {0.6, 0.8, 2.0};
    if (kind != kSoftwood && kind != kHardwood && kind != kGlulam) return std::nullopt;
    // The negated comparison turns away a NaN gamma_M along with zero and negative ones.
    if (serviceIndex < 0 || serviceIndex > 2 || !(gammaM > 0.0)) return std::nullopt;
    // C24 in service class 1 with gamma_M 1.3 gives 11000 / (1.6 * 1.3), about 5288.46.
    return e0mean / ((1.0 + kdef[serviceIndex]) * gammaM);
}

namespace {
// Whether the gamma_M was typed: not what the rules give for its kind and annex.
// Whether gamma_M is the user's: not what the rules give for the kind, or for a kind they know
// none of, not the program's own for it where that is known.
bool TypedGammaM(int kind, int annex, double gammaM, std::optional<double> own = std::nullopt) {
    const std::optional<double> rule = TimberGammaM(kind, annex);
    // With neither a rule nor an own value there is nothing to compare with, and the value counts
    // as not typed.
    if (!rule) return own && !FollowsRule(gammaM, *own);
    return !FollowsRule(gammaM, *rule);
}
}  // namespace

bool GammaMFollows(int wasKind, int wasAnnex, double was, int kind, int annex, double held,
                   std::optional<double> wasOwn) {
    const std::optional<double> rule = TimberGammaM(kind, annex);
    if (!rule) return true;
    // A typed value equal to the old rule cannot be told from the rule's own, so it has to follow
    // the new kind. Softwood at 1.3 must become 1.25 as glulam without national choices, while a
    // typed 1.4 must stay 1.4.
    const bool typed = TypedGammaM(wasKind, wasAnnex, was, wasOwn);
    // Through a change of kind a typed value is kept, the new kind's own value in its place
    // included: it changes what the user set without a word.
    if (typed && kind != wasKind && annex == wasAnnex) return held == was;
    // When the annex changed, a typed value may either stay or give way to the rule: softwood at
    // 1.4 moved to the Norwegian annex passes with 1.4 or with 1.25.
    return FollowsRule(held, *rule) || (typed && held == was);
}

std::vector<std::string> CTimberMaterialRules::Stale(const void* document, int place,
                                                     CVxRecord& material, const std::string& where,
                                                     std::optional<double> ownGammaM) {
    Seen now;
    // Kept in the snapshot because the next call needs the own value of the kind the material had
    // before, and by then its argument is about the new kind.
    if (!TimberGammaM(material.GetInt(kTimberKind), material.GetInt(kTimberAnnex)))
        now.ownGammaM = ownGammaM;
    now.kind = material.GetInt(kTimberKind);
    now.classIndex = material.GetInt(kTimberClass);
    now.annex = material.GetInt(kTimberAnnex);
    now.service = material.GetInt(kTimberService);
    now.values[kTimberGammaM] = material.GetDouble(kTimberGammaM);
    now.values[kTimberStaticsE] = material.GetDouble(kTimberStaticsE);
    // Columns this record lacks stay out of the map, so the checks below pass over them instead of
    // reading them as 0.
    for (const int column : kTimberClassValueColumns)
        if (material.GetColInfo(column) != nullptr) now.values[column] = material.GetDouble(column);
    std::vector<std::string> stale;
    const auto found = m_seen.find({document, place});
    std::vector<Seen>& kept = m_kept[{document, place}];
    // Values are compared exactly, without the tolerance of FollowsRule, and maps with different
    // columns do not match.
    const auto sameLook = [&](const Seen& earlier) {
        return earlier.kind == now.kind && earlier.classIndex == now.classIndex &&
               earlier.annex == now.annex && earlier.service == now.service &&
               std::ranges::equal(earlier.values, now.values, [](const auto& a, const auto& b) {
                   return a.first == b.first && !Differs(a.second, b.second);
               });
    };
    const bool lookedSo = std::ranges::any_of(kept, sameLook);
    // Three looks go unchecked: the first at a material, one equal to a look that passed before,
    // and one at a kind without a gamma_M rule.
    if (found != m_seen.end() && !lookedSo && TimberGammaM(now.kind, now.annex)) {
        const Seen& was = found->second;
        // Reports a value only if it is off the rule and the same as at the last look. After C24
        // becomes C30, an f_m,k still at 24 is reported against 30, but one that moved to 28
        // passes.
        const auto check = [&](int column, std::optional<double> rule) {
            const auto held = now.values.find(column);
            const auto before = was.values.find(column);
            if (!rule || held == now.values.end() || FollowsRule(held->second, *rule)) return;
            // A value the step changed is the step's (an undo gives back an earlier value).
            if (before != was.values.end() && before->second != held->second) return;
            stale.push_back(where + " " + MaterialColumnName(column) + ": " +
                            ValueText(held->second) + ", its kind " + std::to_string(now.kind) +
                            ", class " + std::to_string(now.classIndex) + " and annex " +
                            std::to_string(now.annex) + " give " + ValueText(*rule));
        };
        const auto wasGamma = was.values.find(kTimberGammaM);
        const double gammaM = now.values[kTimberGammaM];
        // A typed gamma_M replaced during a kind change is reported here because check would let
        // it pass as changed: 1.4 typed for softwood and found as 1.25 for glulam is such a case.
        // An untyped 1.3 left behind by the same change goes to the second branch and is reported
        // against 1.25.
        if (wasGamma != was.values.end() && now.kind != was.kind && now.annex == was.annex &&
            TypedGammaM(was.kind, was.annex, wasGamma->second, was.ownGammaM) &&
            !GammaMFollows(was.kind, was.annex, wasGamma->second, now.kind, now.annex, gammaM,
                           was.ownGammaM))
            // The step changed it, and it is not the user's to change so.
            stale.push_back(where + " gamma_M: " + ValueText(gammaM) + " after its kind " +
                            std::to_string(was.kind) + " became " + std::to_string(now.kind) +
                            ", where the user typed " + ValueText(wasGamma->second));
        else if ((now.kind != was.kind || now.annex != was.annex) &&
                 (wasGamma == was.values.end() ||
                  !GammaMFollows(was.kind, was.annex, wasGamma->second, now.kind, now.annex, gammaM,
                                 was.ownGammaM)))
            check(kTimberGammaM, TimberGammaM(now.kind, now.annex));
        // With kind and class unchanged these columns are not looked at, so a strength typed over
        // the class's own raises nothing.
        if (now.kind != was.kind || now.classIndex != was.classIndex)
            for (const int column : kTimberClassValueColumns)
                check(column, TimberClassValue(now.kind, now.classIndex, column));
        // The statics E is never the user's: whatever moved its sources moves it too.
        const auto changed = [&](int column) {
            // A column missing on either side counts as moved, as it does when a record of another
            // class took the place.
            const auto a = was.values.find(column);
            const auto b = now.values.find(column);
            return a == was.values.end() || b == now.values.end() || Differs(a->second, b->second);
        };
        const bool sourcesMoved = now.kind != was.kind || now.classIndex != was.classIndex ||
                                  now.annex != was.annex || now.service != was.service ||
                                  changed(kTimberGammaM) || changed(kTimberE0mean);
        const auto e0mean = now.values.find(kTimberE0mean);
        const auto e = now.values.find(kTimberStaticsE);
        if (sourcesMoved && e0mean != now.values.end() && e != now.values.end()) {
            // The rule uses the E_0,mean and gamma_M the record holds, typed or not. With C24 in
            // service class 1, gamma_M going from 1.3 to 1.25 asks for 5500, and an E still at
            // 5288.46 is reported. Unlike in check, a wrong E is reported even if it changed.
            const std::optional<double> rule =
                TimberStaticsE(now.kind, now.service, e0mean->second, now.values[kTimberGammaM]);
            if (rule && !FollowsRule(e->second, *rule))
                stale.push_back(where + " " + MaterialColumnName(kTimberStaticsE) + ": " +
                                ValueText(e->second) + ", its E_0,mean " +
                                ValueText(e0mean->second) + ", service class " +
                                std::to_string(now.service + 1) + " and gamma_M " +
                                ValueText(now.values[kTimberGammaM]) + " give " + ValueText(*rule));
        }
    }
    // A look with findings is not kept, so returning to it later is checked again. The first look
    // has no findings and is kept, which lets an undo back to the opened values pass. Beyond 64
    // looks the oldest is dropped, and an undo to that one is judged like any other step.
    if (stale.empty() && !lookedSo) {
        constexpr std::size_t kLooksKept = 64;
        if (kept.size() == kLooksKept) kept.erase(kept.begin());
        kept.push_back(now);
    }
    // Replaced even after findings, so a value left behind is reported once and not again while
    // its sources rest. This must come last: `was` refers to the entry overwritten here, and `now`
    // is emptied by the move.
    m_seen[{document, place}] = std::move(now);
    return stale;
}

}  // namespace user_actions
