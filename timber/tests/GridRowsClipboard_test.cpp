// The check of pasted grid rows: the row count against the bytes, each float finite and within
// its column's limits, each int within them, every value within its range; and rows no column
// can take.
#include "timber/GridRowsClipboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "framework/data/VxColInfo.h"
#include "platform/archive.h"
#include "platform/file.h"

namespace {

using Value = std::variant<std::int32_t, float>;

// The data as the grid's binding writes them: the count, then the values, four bytes each.
std::vector<std::uint8_t> Rows(std::int32_t count, const std::vector<Value>& values) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.WriteInt32(count);
        for (const Value& v : values) {
            if (const auto* i = std::get_if<std::int32_t>(&v))
                ar.WriteInt32(*i);
            else
                ar.WriteFloat(std::get<float>(v));
        }
        ar.Close();
    }
    return memory.Detach();
}

// A force whose declared minimum is -1000 and a class column of 0 to 9.
const CVxNumColInfoT<float> kForce(VXCOL_FLOAT, VXF_MIN, 0, 0, "", 0.0f, -1000.0f, 0.0f, 0.0f,
                                   0.0f);
const CVxNumColInfoT<std::int32_t> kClass(VXCOL_INT, VXF_MIN | VXF_MAX, 0, 0, "", 0, 0, 9, 0, 0);
const CVxStringColInfo kName(0, 0, 0, "");

TEST(GridRowsFit, ChecksTheCountEveryValueAndItsRange) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // An angle of 0 to 360 and a duration class of 0 to 4.
    const std::vector<GridRowValue> angled = {{&kForce, 0.0, 360.0}, {&kClass, 0.0, 4.0}};
    // A force with no range of its own and the class.
    const std::vector<GridRowValue> plain = {{&kForce}, {&kClass}};
    struct Case {
        const char* what;
        const std::vector<GridRowValue>& row;
        std::vector<std::uint8_t> data;
        bool fits;
    };
    const Case cases[] = {
        {"no rows", angled, Rows(0, {}), true},
        {"one row", angled, Rows(1, {90.0f, 4}), true},
        {"both ends of the ranges", angled, Rows(2, {0.0f, 0, 360.0f, 4}), true},
        {"an angle above its range", angled, Rows(1, {360.5f, 0}), false},
        {"an angle below its range", angled, Rows(1, {-0.5f, 0}), false},
        {"a class above its range", angled, Rows(1, {10.0f, 5}), false},
        {"a force at its column's minimum", plain, Rows(1, {-1000.0f, 9}), true},
        {"a force below its column's minimum", plain, Rows(1, {-1000.5f, 0}), false},
        {"a class above its column's maximum", plain, Rows(1, {1.0f, 10}), false},
        {"not a number", plain, Rows(1, {kNaN, 0}), false},
        {"an infinity", plain, Rows(1, {kInf, 0}), false},
        {"fewer rows than counted", plain, Rows(2, {1.0f, 0}), false},
        {"more rows than counted", plain, Rows(1, {1.0f, 0, 2.0f, 1}), false},
        {"half a row", plain, Rows(1, {1.0f}), false},
        {"a negative count", plain, Rows(-1, {}), false},
        {"no whole count", plain, {1, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GridRowsFit(c.data, c.row), c.fits) << c.what;
}

TEST(GridRowsFit, NoRowFitsWithoutNumberColumns) {
    const std::vector<std::uint8_t> none = Rows(0, {});
    EXPECT_FALSE(GridRowsFit(none, {}));
    EXPECT_FALSE(GridRowsFit(none, {{&kForce}, {nullptr}}));
    EXPECT_FALSE(GridRowsFit(none, {{&kForce}, {&kName}}));
}

}  // namespace
