#include "ForbDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "ForbShear.h"
#include "ForbTypes.h"
#include "platform/messagebox.h"

namespace jointcalc {

namespace Forb {

namespace {

constexpr double kParallel = 0.01;  // |sin theta| below this: parallel members

bool Positive(double v) {
    return v > 0.0 && std::isfinite(v);
}

// The oblique rows of the grid lean with member 2; when positions at its corners do not fit,
// `used` fasteners no longer stand in whole rows and columns: the grid's rows and columns thinned
// in proportion (by sqrt(fitting / used)) hold a number that differs from `used` by one or more.
bool ObliqueGridIsUneven(const ForbGroupLayout& layout, int fitting, int used) {
    if (layout.pattern != 1 || used <= 0) return false;
    const double k = std::sqrt(static_cast<double>(fitting) / used);
    const double columns = std::max(1.0, layout.nx / k);
    const double rows = std::max(1.0, layout.ny / k);
    return std::fabs(columns * rows - used) >= 1.0;
}

// The smallest gap between neighbours of sorted coordinates; 0 for fewer than two.
double SmallestGap(std::vector<double>& at) {
    std::sort(at.begin(), at.end());
    double gap = 0.0;
    for (std::size_t i = 1; i < at.size(); ++i)
        gap = i == 1 ? at[i] - at[i - 1] : std::min(gap, at[i] - at[i - 1]);
    return gap;
}

// The sum of the rows' n_ef, the fasteners of a row being those that share `key` (a row or a
// column index); `along` gives a fastener's coordinate along the row, `scale` turns the smallest
// gap into the spacing the rule takes.
template <class Key, class Along>
double SumOverRows(const std::vector<ForbGroupPosition>& positions,
                   const std::vector<bool>& carries, Key key, Along along, double scale,
                   double angle, const ForbEffectiveNumber& effectiveNumber) {
    std::map<int, std::vector<double>> rows;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (i < carries.size() && carries[i])
            rows[key(positions[i])].push_back(along(positions[i]));
    double sum = 0.0;
    for (auto& [index, at] : rows) {
        const double n = static_cast<double>(at.size());
        sum += effectiveNumber(SmallestGap(at) * scale, n, angle);
    }
    return sum;
}

}  // namespace

int RequiredNumberOfCase(double gammaM, double forceN, double kmod, double fvRk) {
    if (!Positive(kmod) || !Positive(fvRk)) return 0;
    const double need = gammaM * std::fabs(forceN) / kmod / fvRk + 0.995;
    return TruncatedCount(need);
}

std::vector<bool> CarryingPositions(const std::vector<bool>& fits, int used) {
    std::vector<bool> carries(fits.size(), false);
    const auto a = static_cast<std::int64_t>(std::count(fits.begin(), fits.end(), true));
    if (used <= 0 || used > a) return carries;
    // The k-th fastener on fitting number floor((2k - 1) a / (2 used)) + 1: the fastener in the
    // middle of its share a / used of the fitting positions.
    std::int64_t k = 1;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < fits.size() && k <= used; ++i) {
        if (!fits[i]) continue;
        ++n;
        if (n == (2 * k - 1) * a / (2 * std::int64_t{used}) + 1) {
            carries[i] = true;
            ++k;
        }
    }
    return carries;
}

double PlacedEffectiveNumber(const std::vector<ForbGroupPosition>& positions,
                             const std::vector<bool>& carries, double theta,
                             const ForbEffectiveNumber& effectiveNumber) {
    const auto row = [](const ForbGroupPosition& p) { return p.row; };
    const auto column = [](const ForbGroupPosition& p) { return p.column; };
    const auto x = [](const ForbGroupPosition& p) { return p.x; };
    const auto y = [](const ForbGroupPosition& p) { return p.y; };
    const double along = SumOverRows(positions, carries, row, x, 1.0, 0.0, effectiveNumber);
    const double s = std::fabs(std::sin(theta));
    // Parallel members share their grain: their rows are those along member 1 alone.
    if (!(s > kParallel)) return along;
    // A column's gap in y is the spacing along member 2's grain over |sin theta|.
    const double across = SumOverRows(positions, carries, column, y, 1.0 / s, s, effectiveNumber);
    return std::min(along, across);
}

ForbGroupResult EffectiveGroup(int needed, bool choose, const ForbGroupLayout& layout,
                               const ForbEffectiveNumber& effectiveNumber) {
    ForbGroupResult out;
    std::vector<bool> fits;
    for (const ForbGroupPosition& p : layout.positions) fits.push_back(p.fits);
    const int r = static_cast<int>(std::count(fits.begin(), fits.end(), true));
    int t = choose ? std::min(needed, r) : r;
    bool toldDoesNotFit = false;
    int b = needed;
    double nef = 0.0;
    std::vector<bool> carries(fits.size(), false);
    while (t > 0) {
        carries = CarryingPositions(fits, t);
        nef = PlacedEffectiveNumber(layout.positions, carries, layout.theta, effectiveNumber);
        // No effective fastener: the group carries nothing, whatever an earlier design found.
        if (!(nef >= 0.1)) break;
        b = TruncatedCount(needed * static_cast<double>(t) / nef + 0.995);
        if (b <= t || !choose) break;
        if (b > r && !toldDoesNotFit) {
            StopWith(kMsgRequiredDoesNotFit);
            toldDoesNotFit = true;
        }
        const int grown = std::min(b, r);
        if (grown <= t) break;
        t = grown;
    }
    if (ObliqueGridIsUneven(layout, r, t))
        VxMessageBoxId(kMsgObliqueUneven, MB_OK | MB_ICONEXCLAMATION);
    out.used = t;
    out.required = b;
    out.carries = std::move(carries);
    out.nefFound = t > 0 && nef >= 0.1;
    out.nef = out.nefFound ? nef : 0.0;
    out.enough = out.nefFound && t >= b;
    return out;
}

double CaseUtilisation(double designForce, double nef, double kmod, double capacity) {
    if (capacity > 1e19) return kFmax;
    if (!(designForce > 0.0)) return 0.0;
    const double resistance = nef * kmod * capacity;
    if (!Positive(resistance)) return kFmax;
    return std::min(designForce / resistance, kFmax);
}

ForbSplitting SplittingOfMember(double b, double h, double he, double kmod, double gammaM,
                                double forceAcross) {
    ForbSplitting out;
    out.f90Rk = SplittingCapacity(b, h, he);
    out.f90Rd = Positive(gammaM) ? kmod * out.f90Rk / gammaM : 0.0;
    if (!(forceAcross > 0.0))
        out.utilisation = 0.0;
    else if (!Positive(out.f90Rd))
        out.utilisation = kFmax;  // nothing left to take the force across the grain
    else
        out.utilisation = std::min(forceAcross / out.f90Rd, kFmax);
    return out;
}

}  // namespace Forb

}  // namespace jointcalc
