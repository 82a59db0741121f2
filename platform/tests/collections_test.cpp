// The ordered list with stable positions, the pool its nodes come from, the 16-bit-key map
// with the files' iteration order, and the map of addresses to numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "platform/address_map.h"
#include "platform/fixed_pool.h"
#include "platform/list.h"
#include "platform/wordmap.h"

namespace {

std::vector<int> Items(const CList<int>& list) {
    std::vector<int> v;
    for (int x : list) v.push_back(x);
    return v;
}

// Addresses close together and far apart, entered through several growths of the table, each
// find their own number; an address entered again keeps its first; others are not found.
TEST(CAddressMapTest, EveryAddressFindsItsNumberThroughTheGrowths) {
    CAddressMap map;
    std::vector<char> near(5000);
    std::vector<std::vector<char>> far(50, std::vector<char>(64));
    EXPECT_EQ(map.Find(near.data()), nullptr);
    for (std::size_t i = 0; i < near.size(); ++i)
        map.Insert(&near[i], static_cast<std::uint32_t>(i + 1));
    for (std::size_t i = 0; i < far.size(); ++i)
        map.Insert(far[i].data() + 1, static_cast<std::uint32_t>(100000 + i));
    map.Insert(&near[17], 999);
    EXPECT_EQ(map.Size(), near.size() + far.size());
    for (std::size_t i = 0; i < near.size(); ++i) {
        const std::uint32_t* found = map.Find(&near[i]);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i + 1);
    }
    for (std::size_t i = 0; i < far.size(); ++i) {
        ASSERT_NE(map.Find(far[i].data() + 1), nullptr);
        EXPECT_EQ(*map.Find(far[i].data() + 1), 100000 + i);
        EXPECT_EQ(map.Find(far[i].data()), nullptr);
    }
}

// Addresses at the same places of many pages (objects of one size in blocks side by side), and
// at every 16 bytes of each: each finds its own number, through the growths and at once when
// room was reserved; an address between them is not found.
TEST(CAddressMapTest, AddressesAtTheSamePlacesOfManyPagesEachFindTheirNumber) {
    constexpr std::size_t kPage = 4096, kPages = 128, kStep = 16;
    std::vector<char> block(kPages * kPage + kPage);
    char* const first =
        block.data() + (kPage - reinterpret_cast<std::uintptr_t>(block.data()) % kPage);
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "reserved" : "growing");
        CAddressMap map;
        if (reserved) map.Reserve(kPages * (kPage / kStep));
        std::uint32_t number = 0;
        for (std::size_t at = 0; at < kPage; at += kStep)
            for (std::size_t page = 0; page < kPages; ++page)
                map.Insert(first + page * kPage + at, ++number);
        EXPECT_EQ(map.Size(), number);
        number = 0;
        for (std::size_t at = 0; at < kPage; at += kStep)
            for (std::size_t page = 0; page < kPages; ++page) {
                const std::uint32_t* found = map.Find(first + page * kPage + at);
                ASSERT_NE(found, nullptr) << page << " " << at;
                EXPECT_EQ(*found, ++number);
            }
        EXPECT_EQ(map.Find(first + 8), nullptr);
        EXPECT_EQ(map.Find(first + 5 * kPage + 4), nullptr);
    }
}

// Room reserved ahead keeps what was entered before and takes that many addresses without the
// table growing again; a smaller reservation changes nothing.
TEST(CAddressMapTest, ReservedRoomTakesThatManyAddressesWithoutGrowing) {
    CAddressMap map;
    std::vector<char> bytes(3000);
    for (std::size_t i = 0; i < 100; ++i) map.Insert(&bytes[i], static_cast<std::uint32_t>(i));
    map.Reserve(bytes.size());
    const std::size_t capacity = map.Capacity();
    EXPECT_GE(capacity, 2 * (bytes.size() + 1));
    EXPECT_LT(capacity, 4 * (bytes.size() + 1));  // a power of two: not more than needed
    map.Reserve(10);
    EXPECT_EQ(map.Capacity(), capacity);
    for (std::size_t i = 100; i < bytes.size(); ++i)
        map.Insert(&bytes[i], static_cast<std::uint32_t>(i));
    EXPECT_EQ(map.Capacity(), capacity);
    EXPECT_EQ(map.Size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_NE(map.Find(&bytes[i]), nullptr) << i;
        EXPECT_EQ(*map.Find(&bytes[i]), i) << i;
    }
}

// Slots of 40 bytes: more than fit in one block, each apart from the others and aligned, each
// keeping what was written into it. Slots given back are handed out again before new ones, in
// the order they lie in their block whatever order they came back in; one taken on another
// thread comes first.
TEST(CFixedPoolTest, SlotsAreApartKeepTheirBytesAndComeBack) {
    using Pool = CFixedPool<40, 8>;
    static_assert(Pool::kSlotBytes == 40);
    // Smaller or less aligned objects still get room and alignment for the free list's link.
    static_assert(CFixedPool<4, 4>::kSlotBytes == sizeof(void*));
    static_assert(CFixedPool<12, 4>::kSlotBytes % alignof(void*) == 0);
    constexpr int kCount = 5000;  // 200 kB: several blocks
    std::vector<unsigned char*> slots;
    for (int i = 0; i < kCount; ++i) {
        auto* p = static_cast<unsigned char*>(Pool::Allocate());
        std::memset(p, i % 251, 40);
        slots.push_back(p);
    }
    std::set<std::uintptr_t> starts;
    for (unsigned char* p : slots) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
        starts.insert(reinterpret_cast<std::uintptr_t>(p));
    }
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(kCount));
    // No two slots overlap: sorted starts lie at least a slot apart.
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it)
        EXPECT_GE(*std::next(it) - *it, 40u);
    for (int i = 0; i < kCount; ++i)
        for (int b = 0; b < 40; ++b)
            ASSERT_EQ(slots[static_cast<std::size_t>(i)][b], i % 251) << "slot " << i;

    Pool::Free(slots[20]);
    Pool::Free(slots[10]);
    EXPECT_EQ(Pool::Allocate(), slots[10]);
    EXPECT_EQ(Pool::Allocate(), slots[20]);
    // Every third of the first thousand (one block) given back from the last, and two others
    // from the middle: taken again from the first.
    std::vector<unsigned char*> back;
    for (int i = 999; i >= 0; i -= 3) back.push_back(slots[static_cast<std::size_t>(i)]);
    back.push_back(slots[500]);
    back.push_back(slots[2]);
    for (unsigned char* p : back) Pool::Free(p);
    std::sort(back.begin(), back.end());
    for (unsigned char* p : back) EXPECT_EQ(Pool::Allocate(), p);
    // Over blocks: the first block's first.
    Pool::Free(slots[4000]);
    Pool::Free(slots[3000]);
    Pool::Free(slots[30]);
    EXPECT_EQ(Pool::Allocate(), slots[30]);
    EXPECT_EQ(Pool::Allocate(), slots[3000]);
    EXPECT_EQ(Pool::Allocate(), slots[4000]);

    void* fromThread = nullptr;
    std::thread([&] { fromThread = Pool::Allocate(); }).join();
    ASSERT_NE(fromThread, nullptr);
    EXPECT_EQ(starts.count(reinterpret_cast<std::uintptr_t>(fromThread)), 0u);
    Pool::Free(fromThread);
    EXPECT_EQ(Pool::Allocate(), fromThread);
    for (unsigned char* p : slots) Pool::Free(p);
    Pool::Free(fromThread);
}

// Sizes go to the pool of their size rounded up to 16 bytes; above 512 bytes to the allocator.
// Objects of every size keep their bytes until given back.
TEST(CSizedPoolsTest, EachSizeHasThePoolOfItsRoundedSize) {
    using namespace sized_pools;
    const struct {
        std::size_t size, pool;
    } cases[] = {{1, 16}, {16, 16}, {17, 32}, {104, 112}, {500, 512}, {512, 512}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClassOf(c.size), c.pool / kGrain - 1) << c.size;
        void* p = kClasses[ClassOf(c.size)].allocate();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << c.size;
        kClasses[ClassOf(c.size)].free(p);
    }
    EXPECT_EQ(kClasses[ClassOf(17)].allocate, (&CFixedPool<32, 16>::Allocate));
    EXPECT_EQ(kClasses[ClassOf(104)].allocate, (&CFixedPool<112, 16>::Allocate));
    EXPECT_EQ(kClasses[ClassOf(512)].free, (&CFixedPool<512, 16>::Free));

    std::vector<std::pair<unsigned char*, std::size_t>> taken;
    for (std::size_t size : {8u, 24u, 64u, 104u, 200u, 512u, 600u, 4000u})
        for (int i = 0; i < 50; ++i) {
            auto* p = static_cast<unsigned char*>(CSizedPools::Allocate(size));
            std::memset(p, static_cast<int>(size % 251), size);
            taken.emplace_back(p, size);
        }
    for (const auto& [p, size] : taken)
        for (std::size_t b = 0; b < size; ++b) ASSERT_EQ(p[b], size % 251) << size;
    for (const auto& [p, size] : taken) CSizedPools::Free(p, size);
}

TEST(CListTest, InsertAroundNullMeansHeadAndTail) {
    CList<int> list;
    list.InsertAfter(nullptr, 2);   // tail of an empty list
    list.InsertBefore(nullptr, 1);  // head
    list.InsertAfter(nullptr, 3);   // tail
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetHead(), 1);
    EXPECT_EQ(list.GetTail(), 3);
}

TEST(CListTest, PositionsStayValidAcrossOtherChanges) {
    CList<int> list;
    POSITION p1 = list.AddTail(1);
    POSITION p2 = list.AddTail(2);
    POSITION p3 = list.AddTail(3);
    list.InsertBefore(p2, 15);
    list.InsertAfter(p2, 25);
    list.RemoveAt(p1);
    list.AddHead(0);
    EXPECT_EQ(list.GetAt(p2), 2);
    EXPECT_EQ(list.GetAt(p3), 3);
    EXPECT_EQ(Items(list), (std::vector<int>{0, 15, 2, 25, 3}));

    POSITION pos = p3;
    EXPECT_EQ(list.GetPrev(pos), 3);
    EXPECT_EQ(list.GetAt(pos), 25);
    pos = p3;
    list.GetNext(pos);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(list.FindIndex(2), p2);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.Find(25), list.FindIndex(3));
    EXPECT_EQ(list.Find(0, list.GetHeadPosition()), nullptr);
}

TEST(CListTest, RemoveHeadAndTailKeepLinksConsistent) {
    CList<int> list;
    for (int i = 0; i < 4; ++i) list.AddTail(i);
    EXPECT_EQ(list.RemoveHead(), 0);
    EXPECT_EQ(list.RemoveTail(), 3);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2}));
    POSITION pos = list.GetTailPosition();
    EXPECT_EQ(list.GetPrev(pos), 2);
    EXPECT_EQ(list.GetPrev(pos), 1);
    EXPECT_EQ(pos, nullptr);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(CMapWordToTest, IdsZeroToTwentyIterateFifteenDownThenTwentyDown) {
    CMapWordTo<int> map;
    for (std::uint16_t id = 0; id <= 20; ++id) map.SetAt(id, id * 10);
    const std::vector<std::uint16_t> expected = {15, 14, 13, 12, 11, 10, 9,  8,  7,  6, 5,
                                                 4,  3,  2,  1,  0,  20, 19, 18, 17, 16};
    EXPECT_EQ(map.Keys(), expected);
}

TEST(CMapWordToTest, BucketIsKeyShiftedFourModSeventeen) {
    CMapWordTo<int> map;
    map.SetAt(16, 0);   // bucket 1
    map.SetAt(0, 0);    // bucket 0
    map.SetAt(272, 0);  // (272 >> 4) % 17 = 0: shares bucket 0, newest first
    map.SetAt(288, 0);  // bucket 1
    map.SetAt(271, 0);  // (271 >> 4) = 16: bucket 16
    EXPECT_EQ(map.Keys(), (std::vector<std::uint16_t>{272, 0, 288, 16, 271}));
}

TEST(CMapWordToTest, ReplacingAValueKeepsItsPlaceAndRemovingWorks) {
    CMapWordTo<int> map;
    map.SetAt(1, 10);
    map.SetAt(2, 20);
    map.SetAt(1, 11);
    EXPECT_EQ(map.Keys(), (std::vector<std::uint16_t>{2, 1}));
    int v = 0;
    ASSERT_TRUE(map.Lookup(1, v));
    EXPECT_EQ(v, 11);
    EXPECT_TRUE(map.RemoveKey(2));
    EXPECT_FALSE(map.RemoveKey(2));
    EXPECT_FALSE(map.Lookup(2, v));
    EXPECT_EQ(map.GetCount(), 1u);
}

}  // namespace
