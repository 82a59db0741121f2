#include "statics/ConjugateBeam.h"

#include <algorithm>
#include <cmath>

ConjugateBeamResult ConjugateBeamDeflections(std::span<const double> x,
                                             std::span<const double> curvature, double L) {
    ConjugateBeamResult r;
    if (L <= 0 || x.size() != curvature.size()) return r;
    const std::size_t n = x.size();
    r.w.assign(n, 0.0);
    if (n == 0) return r;
    // The conjugate reactions of every interval's two lumped loads.
    std::vector<double> ra(n - 1), rb(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double half = std::fabs(x[i + 1] - x[i]) / 2;
        const double e0 = curvature[i] * half, e1 = curvature[i + 1] * half;
        ra[i] = e0 * (L - x[i]) / L + e1 * (L - x[i + 1]) / L;
        rb[i] = e0 * x[i] / L + e1 * x[i + 1] / L;
        r.startRotation += ra[i];
        r.endRotation += rb[i];
    }
    // With the positions ascending (as section points are), a point takes ra·x of every interval
    // starting at or after it and rb·(L - x) of every one starting before it: the sums of those
    // from the ends, one pass each.
    const bool ascending =
        std::is_sorted(x.begin(), x.end(), [](double a, double b) { return !(a >= b); });
    if (ascending) {
        std::vector<double> fromHere(n, 0.0);  // the ra of the intervals from i on
        for (std::size_t i = n - 1; i-- > 0;) fromHere[i] = fromHere[i + 1] + ra[i];
        double before = 0;  // the rb of the intervals before `first`
        std::size_t first = 0;
        for (std::size_t k = 0; k < n; ++k) {
            while (x[first] < x[k]) before += rb[first++];
            r.w[k] = x[k] * fromHere[first] + (L - x[k]) * before;
        }
        return r;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            if (x[k] <= x[i])
                r.w[k] += ra[i] * x[k];
            else if (x[k] >= x[i + 1])
                r.w[k] += rb[i] * (L - x[k]);
        }
    }
    return r;
}

void AddCantileverRotation(std::span<const double> x, double L, double theta, bool freeAtEnd,
                           std::span<double> w) {
    for (std::size_t k = 0; k < x.size() && k < w.size(); ++k)
        w[k] += theta * (freeAtEnd ? x[k] : L - x[k]);
}

int FindFelt(std::span<const double> lengths, double x, double& local) {
    local = x;
    if (x < 0 || lengths.empty()) return -1;
    double start = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (x <= start + lengths[i]) {
            local = x - start;
            return static_cast<int>(i);
        }
        start += lengths[i];
    }
    local = x - start;
    return -1;
}

double SpanStartPosition(const SpanEnd& start, int flags) {
    double p = 0;
    if ((flags & kEndOffset) != 0)
        p = start.offset;
    else if ((flags & kEndOuterFace) != 0)
        p = -start.width / 2;
    else if ((flags & kEndInnerFace) != 0)
        p = start.width / 2;
    if ((flags & kEndAbsolute) != 0) p += start.x;
    return p;
}

double SpanEndPosition(const SpanEnd& start, const SpanEnd& end, int flags) {
    double p = 0;
    if ((flags & kEndOffset) != 0)
        p = end.offset;
    else if ((flags & kEndOuterFace) != 0)
        p = end.width / 2;
    else if ((flags & kEndInnerFace) != 0)
        p = -end.width / 2;
    p += (flags & kEndAbsolute) != 0 ? end.x : end.x - start.x;
    return p;
}
