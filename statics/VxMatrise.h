// The small dense matrix of doubles that the statics use everywhere: the global stiffness matrix
// and its inverse, member stiffness and flexibility matrices, the 2 × 3 end-force matrices and the
// 1 × 3 section-force rows. Unit-free: it holds whatever the caller puts in (mm, N, N·mm, rad
// in the analysis). Element (r, c) is stored row-major at r × columns + c.
//
// A matrix is either empty (0 × 0) or has 1 to 1023 rows and 1 to 1023 columns; only the
// (rows, columns) constructor may build a larger one, for scratch work that is never stored.
// Operands of unequal shapes are refused rather than read out of bounds.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/object.h"

class CArchive;

class CVxMatrise : public CObject {
    VX_DECLARE_SERIAL(CVxMatrise)
public:
    // Largest number of rows and of columns that sizing and reading accept.
    static constexpr int kMaxSize = 1023;

    // Result codes of Invert.
    static constexpr int kInvertDone = 0;
    static constexpr int kInvertPivotTooSmall = 1;  // a pivot below kPivotLimit in magnitude
    static constexpr int kInvertRefused = 2;  // a refused row operation or a non-square matrix
    // Code of InvertByCofactors when the matrix is not square or its determinant is 0.
    static constexpr int kCofactorFailed = 6;

    static constexpr double kPivotLimit = 1e-150;

    // The empty matrix.
    CVxMatrise() = default;
    // rows × columns zeros. Any positive size is built, also beyond kMaxSize (scratch matrices of
    // the inversion); a size of 0 or below in either direction gives the empty matrix.
    CVxMatrise(int rows, int columns);
    CVxMatrise(const CVxMatrise& other);
    CVxMatrise& operator=(const CVxMatrise& other);
    ~CVxMatrise() override = default;

    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    bool IsEmpty() const { return m_nRows == 0; }
    bool IsSquare() const { return m_nRows == m_nColumns; }
    // Makes the matrix empty (0 × 0).
    void Clear();

    // ---- sizing: every successful sizing fills the matrix with 0.0 ----
    // True when rows and columns both lie in 1..kMaxSize; otherwise false and the matrix keeps
    // its size and contents.
    virtual bool Resize(int rows, int columns);
    // Resize to the larger row count and the larger column count of a and b.
    virtual bool ResizeFor(const CVxMatrise& a, const CVxMatrise& b);
    // Resize to a's size; an empty a empties this matrix (true).
    virtual bool ResizeLike(const CVxMatrise& a);

    // ---- arithmetic: the operands may be this matrix itself ----
    // this := a + b. False, and this matrix unchanged, when a and b differ in shape.
    virtual bool SetSum(const CVxMatrise& a, const CVxMatrise& b);
    // this := a − b. False, and this matrix unchanged, when a and b differ in shape.
    virtual bool SetDifference(const CVxMatrise& a, const CVxMatrise& b);
    // this := a · b, each element summed in long double and stored as double. False, and this
    // matrix unchanged, when a's column count differs from b's row count.
    virtual bool SetProduct(const CVxMatrise& a, const CVxMatrise& b);
    // this := a, any size (also empty).
    virtual void Assign(const CVxMatrise& a);
    // True when a has the same shape and every element pair x, y (signs included) satisfies
    // |x − y| ≤ max(1e-6, 1e-10 · max(|x|, |y|)).
    virtual bool IsEqual(const CVxMatrise& a) const;
    // this(row + r, column + c) += b(r, c) for all r, c. False, nothing changed, when b does not
    // fit inside this matrix at (row, column) or row or column is negative.
    virtual bool AddSubMatrix(int row, int column, const CVxMatrise& b);
    // The inverse by cofactors into result: element (i, j) = (−1)^(i+j) · minor(j, i) / det.
    // *code becomes 0 on success; for a matrix that is empty, not square or of determinant 0 the
    // result becomes empty and *code is kCofactorFailed. Returns result. The cost grows as n!:
    // meant for small matrices only.
    virtual CVxMatrise& InvertByCofactors(CVxMatrise& result, int* code) const;
    // The load flags of the file being read: the archive document's file-version check (bit
    // value 1: sizes stored as 16-bit integers). False when the document refuses the file. An
    // archive without a document gives true and leaves the flags alone.
    virtual bool GetLoadFlags(CArchive& ar, int* flags);

    // Storing writes rows and columns (int32) and rows × columns doubles, row-major; only a
    // matrix of a readable size can be stored (else CArchiveException generic). Loading reads the
    // same (sizes as int16 under load flag 1) and throws CArchiveException: badSchema when the
    // document refuses the file version, badIndex for sizes other than 0 × 0 or 1..kMaxSize in
    // both directions, endOfFile when the stream holds fewer doubles than the sizes ask for.
    // On any failure the matrix keeps what it held.
    void Serialize(CArchive& ar) override;

    // ---- element access and row operations; the caller stays inside the size ----
    double& Element(int row, int column) {
        assert(row >= 0 && row < m_nRows && column >= 0 && column < m_nColumns);
        return m_data[static_cast<std::size_t>(row) * m_nColumns + column];
    }
    double Element(int row, int column) const {
        assert(row >= 0 && row < m_nRows && column >= 0 && column < m_nColumns);
        return m_data[static_cast<std::size_t>(row) * m_nColumns + column];
    }
    void ZeroRow(int row);
    void ZeroColumn(int column);
    // Every element of the row times the factor.
    void ScaleRow(int row, double factor);
    // Row a := row a − x · row b over every column, unless the two diagonal magnitudes
    // d = |this(a, a)| and e = |x · this(b, b)| differ by more than a factor 1e10 while neither
    // is 0: then false and nothing changed. In the elimination e is the element being removed,
    // so a refusal flags a system whose stiffnesses differ too much in scale to be trusted.
    // a and b must both be below rows and columns.
    bool SubtractRow(int a, int b, double x);

    // The inverse into result by Gauss-Jordan elimination between neighbouring rows only,
    // without pivot search: kInvertDone, kInvertPivotTooSmall or kInvertRefused (also for an
    // empty or non-square matrix). On success result becomes n × n; on failure it is untouched.
    //
    // Because only the row directly below (forward) or above (backward) is combined with the
    // pivot row, this is the exact inverse only of tridiagonal matrices: the continuous beam's
    // stiffness matrix and the 2 × 2 member flexibility, all that the analysis inverts. For a
    // matrix with entries further from the diagonal it is NOT the inverse.
    int Invert(CVxMatrise& result) const;

    // Laplace expansion down column 0; 0 for an empty or non-square matrix. A minor in which
    // some free row or column has no element above 1e-30 in magnitude counts as 0. The cost
    // grows as n!: meant for small matrices only.
    long double Determinant() const;

    // result := this + b, built in a temporary first (result may be this or b). On unequal
    // shapes result becomes empty, so that a mistaken sum cannot pass for a number.
    CVxMatrise& Plus(CVxMatrise& result, const CVxMatrise& b) const;
    // result := this · b, likewise; empty when this's column count differs from b's row count.
    CVxMatrise& Times(CVxMatrise& result, const CVxMatrise& b) const;

    // Whether a matrix of this size may exist in a file: 0 × 0, or both in 1..kMaxSize.
    static bool IsStorableSize(std::int64_t rows, std::int64_t columns);

private:
    void SetShape(int rows, int columns);  // no checks; zero-filled
    long double Minor(std::vector<char>& rowFree, std::vector<char>& columnFree, int order) const;
    long double MinorOf(int row, int column) const;
    bool SameShape(const CVxMatrise& a) const {
        return m_nRows == a.m_nRows && m_nColumns == a.m_nColumns;
    }

    // The elements, row-major. Up to kInPlace of them (the 2 × 3 end forces and 1 × 3 section
    // rows a calculation makes by the hundred thousand) stay in the matrix itself, more go to the
    // heap, whose room the matrix keeps while it lives.
    class Elements {
    public:
        static constexpr std::size_t kInPlace = 6;
        Elements() = default;
        Elements(const Elements&) = delete;
        Elements& operator=(const Elements&) = delete;
        std::size_t size() const { return m_size; }
        double& operator[](std::size_t k) { return m_p[k]; }
        double operator[](std::size_t k) const { return m_p[k]; }
        const double* begin() const { return m_p; }
        const double* end() const { return m_p + m_size; }
        void assign(std::size_t n, double value) {
            m_p = Room(n);
            std::fill_n(m_p, n, value);
            m_size = n;
        }
        // From another matrix's elements (never these).
        void assign(const double* first, const double* last) {
            const auto n = static_cast<std::size_t>(last - first);
            m_p = Room(n);
            std::copy(first, last, m_p);
            m_size = n;
        }

    private:
        double* Room(std::size_t n) {
            if (n <= kInPlace) return m_inPlace;
            m_heap.resize(n);
            return m_heap.data();
        }
        std::size_t m_size = 0;
        double* m_p = m_inPlace;
        double m_inPlace[kInPlace] = {};
        std::vector<double> m_heap;
    };

    int m_nRows = 0;
    int m_nColumns = 0;
    Elements m_data;
};
