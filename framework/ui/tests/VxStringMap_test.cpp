// The code-to-text list of list and combo boxes.
#include "framework/ui/VxStringMap.h"

#include <gtest/gtest.h>

namespace {

// Positions count from 0 in the order of adding, not of the codes: 30, 10, 20 puts code 10 at
// position 1.
TEST(StringMap, AddKeepsOrderAndFlagsOnlyRealChanges) {
    CVxStringMap map;
    map.Add(30, "tre");
    map.Add(10, "en");
    map.Add(20, "to");
    EXPECT_TRUE(map.IsChanged());
    map.SetChanged(false);
    struct Case {
        int code;
        const char* text;
        bool changed;
        int position;
        int count;
    };
    // The cases build on one another in the same map, so their order matters: the count reaches 4
    // only with the last.
    const Case cases[] = {
        {10, "en", false, 1, 3},   // the same text: nothing changes
        {10, "ett", true, 1, 3},   // another text: replaced in place
        {40, "fire", true, 3, 4},  // a new code: appended
    };
    for (const Case& c : cases) {
        map.SetChanged(false);
        map.Add(c.code, c.text);
        EXPECT_EQ(map.IsChanged(), c.changed) << c.code << " " << c.text;
        EXPECT_EQ(map.IndexOfCode(c.code), c.position) << c.text;
        EXPECT_EQ(map.GetCount(), c.count) << c.text;
        EXPECT_EQ(map.TextAt(c.position), c.text);
    }
}

TEST(StringMap, LookUps) {
    CVxStringMap map;
    map.Add(7, "b");
    map.Add(3, "a");
    map.Add(5, "a");  // a duplicate text: the first added answers
    struct Case {
        const char* text;
        int code;
    };
    // INT_MIN means not found, for codes and positions alike; 0 is a real position, so a result
    // must not be tested against 0.
    const Case cases[] = {{"a", 3}, {"b", 7}, {"c", CVxStringMap::kNoCode}, {"", INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(map.CodeOfText(c.text), c.code) << c.text;
    EXPECT_EQ(map.TextOfCode(7), "b");
    EXPECT_EQ(map.TextOfCode(8), "");
    EXPECT_EQ(map.IndexOfCode(8), INT_MIN);
    // Three entries have positions 0 to 2; one past the end and a negative one both give the empty
    // text.
    EXPECT_EQ(map.TextAt(3), "");
    EXPECT_EQ(map.TextAt(-1), "");
    // The second "a" keeps its own entry, although a search by text stops at code 3.
    EXPECT_EQ(map.CodeAt(2), 5);
    map.SetCompareMode(1);
    EXPECT_EQ(map.CodeOfText("A"), INT_MIN);
    map.SetChanged(false);
    // The flag is cleared first, so that only RemoveAll can have set it.
    map.RemoveAll();
    EXPECT_TRUE(map.IsChanged());
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.CodeOfText("a"), INT_MIN);
}

}  // namespace
