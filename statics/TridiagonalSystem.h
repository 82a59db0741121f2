// A tridiagonal system of equations K·x = b (the rotational stiffness of a continuous beam: each
// span couples two neighbouring unknowns), factored once and solved for any number of right-hand
// sides in time proportional to its size. Unit-free; in the analysis N·mm/rad and N·mm.
//
// The factorisation eliminates as the neighbour-row inversion of CVxMatrise does (forward below
// the diagonal, backward above it, then scaling) and refuses the same systems with the same
// codes, so a beam that the inversion refused is refused alike.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class CVxMatrise;

class CTridiagonalSystem {
public:
    // An n × n system of zeros.
    explicit CTridiagonalSystem(int n);

    int Size() const { return static_cast<int>(m_diagonal.size()); }
    double& Diagonal(int i) { return m_diagonal[static_cast<std::size_t>(i)]; }
    double Diagonal(int i) const { return m_diagonal[static_cast<std::size_t>(i)]; }
    // Element (i + 1, i) and element (i, i + 1).
    double& Lower(int i) { return m_lower[static_cast<std::size_t>(i)]; }
    double& Upper(int i) { return m_upper[static_cast<std::size_t>(i)]; }
    // Adds a 2 × 2 block with its top-left corner at (i, i); false when it does not fit.
    bool AddBlock(int i, const CVxMatrise& block);
    // Unknown i held at 0: its row and column become 0 but for 1 on the diagonal.
    void Fix(int i);

    // Factors the system: CVxMatrise::kInvertDone, kInvertPivotTooSmall for a pivot below
    // CVxMatrise::kPivotLimit in magnitude, kInvertRefused for a refused row operation (a pivot
    // row and the row it clears differ by more than 1e10) or an empty system.
    int Factor();
    // x := K⁻¹·b in place; b has Size() elements. Only after Factor answered kInvertDone.
    void Solve(std::vector<double>& b) const;
    // Solve for a b that is +0 outside [first, last] (a load on a few neighbouring unknowns):
    // away from the load the solution dies out, and where a sweep finds an entry at or below
    // 2^-200 of the largest magnitude it has met, it goes no further; the entries beyond stay +0
    // (a whole solve leaves them at most about that small, and a fixed unknown cuts the system
    // there exactly). The entries in between take the same operations as in Solve, but for the
    // neglected ones' parts, which are that small again relative to theirs. Answers the range of
    // entries written, [start, end]; start > end when b is +0 throughout.
    std::pair<std::size_t, std::size_t> SolveNear(std::vector<double>& b, std::size_t first,
                                                  std::size_t last) const;

private:
    std::vector<double> m_diagonal, m_lower, m_upper;
    // The factors: the eliminated diagonal, and the multipliers of the forward and backward rows.
    std::vector<double> m_pivot, m_forward, m_backward;
};
