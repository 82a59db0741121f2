// Object references: tags, the shared index counter, back-references, schemas.
#include <gtest/gtest.h>

#include <memory>

#include "platform/address_map.h"
#include "platform/exceptions.h"
#include "platform/oblist.h"
#include "platform/tests/archive_test_util.h"
#include "platform/tests/test_objects.h"

namespace {

class ArchiveObjects : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(TestLife::alive, 0) << "test objects leaked or freed twice";
    }
};

TEST_F(ArchiveObjects, NewClassThenClassIndexThenBackReferences) {
    CTestItem a(7), b(8);
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&a);       // new class (index 1), object a (index 2)
        ar.WriteObject(&b);       // class 1 again, object b (index 3)
        ar.WriteObject(&a);       // back-reference 2
        ar.WriteObject(&b);       // back-reference 3
        ar.WriteObject(nullptr);  // null
    });
    const Bytes expected = {
        0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C',  'T',  'e',  's',  't',
        'I',  't',  'e',  'm',  0x07, 0x00, 0x00, 0x00, 0x01, 0x80, 0x08,
        0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00,
    };
    EXPECT_EQ(Hex(bytes), Hex(expected));

    Load(bytes, [](CArchive& ar) {
        auto* ra = ar.ReadOwned<CTestItem>();
        std::unique_ptr<CObject> ownA(ra);
        auto* rb = ar.ReadOwned<CTestItem>();
        std::unique_ptr<CObject> ownB(rb);
        EXPECT_EQ(ra->value, 7);
        EXPECT_EQ(rb->value, 8);
        EXPECT_EQ(ar.ReadObjectOf<CTestItem>(), ra);
        EXPECT_EQ(ar.ReadObjectOf<CTestItem>(), rb);
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
    });
}

// A map lent to one archive after another keeps its room but none of the objects an earlier
// archive wrote: each writes the bytes an archive with a map of its own writes. Lent once
// something is written, it is not taken (the archive's own map already holds that).
TEST_F(ArchiveObjects, AMapLentToArchivesInTurnKeepsItsRoomAndNoneOfTheirObjects) {
    CTestItem a(7), b(8);
    CAddressMap map;
    const auto writeAB = [&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&a);
    };
    const auto writeBA = [&](CArchive& ar) {
        ar.WriteObject(&b);
        ar.WriteObject(&a);
        ar.WriteObject(&b);
    };
    const Bytes first = Store([&](CArchive& ar) {
        ar.UseObjectMap(map);
        ar.ReserveObjects(100);
        writeAB(ar);
    });
    EXPECT_EQ(Hex(first), Hex(Store(writeAB)));
    EXPECT_EQ(map.Size(), 3u);  // the class and both objects
    const std::size_t room = map.Capacity();
    EXPECT_GE(room, 2u * 101u);

    const Bytes second = Store([&](CArchive& ar) {
        ar.UseObjectMap(map);
        writeBA(ar);
    });
    EXPECT_EQ(Hex(second), Hex(Store(writeBA)));
    EXPECT_EQ(map.Capacity(), room);
    EXPECT_EQ(map.Size(), 3u);

    const Bytes late = Store([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.UseObjectMap(map);
        ar.WriteObject(&b);
        ar.WriteObject(&a);
    });
    EXPECT_EQ(Hex(late), Hex(Store(writeAB)));
    EXPECT_EQ(map.Size(), 3u);  // still the second archive's
}

TEST_F(ArchiveObjects, ClassesAndObjectsShareOneCounterInOrderOfFirstUse) {
    CTestItem item(1);
    CTestOther other;
    CTestItem item2(2);
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&item);   // class CTestItem 1, item 2
        ar.WriteObject(&other);  // class CTestOther 3, other 4
        ar.WriteObject(&item2);  // item2 5, tagged with class 1
        ar.WriteObject(&other);  // back-reference 4
        ar.WriteObject(&item2);  // back-reference 5
    });
    // Skip the two class names and data and look at the tags that carry indices.
    const std::size_t firstClass = 2 + 2 + 2 + 9 + 4;
    const std::size_t secondClass = 2 + 2 + 2 + 10 + 4;
    const std::size_t tail = firstClass + secondClass;
    ASSERT_EQ(bytes.size(), tail + 6 + 2 + 2);
    EXPECT_EQ(Hex(Bytes(bytes.begin() + tail, bytes.end())), "01 80 02 00 00 00 04 00 05 00");
}

TEST_F(ArchiveObjects, SharedAndCyclicReferencesReadBackAsTheSameObject) {
    CTestNode root(1);
    CTestNode* a = root.AddChild(2);
    CTestNode* b = root.AddChild(3);
    CTestNode* c = a->AddChild(4);
    root.name = "rot";
    a->link = b;      // forward: b's data is written here, inside a
    b->link = a;      // back: a is being written when b is
    c->link = &root;  // cyclic up to the root
    root.link = c;

    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&root); });
    const Bytes again = Store([&](CArchive& ar) { ar.WriteObject(&root); });
    EXPECT_EQ(bytes, again);

    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CTestNode> r(ar.ReadOwned<CTestNode>());
        ASSERT_EQ(r->children.size(), 2u);
        CTestNode* ra = r->children[0];
        CTestNode* rb = r->children[1];
        ASSERT_EQ(ra->children.size(), 1u);
        CTestNode* rc = ra->children[0];
        EXPECT_EQ(r->name, "rot");
        EXPECT_EQ(r->id, 1);
        EXPECT_EQ(ra->id, 2);
        EXPECT_EQ(rb->id, 3);
        EXPECT_EQ(rc->id, 4);
        EXPECT_EQ(ra->link, rb);
        EXPECT_EQ(rb->link, ra);
        EXPECT_EQ(rc->link, r.get());
        EXPECT_EQ(r->link, rc);
    });
}

TEST_F(ArchiveObjects, BackReferenceToADerivedClassIsAcceptedForItsBase) {
    CTestNode root(1);
    auto* leaf = new CTestLeaf;
    leaf->id = 5;
    root.children.push_back(leaf);
    root.link = leaf;
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&root); });
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CTestNode> r(ar.ReadOwned<CTestNode>());
        EXPECT_TRUE(r->link->IsKindOf(RUNTIME_CLASS(CTestLeaf)));
        EXPECT_EQ(r->link, r->children[0]);
    });
}

// Around index 0x7FFF the tags change form: objects from index 0x7FFF on are written as 0x7FFF and
// a 32-bit index, and a class whose index is 0x7FFF or more as 0x7FFF and 0x80000000|index.
TEST_F(ArchiveObjects, LargeIndicesUseTheLongTag) {
    const int count = 0x7FFF;
    std::vector<std::unique_ptr<CTestItem>> items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_unique<CTestItem>(i));
    CTestOther late1, late2;  // their class gets index 0x8000

    const Bytes bytes = Store([&](CArchive& ar) {
        for (auto& it : items) ar.WriteObject(it.get());  // class 1, objects 2..0x8000
        ar.WriteObject(&late1);                           // class 0x8001, object 0x8002
        ar.WriteObject(&late2);                           // class tag long form, object 0x8003
        ar.WriteObject(items[0x7FFC].get());              // index 0x7FFE: short back-reference
        ar.WriteObject(items[0x7FFD].get());              // index 0x7FFF: long back-reference
    });
    const std::size_t itemsEnd = (2 + 2 + 2 + 9 + 4) + (count - 1) * (2 + 4);
    const std::size_t late1End = itemsEnd + 2 + 2 + 2 + 10 + 4;
    const Bytes tail(bytes.begin() + late1End, bytes.end());
    EXPECT_EQ(Hex(tail),
              "FF 7F 01 80 00 80 00 00 00 00 "
              "FE 7F "
              "FF 7F FF 7F 00 00");

    Load(bytes, [&](CArchive& ar) {
        std::vector<std::unique_ptr<CObject>> read;
        for (int i = 0; i < count; ++i) read.emplace_back(ar.ReadOwned<CTestItem>());
        read.emplace_back(ar.ReadOwned<CTestOther>());
        read.emplace_back(ar.ReadOwned<CTestOther>());
        EXPECT_EQ(ar.ReadObject(nullptr), read[0x7FFC].get());
        EXPECT_EQ(ar.ReadObject(nullptr), read[0x7FFD].get());
        EXPECT_EQ(static_cast<CTestItem*>(read[0x7FFD].get())->value, 0x7FFD);
    });
}

TEST_F(ArchiveObjects, VersionableClassKeepsTheSchemaItWasReadWith) {
    // A CTestVersioned written by an older program with schema 505; a second object of the class
    // carries the same schema through its class index.
    const Bytes bytes = {0xFF, 0xFF, 0xF9, 0x01, 0x0E, 0x00, 'C',  'T',  'e',  's',
                         't',  'V',  'e',  'r',  's',  'i',  'o',  'n',  'e',  'd',
                         0x05, 0x00, 0x00, 0x00, 0x01, 0x80, 0x06, 0x00, 0x00, 0x00};
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CTestVersioned> first(ar.ReadOwned<CTestVersioned>());
        std::unique_ptr<CTestVersioned> second(ar.ReadOwned<CTestVersioned>());
        EXPECT_EQ(first->loadedSchema, 505);
        EXPECT_EQ(second->loadedSchema, 505);
        EXPECT_EQ(second->value, 6);
        EXPECT_EQ(ar.GetObjectSchema(), -1);
    });
    // Written now it carries the class's own schema, without the versionable flag.
    CTestVersioned v;
    const Bytes now = Store([&](CArchive& ar) { ar.WriteObject(&v); });
    EXPECT_EQ(now[2], 0xFE);
    EXPECT_EQ(now[3], 0x01);
}

TEST_F(ArchiveObjects, ObListWritesCountAndReferences) {
    CObList list;
    CTestItem a(1), b(2);
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&a);
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&list); });
    const Bytes head = {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00, 'C', 'O',
                        'b',  'L',  'i',  's',  't',  0x03, 0x00};
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + head.size())), Hex(head));
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CObList> l(ar.ReadOwned<CObList>());
        ASSERT_EQ(l->GetCount(), 3u);
        POSITION pos = l->GetHeadPosition();
        CObject* first = l->GetNext(pos);
        CObject* second = l->GetNext(pos);
        EXPECT_EQ(l->GetNext(pos), first);
        EXPECT_EQ(static_cast<CTestItem*>(second)->value, 2);
        ar.Claim(first);
        ar.Claim(second);
        delete first;
        delete second;
    });
}

TEST_F(ArchiveObjects, MappedInPlaceObjectIsReferencedNotRewritten) {
    CTestNode root(1);
    root.AddChild(2)->link = &root;
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.MapObject(&root);  // root is written in place, as a document writes its run record
        root.Serialize(ar);
    });
    Load(bytes, [](CArchive& ar) {
        CTestNode r;
        ar.MapObject(&r);
        r.Serialize(ar);
        ASSERT_EQ(r.children.size(), 1u);
        EXPECT_EQ(r.children[0]->link, &r);
    });
}

TEST_F(ArchiveObjects, UnclaimedObjectsCanBeTakenAfterReading) {
    CTestItem loose(9);
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&loose); });
    std::vector<std::unique_ptr<CObject>> taken;
    Load(bytes, [&](CArchive& ar) {
        CObject* ob = ar.ReadObject(nullptr);
        taken = ar.TakeUnclaimed();
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].get(), ob);
    });
    EXPECT_EQ(TestLife::alive, 2);  // the written object and the one read back
}

}  // namespace
