#include "statics/VxMatrise.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "framework/data/VxDocument.h"
#include "platform/archive.h"
#include "platform/exceptions.h"

VX_IMPLEMENT_SERIAL(CVxMatrise, CObject, 510 | VERSIONABLE_SCHEMA)

namespace {

bool InRange(std::int64_t n) {
    return n >= 1 && n <= CVxMatrise::kMaxSize;
}

// Minors whose free rows or columns hold nothing above this count as 0.
constexpr long double kMinorZero = 1e-30L;

}  // namespace

CVxMatrise::CVxMatrise(int rows, int columns) {
    if (rows > 0 && columns > 0) SetShape(rows, columns);
}

CVxMatrise::CVxMatrise(const CVxMatrise& other) : CObject() {
    Assign(other);
}

CVxMatrise& CVxMatrise::operator=(const CVxMatrise& other) {
    if (this != &other) Assign(other);
    return *this;
}

bool CVxMatrise::IsStorableSize(std::int64_t rows, std::int64_t columns) {
    return (rows == 0 && columns == 0) || (InRange(rows) && InRange(columns));
}

void CVxMatrise::SetShape(int rows, int columns) {
    m_nRows = rows;
    m_nColumns = columns;
    // assign keeps the capacity: a matrix never gives memory back while it lives.
    m_data.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0);
}

void CVxMatrise::Clear() {
    SetShape(0, 0);
}

bool CVxMatrise::Resize(int rows, int columns) {
    if (!InRange(rows) || !InRange(columns)) return false;
    SetShape(rows, columns);
    return true;
}

bool CVxMatrise::ResizeFor(const CVxMatrise& a, const CVxMatrise& b) {
    return Resize(std::max(a.m_nRows, b.m_nRows), std::max(a.m_nColumns, b.m_nColumns));
}

bool CVxMatrise::ResizeLike(const CVxMatrise& a) {
    if (a.IsEmpty()) {
        Clear();
        return true;
    }
    return Resize(a.m_nRows, a.m_nColumns);
}

void CVxMatrise::Assign(const CVxMatrise& a) {
    if (this == &a) return;
    m_nRows = a.m_nRows;
    m_nColumns = a.m_nColumns;
    m_data.assign(a.m_data.begin(), a.m_data.end());
}

bool CVxMatrise::SetSum(const CVxMatrise& a, const CVxMatrise& b) {
    if (!a.SameShape(b)) return false;
    // Element-wise and in place is safe even when a or b is this matrix (which then has their
    // shape already).
    if (!SameShape(a)) SetShape(a.m_nRows, a.m_nColumns);
    for (std::size_t k = 0; k < m_data.size(); ++k) m_data[k] = a.m_data[k] + b.m_data[k];
    return true;
}

bool CVxMatrise::SetDifference(const CVxMatrise& a, const CVxMatrise& b) {
    if (!a.SameShape(b)) return false;
    if (!SameShape(a)) SetShape(a.m_nRows, a.m_nColumns);
    for (std::size_t k = 0; k < m_data.size(); ++k) m_data[k] = a.m_data[k] - b.m_data[k];
    return true;
}

bool CVxMatrise::SetProduct(const CVxMatrise& a, const CVxMatrise& b) {
    if (a.m_nColumns != b.m_nRows) return false;
    // Into a temporary: the result may be one of the operands.
    CVxMatrise product;
    if (a.m_nRows > 0 && b.m_nColumns > 0) product.SetShape(a.m_nRows, b.m_nColumns);
    for (int j = 0; j < a.m_nRows; ++j) {
        for (int i = 0; i < b.m_nColumns; ++i) {
            long double sum = 0.0L;
            for (int n = 0; n < a.m_nColumns; ++n)
                sum += static_cast<long double>(a.Element(j, n)) * b.Element(n, i);
            product.Element(j, i) = static_cast<double>(sum);
        }
    }
    m_nRows = product.m_nRows;
    m_nColumns = product.m_nColumns;
    m_data.assign(product.m_data.begin(), product.m_data.end());
    return true;
}

bool CVxMatrise::IsEqual(const CVxMatrise& a) const {
    if (!SameShape(a)) return false;
    for (std::size_t k = 0; k < m_data.size(); ++k) {
        const double x = m_data[k];
        const double y = a.m_data[k];
        const double tolerance = std::max(1e-6, 1e-10 * std::max(std::fabs(x), std::fabs(y)));
        if (!(std::fabs(x - y) <= tolerance)) return false;  // NaN is never equal
    }
    return true;
}

bool CVxMatrise::AddSubMatrix(int row, int column, const CVxMatrise& b) {
    if (row < 0 || column < 0) return false;
    if (static_cast<std::int64_t>(row) + b.m_nRows > m_nRows ||
        static_cast<std::int64_t>(column) + b.m_nColumns > m_nColumns)
        return false;
    const CVxMatrise copy(b);  // b may be this matrix
    for (int r = 0; r < copy.m_nRows; ++r)
        for (int c = 0; c < copy.m_nColumns; ++c)
            Element(row + r, column + c) += copy.Element(r, c);
    return true;
}

void CVxMatrise::ZeroRow(int row) {
    for (int c = 0; c < m_nColumns; ++c) Element(row, c) = 0.0;
}

void CVxMatrise::ZeroColumn(int column) {
    for (int r = 0; r < m_nRows; ++r) Element(r, column) = 0.0;
}

void CVxMatrise::ScaleRow(int row, double factor) {
    for (int c = 0; c < m_nColumns; ++c) Element(row, c) *= factor;
}

bool CVxMatrise::SubtractRow(int a, int b, double x) {
    const double d = std::fabs(Element(a, a));
    const double e = std::fabs(x * Element(b, b));
    const double smaller = std::min(d, e);
    const double larger = std::max(d, e);
    if (smaller != 0.0 && smaller < 1e-10 * larger) return false;
    for (int c = 0; c < m_nColumns; ++c) Element(a, c) -= x * Element(b, c);
    return true;
}

int CVxMatrise::Invert(CVxMatrise& result) const {
    if (IsEmpty() || !IsSquare()) return kInvertRefused;
    const int n = m_nRows;
    // W = [this | I]; n × 2n may exceed kMaxSize columns, so it is built by the constructor.
    CVxMatrise w(n, 2 * n);
    w.AddSubMatrix(0, 0, *this);
    for (int i = 0; i < n; ++i) w.Element(i, n + i) = 1.0;

    for (int i = 0; i + 1 < n; ++i) {
        const double p = w.Element(i, i);
        if (!(std::fabs(p) >= kPivotLimit)) return kInvertPivotTooSmall;
        if (!w.SubtractRow(i + 1, i, w.Element(i + 1, i) / p)) return kInvertRefused;
    }
    for (int a = n - 1; a >= 1; --a) {
        const double p = w.Element(a, a);
        if (!(std::fabs(p) >= kPivotLimit)) return kInvertPivotTooSmall;
        if (!w.SubtractRow(a - 1, a, w.Element(a - 1, a) / p)) return kInvertRefused;
    }
    for (int r = n - 1; r >= 0; --r) {
        const double p = w.Element(r, r);
        if (!(std::fabs(p) >= kPivotLimit)) return kInvertPivotTooSmall;
        w.ScaleRow(r, 1.0 / p);
    }

    result.SetShape(n, n);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) result.Element(k, j) = w.Element(k, n + j);
    return kInvertDone;
}

long double CVxMatrise::Minor(std::vector<char>& rowFree, std::vector<char>& columnFree,
                              int order) const {
    const int n = m_nRows;
    if (order == 0) return 1.0L;  // the minor of a 1 × 1 matrix: nothing left
    if (order == 1) {
        int r = 0;
        int c = 0;
        while (!rowFree[r]) ++r;
        while (!columnFree[c]) ++c;
        return Element(r, c);
    }
    // A free row or column without a significant element makes the minor 0.
    for (int c = 0; c < n; ++c) {
        if (!columnFree[c]) continue;
        bool any = false;
        for (int r = 0; r < n && !any; ++r)
            any = rowFree[r] && std::fabs(static_cast<long double>(Element(r, c))) > kMinorZero;
        if (!any) return 0.0L;
    }
    for (int r = 0; r < n; ++r) {
        if (!rowFree[r]) continue;
        bool any = false;
        for (int c = 0; c < n && !any; ++c)
            any = columnFree[c] && std::fabs(static_cast<long double>(Element(r, c))) > kMinorZero;
        if (!any) return 0.0L;
    }
    int column = 0;
    while (!columnFree[column]) ++column;
    columnFree[column] = 0;
    long double sum = 0.0L;
    int k = 0;
    for (int r = 0; r < n; ++r) {
        if (!rowFree[r]) continue;
        const double x = Element(r, column);
        if (x != 0.0) {
            rowFree[r] = 0;
            const long double term = x * Minor(rowFree, columnFree, order - 1);
            rowFree[r] = 1;
            sum += (k % 2 == 0) ? term : -term;
        }
        ++k;
    }
    columnFree[column] = 1;
    return sum;
}

long double CVxMatrise::MinorOf(int row, int column) const {
    std::vector<char> rowFree(m_nRows, 1);
    std::vector<char> columnFree(m_nColumns, 1);
    rowFree[row] = 0;
    columnFree[column] = 0;
    return Minor(rowFree, columnFree, m_nRows - 1);
}

long double CVxMatrise::Determinant() const {
    if (IsEmpty() || !IsSquare()) return 0.0L;
    long double sum = 0.0L;
    for (int i = 0; i < m_nRows; ++i) {
        const double x = Element(i, 0);
        if (x == 0.0) continue;
        const long double term = x * MinorOf(i, 0);
        sum += (i % 2 == 0) ? term : -term;
    }
    return sum;
}

CVxMatrise& CVxMatrise::InvertByCofactors(CVxMatrise& result, int* code) const {
    int outcome = kCofactorFailed;
    CVxMatrise inverse;
    if (!IsEmpty() && IsSquare()) {
        const long double det = Determinant();
        if (det != 0.0L) {
            const int n = m_nRows;
            inverse.SetShape(n, n);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const long double cofactor = ((i + j) % 2 == 0 ? 1 : -1) * MinorOf(j, i);
                    inverse.Element(i, j) = static_cast<double>(cofactor / det);
                }
            outcome = kInvertDone;
        }
    }
    result.Assign(inverse);  // empty when the inversion failed
    if (code != nullptr) *code = outcome;
    return result;
}

CVxMatrise& CVxMatrise::Plus(CVxMatrise& result, const CVxMatrise& b) const {
    CVxMatrise sum;
    if (!sum.SetSum(*this, b)) sum.Clear();
    result.Assign(sum);
    return result;
}

CVxMatrise& CVxMatrise::Times(CVxMatrise& result, const CVxMatrise& b) const {
    CVxMatrise product;
    if (!product.SetProduct(*this, b)) product.Clear();
    result.Assign(product);
    return result;
}

bool CVxMatrise::GetLoadFlags(CArchive& ar, int* flags) {
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    if (doc == nullptr) return true;
    int scratch = 0;
    return doc->CheckFileVersion(flags != nullptr ? *flags : scratch);
}

void CVxMatrise::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Never write what the reader would refuse.
        if (!IsStorableSize(m_nRows, m_nColumns))
            throw CArchiveException(CArchiveException::generic, ar.FileName());
        ar.WriteInt32(m_nRows);
        ar.WriteInt32(m_nColumns);
        for (double x : m_data) ar.WriteDouble(x);
        return;
    }

    int flags = 0;
    if (!GetLoadFlags(ar, &flags))
        throw CArchiveException(CArchiveException::badSchema, ar.FileName());
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    if ((flags & 1) != 0) {
        rows = ar.ReadInt16();
        columns = ar.ReadInt16();
    } else {
        rows = ar.ReadInt32();
        columns = ar.ReadInt32();
    }
    // Sizes come from the file: check them before anything is allocated.
    if (!IsStorableSize(rows, columns))
        throw CArchiveException(CArchiveException::badIndex, ar.FileName());
    const std::uint64_t count =
        static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns);
    ar.CheckAvailable(count * sizeof(double));
    std::vector<double> data(count);
    for (double& x : data) x = ar.ReadDouble();
    m_nRows = rows;
    m_nColumns = columns;
    m_data.assign(data.data(), data.data() + data.size());
}
