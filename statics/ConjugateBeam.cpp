#include "statics/ConjugateBeam.h"

#include <algorithm>
#include <cmath>

ConjugateBeamResult ConjugateBeamDeflections(std::span<const double> x,
                                             std::span<const double> curvature, double L) {
    ConjugateBeamResult r;
    if (L <= 0 || x.size() != curvature.size()) return r;
    const std::size_t n = x.size();
    r.w.assign(n, 0.0);
    // With the positions ascending (as section points are), the points at or before an
    // interval's start are a leading run and those at or after its end the rest: each point
    // takes the same terms in the same order as by comparing every point with every interval.
    const bool ascending =
        std::is_sorted(x.begin(), x.end(), [](double a, double b) { return !(a >= b); });
    std::size_t before = 0;  // points up to x[i]: [0, before)
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double half = std::fabs(x[i + 1] - x[i]) / 2;
        const double e0 = curvature[i] * half, e1 = curvature[i + 1] * half;
        const double ra = e0 * (L - x[i]) / L + e1 * (L - x[i + 1]) / L;
        const double rb = e0 * x[i] / L + e1 * x[i + 1] / L;
        r.startRotation += ra;
        r.endRotation += rb;
        if (ascending) {
            while (before < n && x[before] <= x[i]) ++before;
            for (std::size_t k = 0; k < before; ++k) r.w[k] += ra * x[k];
            for (std::size_t k = before; k < n; ++k) r.w[k] += rb * (L - x[k]);
            continue;
        }
        for (std::size_t k = 0; k < n; ++k) {
            if (x[k] <= x[i])
                r.w[k] += ra * x[k];
            else if (x[k] >= x[i + 1])
                r.w[k] += rb * (L - x[k]);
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
