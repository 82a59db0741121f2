// The derived inputs of a timber material as the standards give them, written here apart from the
// programs: gamma_M by the material kind and the national annex (EN 1995-1-1 Table 2.3 and the
// Norwegian annex), the characteristic values by the strength class (EN 338:2003 Table 1 for
// solid softwood C14-C50 and hardwood D30-D70, EN 1194:1999 for glulam GL24c-GL36h), and the
// modulus the statics work with, E = E_0,mean / ((1 + k_def) gamma_M) with k_def of the service
// class (EN 1995-1-1 Table 3.2). Strengths and moduli in N/mm2, densities in kg/m3.
//
// A material record is read by its columns: 1 the statics E, 3 kind (0 solid softwood, 1
// hardwood, 2 glulam; the panels and steel from 3 on have rules of their own in each program and
// are passed over), 4 strength-class index in the kind's table, 5 service-class index (0-2 for
// service classes 1-3), 6 gamma_M, 8-18 f_m,k, f_t,0,k, f_t,90,k, f_c,0,k, f_c,90,k, f_v,k,
// E_0,05, E_0,mean, E_90,mean, G_mean, rho_k, 19 annex (0 without national choices, 1
// Norwegian) and 21 rho_mean (solid timber only).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CVxRecord;

namespace user_actions {

// The columns of a timber material record named above.
constexpr int kTimberStaticsE = 1;
constexpr int kTimberKind = 3;
constexpr int kTimberClass = 4;
constexpr int kTimberService = 5;
constexpr int kTimberGammaM = 6;
constexpr int kTimberFmk = 8;
constexpr int kTimberFc0k = 11;
constexpr int kTimberE0mean = 15;
constexpr int kTimberRhok = 18;
constexpr int kTimberAnnex = 19;
constexpr int kTimberRhoMean = 21;
// The values a strength class gives: f_m,k ... rho_k, then rho_mean.
constexpr std::array<int, 12> kTimberClassValueColumns = {8,  9,  10, 11, 12, 13,
                                                          14, 15, 16, 17, 18, kTimberRhoMean};

// gamma_M of the timber kind (0-2) under the annex (0 without national choices, else Norwegian);
// nothing for another kind.
std::optional<double> TimberGammaM(int kind, int annex);
// The characteristic value of the material column (8-18, 21) for the class index of the timber
// kind's table; 0 outside the table (and for rho_mean of glulam), nothing for another kind or
// column.
std::optional<double> TimberClassValue(int kind, int classIndex, int column);

// The statics E of a solid timber or glulam material (kind 0-2) from its E_0,mean, service-class
// index (0-2) and gamma_M; nothing for another kind or service class.
std::optional<double> TimberStaticsE(int kind, int serviceIndex, double e0mean, double gammaM);

// Whether gamma_M after a change of the kind or the annex is as the rules ask: the new kind's own
// under the new annex, or the user's own kept as typed (a gamma_M that before the change was not
// what the rules gave for the old kind and annex stays the user's through a kind change, as the
// material form keeps it: the new kind's own in its place is no less a change the user did not
// ask for). True when the rules know no gamma_M for the new kind. `wasOwn`, the program's own
// gamma_M for an old kind the rules know none of (a panel's), tells a value typed for it from
// the kind's own.
bool GammaMFollows(int wasKind, int wasAnnex, double was, int kind, int annex, double held,
                   std::optional<double> wasOwn = std::nullopt);

// Follows the timber materials of the documents from one look to the next: a value whose sources
// changed (gamma_M: kind or annex; the characteristic values: kind or class; the statics E:
// E_0,mean, service class, gamma_M or what changes them) must then take what the rules give for
// the new sources. A value the user typed stays the user's until its sources
// change; an undo that gives back sources and values together changes the value too, and passes,
// as does one that gives back a look the material had before.
// The first look at a material only takes note (an opened file may hold the user's own values).
class CTimberMaterialRules {
public:
    // Each derived value of the material that kept its value while its sources changed and is
    // not what the rules give, said in a line; `where` names the material in the document.
    // `document` and `place` key the material from one look to the next (a kind change puts a
    // record of another class in its place). `ownGammaM`: the program's own gamma_M for the
    // material's kind where the rules know none (a panel's), so that a value typed for such a
    // kind and kept through a change to timber is told from the kind's own left behind.
    std::vector<std::string> Stale(const void* document, int place, CVxRecord& material,
                                   const std::string& where,
                                   std::optional<double> ownGammaM = std::nullopt);
    // Forgets every material (a program started afresh).
    void Forget() {
        m_seen.clear();
        m_kept.clear();
    }

private:
    struct Seen {
        int kind = 0;
        int classIndex = 0;
        int annex = 0;
        int service = 0;
        std::optional<double> ownGammaM;
        std::map<int, double> values;  // by column: gamma_M, the characteristic values, E
    };
    std::map<std::pair<const void*, int>, Seen> m_seen;
    // The looks of each material that kept the rules, the latest last: an undo or a redo gives
    // back one of them, given values as they were given.
    std::map<std::pair<const void*, int>, std::vector<Seen>> m_kept;
};

}  // namespace user_actions
