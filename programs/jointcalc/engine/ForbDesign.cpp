#include "ForbDesign.h"

#include <algorithm>
#include <cmath>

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

// The spacing of `count` fasteners over a length: one fastener (or fewer) has no spacing.
double RowSpacing(double length, double count) {
    return count > 1.0 ? length / (count - 1.0) : 0.0;
}

}  // namespace

int RequiredNumberOfCase(double gammaM, double forceN, double kmod, double fvRk) {
    if (!Positive(kmod) || !Positive(fvRk)) return 0;
    const double need = gammaM * std::fabs(forceN) / kmod / fvRk + 0.995;
    return TruncatedCount(need);
}

ForbGroupResult EffectiveGroup(int needed, bool choose, const ForbGroupGrid& grid,
                               const ForbEffectiveNumber& effectiveNumber) {
    ForbGroupResult out;
    const int r = grid.fitting;
    int t = choose ? std::min(needed, r) : r;
    out.required = needed;
    out.used = t;
    const bool rectangular = grid.pattern == 0 || grid.pattern == 2;
    const double s = std::fabs(std::sin(grid.theta));
    const double c = std::fabs(std::cos(grid.theta));
    // Rectangular rows along member 1 lose the part of the grid that the slant of member 2 cuts
    // off; less when the ends are cut parallel to the other member.
    double length = grid.length;
    if (rectangular) {
        const double slant = s > kParallel ? grid.width * c / s : 0.0;
        length -= slant * (grid.obliqueCut ? 1.0 - c / 2.0 : 1.0 - c);
    }
    bool toldDoesNotFit = false;
    int b = needed;
    while (t > 0) {
        const double k = std::sqrt(static_cast<double>(r) / t);
        double columns = std::max(1.0, grid.nx / k);
        const double rows = std::max(1.0, grid.ny / k);
        if (rectangular) columns = t / rows;
        if (grid.pattern == 1 && std::fabs(columns * rows - t) >= 1.0)
            VxMessageBoxId(kMsgObliqueUneven, MB_OK | MB_ICONEXCLAMATION);
        const double along = RowSpacing(length, columns);
        const double across = s > kParallel ? RowSpacing(grid.width, rows) / s : along;
        const double alongRows = rows * effectiveNumber(along, columns, 0.0);
        const double acrossRows = columns * effectiveNumber(across, rows, s);
        const double nef = std::min(alongRows, acrossRows);
        if (!(nef >= 0.1)) {
            // No effective fastener: the group carries nothing, whatever an earlier design found.
            out.used = t;
            out.required = b;
            out.nef = 0.0;
            out.nefFound = false;
            out.enough = false;
            return out;
        }
        out.nef = nef;
        out.nefFound = true;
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
    out.used = t;
    out.required = b;
    out.enough = t >= b;
    return out;
}

double CaseUtilisation(double designForce, double nef, double kmod, double capacity) {
    if (capacity > 1e19) return kFmax;
    if (!(designForce > 0.0)) return 0.0;
    const double resistance = nef * kmod * capacity;
    if (!Positive(resistance)) return kFmax;
    return std::min(designForce / resistance, kFmax);
}

std::vector<bool> CarryingPositions(const std::vector<bool>& fits, int used) {
    std::vector<bool> carries(fits.size(), false);
    const int a = static_cast<int>(std::count(fits.begin(), fits.end(), true));
    const int k = a - used;  // fitting positions left empty
    if (k < 0 || used <= 0) return carries;
    // Every c-th position is skipped when few stay empty, every one but each c-th when many do.
    const bool manyEmpty = 2 * k >= a;
    int step = manyEmpty ? a / used : (k <= 0 ? a + 1 : a / k);
    step = std::max(step, 1);
    int n = 0;
    int skipped = 0;
    for (std::size_t i = 0; i < fits.size(); ++i) {
        if (!fits[i]) continue;
        ++n;
        const bool skip = skipped < k && (manyEmpty ? n % step != 0 : n % step == 0);
        if (skip)
            ++skipped;
        else
            carries[i] = true;
    }
    return carries;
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
