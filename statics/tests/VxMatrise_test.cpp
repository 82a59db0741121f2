// The dense matrix: sizing, arithmetic, equality, the two inversions, the determinant and the
// file layout, including files with hostile sizes.
#include "statics/VxMatrise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/VxDocument.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/tests/archive_test_util.h"

namespace {

// Builds a matrix from rows written out in braces. The first row sets the column count, so there
// must be at least one row, and no later row may be longer than the first.
CVxMatrise Make(std::initializer_list<std::initializer_list<double>> rows) {
    const int r = static_cast<int>(rows.size());
    const int c = static_cast<int>(rows.begin()->size());
    CVxMatrise m(r, c);
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double x : row) m.Element(i, j++) = x;
        ++i;
    }
    return m;
}

// Sets the diagonal and nothing else, relying on the sizing constructor to leave the other
// elements at 0.
CVxMatrise Identity(int n) {
    CVxMatrise m(n, n);
    for (int i = 0; i < n; ++i) m.Element(i, i) = 1.0;
    return m;
}

// Every element within a relative 1e-12 of the expected one.
void ExpectNear(const CVxMatrise& actual, const CVxMatrise& expected, const char* what) {
    // A failed ASSERT returns from this helper but not from the calling test. The shapes are
    // compared first because the loops read both matrices with the expected one's indices. Two
    // empty matrices pass without a comparison.
    ASSERT_EQ(actual.GetRows(), expected.GetRows()) << what;
    ASSERT_EQ(actual.GetColumns(), expected.GetColumns()) << what;
    for (int r = 0; r < expected.GetRows(); ++r)
        for (int c = 0; c < expected.GetColumns(); ++c) {
            // The tolerance is relative for expected values above 1 in size and a flat 1e-12 below
            // that: 420 may be off by 4.2e-10, an expected 0 by 1e-12.
            const double e = expected.Element(r, c);
            EXPECT_NEAR(actual.Element(r, c), e, 1e-12 * std::max(1.0, std::fabs(e)))
                << what << " at (" << r << ", " << c << ")";
        }
}

// Expects two hex digits per byte with exactly one character between pairs, hence the step of 3.
// The bound i + 1 < size takes in a last pair that has no space after it: "FF FF 01 00" has 11
// characters and gives bytes at 0, 3, 6 and 9.
Bytes FromHex(const std::string& hex) {
    Bytes b;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        b.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return b;
}

// A document that answers the file-version check as told.
class CVersionDocument : public CVxDocument {
public:
    bool accept = true;
    int flagsToSet = 0;
    // The bits are added to those the caller passed in, and they are set even when the version is
    // refused.
    bool CheckFileVersion(int& flags) override {
        flags |= flagsToSet;
        return accept;
    }
};

// Reads the bytes into m; returns the archive exception's cause, or -1 when reading succeeded.
int LoadInto(CVxMatrise& m, const Bytes& bytes, CVxDocument* doc = nullptr) {
    // The file is declared before the archive that reads it, so the archive is destroyed first and
    // its pointer to the file stays valid throughout.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // With the default null document the bytes are expected in the 32-bit size layout; the old
    // layout needs a document that sets its flag.
    ar.SetDocument(doc);
    try {
        m.Serialize(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ar.Close();
    return -1;
}

// Each dimension may run from 1 to 1023; the cases stand on both sides of both bounds, for rows
// and columns separately.
TEST(VxMatrise, SizeLimits) {
    struct Case {
        int rows, columns;
        bool done;
    };
    const Case cases[] = {
        {0, 5, false},  {5, 0, false},   {0, 0, false},   {1024, 1, false}, {1, 1024, false},
        {-1, 3, false}, {1023, 1, true}, {1, 1023, true}, {1, 1, true},     {2, 3, true},
    };
    for (const Case& c : cases) {
        // A fresh non-zero matrix for each case: the 7 at (0, 0) shows both that an accepted size
        // clears old values and that a refused one keeps them.
        CVxMatrise m = Make({{7.0, 8.0}});
        EXPECT_EQ(m.Resize(c.rows, c.columns), c.done) << c.rows << " x " << c.columns;
        if (c.done) {
            EXPECT_EQ(m.GetRows(), c.rows);
            EXPECT_EQ(m.GetColumns(), c.columns);
            EXPECT_EQ(m.Element(0, 0), 0.0);  // every sizing zero-fills
        } else {
            // A refused size keeps the size and the contents.
            ExpectNear(m, Make({{7.0, 8.0}}), "refused resize");
        }
    }
}

TEST(VxMatrise, ResizeForAndLike) {
    CVxMatrise m;
    // 2 x 5 and 4 x 1 give 4 x 5, a shape neither operand has: the row count comes from the second
    // and the column count from the first.
    EXPECT_TRUE(m.ResizeFor(CVxMatrise(2, 5), CVxMatrise(4, 1)));
    EXPECT_EQ(m.GetRows(), 4);
    EXPECT_EQ(m.GetColumns(), 5);
    EXPECT_TRUE(m.ResizeLike(CVxMatrise(3, 2)));
    EXPECT_EQ(m.GetRows(), 3);
    EXPECT_EQ(m.GetColumns(), 2);
    // Taking the shape of an empty matrix succeeds and empties m, although Resize(0, 0) is
    // refused.
    EXPECT_TRUE(m.ResizeLike(CVxMatrise()));
    EXPECT_TRUE(m.IsEmpty());
    // The constructor treats sizes of 0 or below as the empty matrix.
    EXPECT_TRUE(CVxMatrise(-3, 2).IsEmpty());
}

TEST(VxMatrise, SumDifferenceProduct) {
    const CVxMatrise a = Make({{1, 2, 3}, {4, 5, 6}});
    const CVxMatrise b = Make({{6, 5, 4}, {3, 2, 1}});
    CVxMatrise m;
    ASSERT_TRUE(m.SetSum(a, b));
    ExpectNear(m, Make({{7, 7, 7}, {7, 7, 7}}), "sum");
    ASSERT_TRUE(m.SetDifference(a, b));
    ExpectNear(m, Make({{-5, -3, -1}, {1, 3, 5}}), "difference");

    // [[1,2,3],[4,5,6]] · [[1,0],[0,1],[1,1]] = [[1+3, 2+3], [4+6, 5+6]]
    const CVxMatrise c = Make({{1, 0}, {0, 1}, {1, 1}});
    ASSERT_TRUE(m.SetProduct(a, c));
    ExpectNear(m, Make({{4, 5}, {10, 11}}), "product");

    // Operands that are the result itself.
    CVxMatrise s = Make({{1, 2}, {3, 4}});
    ASSERT_TRUE(s.SetSum(s, s));
    ExpectNear(s, Make({{2, 4}, {6, 8}}), "s + s");
    CVxMatrise p = Make({{1, 2}, {3, 4}});
    // Writing the product straight into p would spoil its own operands: once (0, 0) holds 7,
    // element (0, 1) would come out as 7·2 + 2·4 = 22 instead of 1·2 + 2·4 = 10.
    ASSERT_TRUE(p.SetProduct(p, p));
    ExpectNear(p, Make({{7, 10}, {15, 22}}), "p · p");  // [[1+6, 2+8], [3+12, 6+16]]
    CVxMatrise q = Make({{1, 1}, {0, 1}});
    // Here the result is the right-hand operand: its rows are scaled by 2 and 3, giving (2, 2) and
    // (0, 3).
    ASSERT_TRUE(q.SetProduct(Make({{2, 0}, {0, 3}}), q));
    ExpectNear(q, Make({{2, 2}, {0, 3}}), "d · q into q");
}

// Small matrices keep their elements in place, larger ones on the heap: one matrix taking
// both sizes in turn, and copies of each, keep their own values.
TEST(VxMatrise, SmallAndLargeShapesInTurnKeepTheirValues) {
    const CVxMatrise big = Make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const CVxMatrise row = Make({{10, 20, 30}});
    CVxMatrise m = big;
    ExpectNear(m, big, "copy of a 3 x 3");
    m.Assign(row);
    ExpectNear(m, row, "3 x 3 -> 1 x 3");
    CVxMatrise copy = m;
    // Writing to m after the copy was taken shows whether the two share storage: a shared buffer
    // would put the -1 into copy as well.
    m.Element(0, 1) = -1;
    ExpectNear(copy, row, "a copy is apart");
    ASSERT_TRUE(m.SetSum(big, big));
    ExpectNear(m, Make({{2, 4, 6}, {8, 10, 12}, {14, 16, 18}}), "1 x 3 -> sum 3 x 3");
    // The first element is 10·1 + 20·4 + 30·7 = 300. The result has to shrink from nine elements
    // to three before it takes these values.
    ASSERT_TRUE(m.SetProduct(row, big));  // [10 20 30] · big = [300 360 420]
    ExpectNear(m, Make({{300, 360, 420}}), "3 x 3 -> product 1 x 3");
    ASSERT_TRUE(m.SetDifference(m, row));
    ExpectNear(m, Make({{290, 340, 390}}), "in place, 1 x 3");
    // Growing from three elements to sixteen must leave neither the old 290, 340, 390 nor
    // uninitialised memory behind, so all sixteen are checked.
    EXPECT_TRUE(m.Resize(4, 4));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m.Element(r, c), 0.0);
    m.Element(3, 3) = 5;
    // The same aliased sum as for the 2 x 2 matrix, now on a shape with more elements.
    ASSERT_TRUE(m.SetSum(m, m));
    EXPECT_EQ(m.Element(3, 3), 10.0);
}

TEST(VxMatrise, UnequalShapesAreRefusedAndLeaveTheResult) {
    const CVxMatrise twoByThree(2, 3);
    const CVxMatrise threeByTwo(3, 2);
    const CVxMatrise before = Make({{9, 9}});
    CVxMatrise m = before;
    EXPECT_FALSE(m.SetSum(twoByThree, threeByTwo));
    EXPECT_FALSE(m.SetDifference(twoByThree, threeByTwo));
    // A product needs as many columns on the left as rows on the right; 2 x 3 times 2 x 3 fails
    // because 3 is not 2.
    EXPECT_FALSE(m.SetProduct(twoByThree, twoByThree));
    ExpectNear(m, before, "after refused operations");
    // The temporaries of Plus and Times come out empty.
    CVxMatrise r = before;
    EXPECT_TRUE(twoByThree.Plus(r, threeByTwo).IsEmpty());
    // r gets its contents back before the second call, so that an empty result cannot be a
    // leftover of the refused Plus.
    r = before;
    EXPECT_TRUE(twoByThree.Times(r, twoByThree).IsEmpty());
    // The same r, after two refusals, still serves for valid operands: 1·3 + 2·4 = 11 in the
    // product.
    ExpectNear(Make({{1, 2}}).Plus(r, Make({{3, 4}})), Make({{4, 6}}), "plus");
    ExpectNear(Make({{1, 2}}).Times(r, Make({{3}, {4}})), Make({{11}}), "times");
}

TEST(VxMatrise, ProductSumsInExtendedPrecision) {
    if constexpr (std::numeric_limits<long double>::digits <= 53) {
        GTEST_SKIP() << "long double is double here";
    } else {
        // 1e16 + 1 − 1e16: a double sum loses the 1 (its spacing at 1e16 is 2).
        CVxMatrise m;
        // 1e16 + 1 needs 54 significant bits, one more than a double has. Rounding each partial
        // sum to double would drop the 1 and end at 0, so the sum must stay in long double until
        // the element is stored.
        ASSERT_TRUE(m.SetProduct(Make({{1e16, 1.0, -1e16}}), Make({{1}, {1}, {1}})));
        EXPECT_EQ(m.Element(0, 0), 1.0);
    }
}

TEST(VxMatrise, Equality) {
    struct Case {
        const char* name;
        CVxMatrise a, b;
        bool equal;
    };
    // Two tolerances are at work. A difference of 1e-7 at 1.0 passes as an absolute one below
    // 1e-6. At 1e12 a difference of 50 is far above that but only 5e-11 in relative terms, while
    // 200 is 2e-10 and fails. The 1 x 2 and 2 x 1 matrices both hold two zeros, so only their
    // shapes can tell them apart.
    const Case cases[] = {
        {"signs differ", Make({{1, -2}}), Make({{-1, 2}}), false},
        {"below 1e-6", Make({{1.0}}), Make({{1.0000001}}), true},
        {"1e6 against 1.0001e6", Make({{1e6}}), Make({{1.0001e6}}), false},
        {"relative 1e-10 of 1e12", Make({{1e12}}), Make({{1e12 + 50}}), true},
        {"relative beyond 1e-10", Make({{1e12}}), Make({{1e12 + 200}}), false},
        {"shapes differ", CVxMatrise(1, 2), CVxMatrise(2, 1), false},
        {"both empty", CVxMatrise(), CVxMatrise(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.IsEqual(c.b), c.equal) << c.name;
}

TEST(VxMatrise, AddSubMatrix) {
    CVxMatrise m(3, 3);
    // The first two arguments are the zero-based row and column where the block's corner goes.
    // Overlapping blocks add up: (2, 2) gets 4 and then 1, which makes 5.
    EXPECT_TRUE(m.AddSubMatrix(1, 1, Make({{1, 2}, {3, 4}})));
    EXPECT_TRUE(m.AddSubMatrix(1, 1, Make({{1, 0}, {0, 1}})));
    ExpectNear(m, Make({{0, 0, 0}, {0, 2, 2}, {0, 3, 5}}), "added");
    const CVxMatrise before = m;
    // The first element of this block would fit at (2, 2) and the second would fall in column 3.
    // The block is refused as a whole; adding element by element until the edge would have turned
    // the 5 into 6.
    EXPECT_FALSE(m.AddSubMatrix(2, 2, Make({{1, 2}})));
    EXPECT_FALSE(m.AddSubMatrix(-1, 0, Make({{1}})));
    ExpectNear(m, before, "refused");
}

TEST(VxMatrise, InvertTwoByTwo) {
    // [[4, 2], [2, 4]]⁻¹ = 1/(16 − 4) · [[4, −2], [−2, 4]]
    CVxMatrise inverse;
    EXPECT_EQ(Make({{4, 2}, {2, 4}}).Invert(inverse), CVxMatrise::kInvertDone);
    ExpectNear(inverse, Make({{4.0 / 12, -2.0 / 12}, {-2.0 / 12, 4.0 / 12}}), "inverse");
}

TEST(VxMatrise, InvertTridiagonalExactly) {
    // The second-difference matrix: its inverse is 1/4 · [[3, 2, 1], [2, 4, 2], [1, 2, 3]].
    const CVxMatrise a = Make({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
    CVxMatrise inverse;
    ASSERT_EQ(a.Invert(inverse), CVxMatrise::kInvertDone);
    ExpectNear(inverse, Make({{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}}), "inverse");
    CVxMatrise product;
    ASSERT_TRUE(product.SetProduct(a, inverse));
    ExpectNear(product, Identity(3), "A · A⁻¹");

    // A continuous beam's stiffness pattern (4k, 2k off the diagonal, summed at inner nodes).
    const CVxMatrise k =
        Make({{4e9, 2e9, 0, 0}, {2e9, 8e9, 2e9, 0}, {0, 2e9, 7e9, 1.5e9}, {0, 0, 1.5e9, 3e9}});
    // The inverse still has its 3 x 3 shape here, and Invert must resize it to 4 x 4. Its elements
    // are around 1e-10, where ExpectNear's floor of 1e-12 would be a loose check, so the product
    // with k is compared with the identity instead.
    ASSERT_EQ(k.Invert(inverse), CVxMatrise::kInvertDone);
    ASSERT_TRUE(product.SetProduct(k, inverse));
    ExpectNear(product, Identity(4), "K · K⁻¹");

    // The result may be the matrix itself.
    CVxMatrise self = a;
    // Reading and writing the same object works only if the source elements are not overwritten
    // while they are still needed.
    ASSERT_EQ(self.Invert(self), CVxMatrise::kInvertDone);
    ExpectNear(self, Make({{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}}), "in place");
}

TEST(VxMatrise, NeighbourRowInversionIsNotTheInverseOfAFullMatrix) {
    // [[2,1,1],[1,2,1],[1,1,2]]⁻¹ = 1/4 · [[3,−1,−1],[−1,3,−1],[−1,−1,3]]; the neighbour-row
    // elimination never clears element (2, 0), so it answers something else.
    const CVxMatrise a = Make({{2, 1, 1}, {1, 2, 1}, {1, 1, 2}});
    const CVxMatrise trueInverse =
        Make({{0.75, -0.25, -0.25}, {-0.25, 0.75, -0.25}, {-0.25, -0.25, 0.75}});
    CVxMatrise inverse;
    // The code still says done: Invert gives no warning that the matrix was not tridiagonal, so
    // the caller must make sure of it.
    ASSERT_EQ(a.Invert(inverse), CVxMatrise::kInvertDone);
    EXPECT_FALSE(inverse.IsEqual(trueInverse));
    // Starts at -1 so that the 0 below can only have been written by the call.
    int code = -1;
    CVxMatrise byCofactors;
    a.InvertByCofactors(byCofactors, &code);
    EXPECT_EQ(code, 0);
    ExpectNear(byCofactors, trueInverse, "cofactor inverse");
}

TEST(VxMatrise, InversionFailuresLeaveTheResult) {
    struct Case {
        const char* name;
        CVxMatrise a;
        int code;
    };
    // The first matrix is invertible, but Invert does not exchange rows, so a zero at (0, 0) stops
    // it. In the singular one the second pivot becomes 1 - 1·1 = 0. A shape that cannot be
    // inverted gives the same code as a refused row operation, so the code alone does not tell the
    // two apart.
    const Case cases[] = {
        {"zero first pivot", Make({{0, 1}, {1, 0}}), CVxMatrise::kInvertPivotTooSmall},
        {"pivot 1e-151", Make({{1e-151, 0}, {0, 1}}), CVxMatrise::kInvertPivotTooSmall},
        {"singular", Make({{1, 1}, {1, 1}}), CVxMatrise::kInvertPivotTooSmall},
        // The diagonal is 1e11 times the element being eliminated: the row operation is refused.
        {"diagonal 1e11 times the element", Make({{1, 0}, {1e-11, 1}}), CVxMatrise::kInvertRefused},
        {"diagonal 1e-11 times the element", Make({{1, 0}, {1, 1e-11}}),
         CVxMatrise::kInvertRefused},
        {"not square", CVxMatrise(2, 3), CVxMatrise::kInvertRefused},
        {"empty", CVxMatrise(), CVxMatrise::kInvertRefused},
    };
    for (const Case& c : cases) {
        // A 1 x 3 result is a shape no inverse can have, so even a resize before the failure would
        // show.
        CVxMatrise result = Make({{5, 6, 7}});
        EXPECT_EQ(c.a.Invert(result), c.code) << c.name;
        ExpectNear(result, Make({{5, 6, 7}}), c.name);
    }
}

TEST(VxMatrise, Determinant) {
    struct Case {
        const char* name;
        CVxMatrise a;
        long double det;
    };
    // The permutation matrix has a zero at (0, 0), which Invert would refuse; the determinant has
    // to cope with it. A shape without a determinant gives 0, so a 0 does not by itself mean a
    // singular square matrix.
    const Case cases[] = {
        {"2 x 2", Make({{4, 2}, {2, 4}}), 12.0L},                            // 16 − 4
        {"tridiagonal", Make({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}), 4.0L},  // 2·3 − (−1)(−2)
        {"full", Make({{2, 1, 1}, {1, 2, 1}, {1, 1, 2}}), 4.0L},  // 2·3 − 1·1 + 1·(−1)
        {"permutation", Make({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}), 1.0L},
        {"1 x 1", Make({{-3}}), -3.0L},
        {"zero column", Make({{1, 0}, {2, 0}}), 0.0L},
        {"not square", CVxMatrise(2, 3), 0.0L},
        {"empty", CVxMatrise(), 0.0L},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(c.a.Determinant()), static_cast<double>(c.det), 1e-12)
            << c.name;
}

TEST(VxMatrise, InvertByCofactors) {
    int code = -1;
    CVxMatrise result;
    Make({{4, 2}, {2, 4}}).InvertByCofactors(result, &code);
    EXPECT_EQ(code, 0);
    ExpectNear(result, Make({{4.0 / 12, -2.0 / 12}, {-2.0 / 12, 4.0 / 12}}), "2 x 2");
    // A 1 x 1 matrix has no minors left to expand, so it is an edge case of its own: the answer is
    // 1/4. The result also has to shrink from 2 x 2.
    Make({{4}}).InvertByCofactors(result, &code);
    EXPECT_EQ(code, 0);
    ExpectNear(result, Make({{0.25}}), "1 x 1");
    // A non-square or singular matrix: empty result, code 6.
    result = Make({{1}});
    Make({{1, 2}, {2, 4}}).InvertByCofactors(result, &code);
    EXPECT_EQ(code, CVxMatrise::kCofactorFailed);
    EXPECT_TRUE(result.IsEmpty());
    CVxMatrise(2, 3).InvertByCofactors(result, &code);
    EXPECT_EQ(code, CVxMatrise::kCofactorFailed);
}

TEST(VxMatrise, RowOperations) {
    CVxMatrise m = Make({{1, 2}, {3, 4}});
    // Rows count from 0, and each step works on what the last one left, so the order of the calls
    // matters: (3, 4) becomes (6, 8).
    m.ScaleRow(1, 2.0);
    ExpectNear(m, Make({{1, 2}, {6, 8}}), "scaled");
    // Takes 6 times row 0 from row 1: 6 - 6·1 = 0 and 8 - 6·2 = -4. The result is checked because
    // the operation can be refused.
    EXPECT_TRUE(m.SubtractRow(1, 0, 6.0));
    ExpectNear(m, Make({{1, 2}, {0, -4}}), "subtracted");
    m.ZeroColumn(1);
    ExpectNear(m, Make({{1, 0}, {0, 0}}), "zero column");
    m.ZeroRow(0);
    ExpectNear(m, Make({{0, 0}, {0, 0}}), "zero row");
}

TEST(VxMatrise, StoresTwoByThreeByteForByte) {
    const CVxMatrise m = Make({{1.0, 2.0, -1.0}, {0.5, 0.0, 4.0}});
    // Serialize is one non-const method for both storing and loading, so a const matrix needs the
    // cast.
    const Bytes bytes = Store([&](CArchive& ar) { const_cast<CVxMatrise&>(m).Serialize(ar); });
    // int32 rows and columns, then six doubles row-major (IEEE 754, little-endian):
    // 1.0 = 3FF0..., 2.0 = 4000..., −1.0 = BFF0..., 0.5 = 3FE0..., 0.0, 4.0 = 4010...
    EXPECT_EQ(Hex(bytes),
              "02 00 00 00 03 00 00 00 "
              "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 F0 BF "
              "00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10 40");
    EXPECT_EQ(bytes.size(), 8u + 48u);

    CVxMatrise back;
    EXPECT_EQ(LoadInto(back, bytes), -1);
    ExpectNear(back, m, "round trip");
    EXPECT_TRUE(back.IsEqual(m));
}

TEST(VxMatrise, EmptyMatrixRoundTrip) {
    CVxMatrise empty;
    const Bytes bytes = Store([&](CArchive& ar) { empty.Serialize(ar); });
    EXPECT_EQ(Hex(bytes), "00 00 00 00 00 00 00 00");
    // Starts with an element so that the load has to empty it. 0 x 0 is a valid stored size,
    // whereas 0 x 5 and 5 x 0 are refused.
    CVxMatrise back = Make({{1}});
    EXPECT_EQ(LoadInto(back, bytes), -1);
    EXPECT_TRUE(back.IsEmpty());
}

TEST(VxMatrise, WrittenAndReadAsAnObject) {
    EXPECT_STREQ(RUNTIME_CLASS(CVxMatrise)->m_lpszClassName, "CVxMatrise");
    EXPECT_EQ(RUNTIME_CLASS(CVxMatrise)->m_wSchema, 510u | VERSIONABLE_SCHEMA);
    CVxMatrise m = Make({{1, 2}});
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&m); });
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // The caller owns the object read here and deletes it below. A failed check inside ExpectNear
    // returns from that helper alone, so the delete is still reached.
    CVxMatrise* back = ar.ReadOwned<CVxMatrise>();
    ar.Close();
    ASSERT_NE(back, nullptr);
    ExpectNear(*back, m, "object");
    delete back;
}

TEST(VxMatrise, OldLayoutReadsSixteenBitSizes) {
    CVersionDocument doc;
    // This flag is what makes Serialize read 16-bit sizes. The sizes then take 4 bytes in place of
    // 8, while the elements remain 8-byte doubles.
    doc.flagsToSet = 1;
    CVxMatrise m;
    EXPECT_EQ(
        LoadInto(m, FromHex("01 00 02 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40"), &doc),
        -1);
    ExpectNear(m, Make({{1.0, 2.0}}), "old layout");
    // 16-bit sizes are checked as well: −1 (FF FF) is refused.
    EXPECT_EQ(LoadInto(m, FromHex("FF FF 01 00"), &doc), CArchiveException::badIndex);
}

TEST(VxMatrise, RefusedFileVersion) {
    CVersionDocument doc;
    doc.accept = false;
    CVxMatrise m = Make({{3}});
    // The bytes are a well-formed 1 x 1 matrix holding 1.0, so the document's answer is the only
    // ground for refusal, and the 3 shows that nothing was taken over.
    EXPECT_EQ(LoadInto(m, FromHex("01 00 00 00 01 00 00 00 00 00 00 00 00 00 F0 3F"), &doc),
              CArchiveException::badSchema);
    ExpectNear(m, Make({{3}}), "unchanged");
}

TEST(VxMatrise, HostileSizesAreRefusedBeforeAllocating) {
    struct Case {
        const char* name;
        const char* hex;
        int cause;
    };
    // 1023 x 1023 is within the limits and would need 1023·1023·8 = 8372232 bytes, so it fails for
    // lack of data and not for its size. In the 2 x 3 case 40 of the 48 element bytes are there.
    const Case cases[] = {
        {"0 x 5", "00 00 00 00 05 00 00 00", CArchiveException::badIndex},
        {"5 x 0", "05 00 00 00 00 00 00 00", CArchiveException::badIndex},
        {"1024 x 1", "00 04 00 00 01 00 00 00", CArchiveException::badIndex},
        {"1 x 1024", "01 00 00 00 00 04 00 00", CArchiveException::badIndex},
        {"negative rows", "FF FF FF FF 01 00 00 00", CArchiveException::badIndex},
        {"negative columns", "01 00 00 00 FE FF FF FF", CArchiveException::badIndex},
        {"huge", "FF FF FF 7F FF FF FF 7F", CArchiveException::badIndex},
        {"1023 x 1023, no data", "FF 03 00 00 FF 03 00 00", CArchiveException::endOfFile},
        {"2 x 3, five doubles",
         "02 00 00 00 03 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 00 00 00 "
         "00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F",
         CArchiveException::endOfFile},
        {"sizes cut short", "02 00 00", CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CVxMatrise m = Make({{7}});
        EXPECT_EQ(LoadInto(m, FromHex(c.hex)), c.cause) << c.name;
        // The old contents must survive even when some elements could be read, so a partly read
        // matrix may not show in m.
        ExpectNear(m, Make({{7}}), c.name);
    }
}

TEST(VxMatrise, OversizeScratchMatrixIsNotStored) {
    // The constructor accepts 1024 columns, which Resize refuses, so such a matrix can exist in
    // memory and the limit has to be applied again on storing.
    CVxMatrise big(1, 1024);
    try {
        Store([&](CArchive& ar) { big.Serialize(ar); });
        // Reached only if Store returns normally; without it the test would pass when nothing is
        // thrown.
        ADD_FAILURE() << "stored a matrix no reader accepts";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::generic);
    }
}

}  // namespace
