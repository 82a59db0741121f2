#include "statics/TridiagonalSystem.h"

#include <algorithm>
#include <cmath>

#include "statics/VxMatrise.h"

namespace {

// The refusal of CVxMatrise::SubtractRow: the pivot row's and the cleared row's diagonal terms
// differ by more than 1e10 (a zero on either side is accepted).
bool Refused(double d, double e) {
    d = std::fabs(d);
    e = std::fabs(e);
    const double smaller = std::min(d, e);
    return smaller != 0.0 && smaller < 1e-10 * std::max(d, e);
}

bool PivotTooSmall(double p) {
    return !(std::fabs(p) >= CVxMatrise::kPivotLimit);
}

}  // namespace

CTridiagonalSystem::CTridiagonalSystem(int n)
    : m_diagonal(static_cast<std::size_t>(std::max(n, 0)), 0.0),
      m_lower(m_diagonal.size(), 0.0),
      m_upper(m_diagonal.size(), 0.0) {}

bool CTridiagonalSystem::AddBlock(int i, const CVxMatrise& block) {
    if (i < 0 || i + 2 > Size() || block.GetRows() != 2 || block.GetColumns() != 2) return false;
    const CVxMatrise& b = block;
    Diagonal(i) += b.Element(0, 0);
    Upper(i) += b.Element(0, 1);
    Lower(i) += b.Element(1, 0);
    Diagonal(i + 1) += b.Element(1, 1);
    return true;
}

void CTridiagonalSystem::Fix(int i) {
    Diagonal(i) = 1.0;
    Lower(i) = Upper(i) = 0.0;
    if (i > 0) Lower(i - 1) = Upper(i - 1) = 0.0;
}

int CTridiagonalSystem::Factor() {
    const int n = Size();
    if (n == 0) return CVxMatrise::kInvertRefused;
    m_pivot = m_diagonal;
    m_forward.assign(m_diagonal.size(), 0.0);
    m_backward.assign(m_diagonal.size(), 0.0);
    // Forward: row i + 1 loses its element below the diagonal.
    for (int i = 0; i + 1 < n; ++i) {
        const double p = m_pivot[i];
        if (PivotTooSmall(p)) return CVxMatrise::kInvertPivotTooSmall;
        const double x = m_lower[i] / p;
        if (Refused(m_pivot[i + 1], x * p)) return CVxMatrise::kInvertRefused;
        m_forward[i] = x;
        m_pivot[i + 1] -= x * m_upper[i];
    }
    // Backward: row a - 1 loses its element above the diagonal; the diagonal stays.
    for (int a = n - 1; a >= 1; --a) {
        const double p = m_pivot[a];
        if (PivotTooSmall(p)) return CVxMatrise::kInvertPivotTooSmall;
        const double x = m_upper[a - 1] / p;
        if (Refused(m_pivot[a - 1], x * p)) return CVxMatrise::kInvertRefused;
        m_backward[a - 1] = x;
    }
    for (int r = n - 1; r >= 0; --r)
        if (PivotTooSmall(m_pivot[r])) return CVxMatrise::kInvertPivotTooSmall;
    return CVxMatrise::kInvertDone;
}

void CTridiagonalSystem::Solve(std::vector<double>& b) const {
    const std::size_t n = m_pivot.size();
    for (std::size_t i = 0; i + 1 < n; ++i) b[i + 1] -= m_forward[i] * b[i];
    for (std::size_t a = n - 1; a >= 1 && a < n; --a) b[a - 1] -= m_backward[a - 1] * b[a];
    for (std::size_t r = 0; r < n; ++r) b[r] *= 1.0 / m_pivot[r];
}

std::pair<std::size_t, std::size_t> CTridiagonalSystem::SolveNear(std::vector<double>& b,
                                                                  std::size_t first,
                                                                  std::size_t last) const {
    constexpr double kNegligible = 0x1p-200;
    const std::size_t n = m_pivot.size();
    if (n == 0 || first >= n) return {1, 0};
    last = std::min(last, n - 1);
    // Before `first` the forward sweep would subtract multiples of +0 from +0: nothing changes.
    double peak = std::fabs(b[first]);
    std::size_t end = n - 1;
    for (std::size_t i = first; i + 1 < n; ++i) {
        b[i + 1] -= m_forward[i] * b[i];
        const double size = std::fabs(b[i + 1]);
        if (i + 1 > last && size <= kNegligible * peak) {
            end = i + 1;
            break;
        }
        peak = std::max(peak, size);
    }
    if (peak == 0.0) return {1, 0};
    std::size_t start = 0;
    for (std::size_t a = end; a >= 1; --a) {
        b[a - 1] -= m_backward[a - 1] * b[a];
        const double size = std::fabs(b[a - 1]);
        if (a - 1 < first && size <= kNegligible * peak) {
            start = a - 1;
            break;
        }
        peak = std::max(peak, size);
    }
    for (std::size_t r = start; r <= end; ++r) b[r] *= 1.0 / m_pivot[r];
    return {start, end};
}
