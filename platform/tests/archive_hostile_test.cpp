// Streams that are damaged or made to harm: every one must end in the right archive exception,
// without a crash, a huge allocation or a leaked object.
#include <gtest/gtest.h>

#include <memory>

#include "platform/exceptions.h"
#include "platform/oblist.h"
#include "platform/tests/archive_test_util.h"
#include "platform/tests/test_objects.h"

namespace {

class ArchiveHostile : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(TestLife::alive, 0) << "test objects leaked or freed twice";
    }
};

// Reads one owned object of `cls` from the bytes and returns the cause of the archive exception
// (-1 when reading succeeded).
int ReadCause(const Bytes& bytes, const CRuntimeClass* cls = nullptr, int maxDepth = 2000) {
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        ar.SetMaxDepth(maxDepth);
        CObject* ob = ar.ReadObject(cls);
        ar.Claim(ob);
        std::unique_ptr<CObject> owned(ob);
        ar.Close();
        return -1;
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
}

Bytes NewClass(const std::string& name, std::uint16_t schema) {
    Bytes b = {0xFF,
               0xFF,
               static_cast<std::uint8_t>(schema),
               static_cast<std::uint8_t>(schema >> 8),
               static_cast<std::uint8_t>(name.size()),
               static_cast<std::uint8_t>(name.size() >> 8)};
    for (char c : name) b.push_back(static_cast<std::uint8_t>(c));
    return b;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A CTestNode body: id, name, link tag, children count.
Bytes NodeBody(const Bytes& link, const Bytes& count) {
    return Bytes{0x01, 0x00, 0x00, 0x00, 0x00} + link + count;
}

Bytes ValidTree() {
    CTestNode root(1);
    root.name = "rot";
    CTestNode* a = root.AddChild(2);
    CTestNode* b = root.AddChild(3);
    a->AddChild(4)->link = b;
    b->link = &root;
    return Store([&](CArchive& ar) { ar.WriteObject(&root); });
}

TEST_F(ArchiveHostile, EveryTruncationEndsAtEndOfFile) {
    const Bytes full = ValidTree();
    ASSERT_EQ(ReadCause(full), -1);
    for (std::size_t n = 0; n < full.size(); ++n) {
        EXPECT_EQ(ReadCause(Bytes(full.begin(), full.begin() + n)), CArchiveException::endOfFile)
            << "truncated to " << n << " of " << full.size() << " bytes";
    }
}

TEST_F(ArchiveHostile, CasesEndInTheirCause) {
    const Bytes node = NewClass("CTestNode", 2);
    const Bytes item = NewClass("CTestItem", 1);
    struct Case {
        const char* name;
        Bytes bytes;
        const CRuntimeClass* requested;
        int cause;
    };
    const Case cases[] = {
        {"text length beyond the bytes left",
         node + Bytes{0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}, nullptr,
         CArchiveException::endOfFile},
        {"wide text length beyond the bytes left",
         node + Bytes{0x01, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F},
         nullptr, CArchiveException::endOfFile},
        {"children count beyond the bytes left",
         node + NodeBody({0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), nullptr,
         CArchiveException::endOfFile},
        {"list count beyond the bytes left",
         NewClass("CObList", 0) + Bytes{0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00}, nullptr,
         CArchiveException::endOfFile},
        {"unknown class name", NewClass("CNoSuchClass", 1) + Bytes{0, 0, 0, 0}, nullptr,
         CArchiveException::badClass},
        {"class name differing in case", NewClass("ctestitem", 1) + Bytes{0, 0, 0, 0}, nullptr,
         CArchiveException::badClass},
        {"class name too long", NewClass(std::string(64, 'C'), 1), nullptr,
         CArchiveException::badClass},
        {"class that cannot be created", NewClass("CObject", 0xFFFF), nullptr,
         CArchiveException::badClass},
        {"object of another class than asked", item + Bytes{1, 0, 0, 0}, RUNTIME_CLASS(CTestNode),
         CArchiveException::badClass},
        {"non-versionable class of another schema", NewClass("CTestItem", 2) + Bytes{1, 0, 0, 0},
         nullptr, CArchiveException::badSchema},
        {"back-reference to an index not read yet",
         {0x05, 0x00},
         nullptr,
         CArchiveException::badIndex},
        {"long back-reference beyond the map",
         {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00},
         nullptr,
         CArchiveException::badIndex},
        {"class index 0",
         {0x00, 0x80, 0x01, 0x00, 0x00, 0x00},
         nullptr,
         CArchiveException::badIndex},
        {"class index not read yet",
         {0x07, 0x80, 0x01, 0x00, 0x00, 0x00},
         nullptr,
         CArchiveException::badIndex},
        {"link that names a class, not an object", node + NodeBody({0x01, 0x00}, {0x00, 0x00}),
         nullptr, CArchiveException::badIndex},
        {"class tag that names an object",
         node + NodeBody({0x02, 0x80, 0x01, 0, 0, 0, 0}, {0x00, 0x00}), nullptr,
         CArchiveException::badIndex},
        {"link to an object of the wrong class",
         node + Bytes{0x01, 0, 0, 0, 0x00} + item + Bytes{1, 0, 0, 0}, nullptr,
         CArchiveException::badClass},
        {"node that owns itself", node + NodeBody({0x00, 0x00}, {0x01, 0x00, 0x02, 0x00}), nullptr,
         CArchiveException::badIndex},
        {"child owned by two parents",
         node + NodeBody({0x00, 0x00}, {0x02, 0x00}) + Bytes{0x01, 0x80} +
             NodeBody({0x00, 0x00}, {0x00, 0x00}) + Bytes{0x03, 0x00},
         nullptr, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadCause(c.bytes, c.requested), c.cause) << c.name;
        EXPECT_EQ(TestLife::alive, 0) << c.name;
    }
}

// A chain of nodes each holding the next as its only child: deeper than allowed is refused
// before the stack runs out; within the limit it reads.
Bytes Chain(int depth) {
    Bytes b = NewClass("CTestNode", 2) + NodeBody({0x00, 0x00}, {0x01, 0x00});
    const Bytes next = Bytes{0x01, 0x80} + NodeBody({0x00, 0x00}, {0x01, 0x00});
    for (int i = 1; i < depth; ++i) b.insert(b.end(), next.begin(), next.end());
    b.push_back(0x00);  // the last child is null
    b.push_back(0x00);
    return b;
}

TEST_F(ArchiveHostile, NestingBeyondTheLimitIsRefused) {
    EXPECT_EQ(ReadCause(Chain(2000), nullptr, 2000), -1);
    EXPECT_EQ(ReadCause(Chain(2001), nullptr, 2000), CArchiveException::badIndex);
    EXPECT_EQ(ReadCause(Chain(100000)), CArchiveException::badIndex);
}

TEST_F(ArchiveHostile, FailedReadLetsCreatedObjectsForgetEachOther) {
    // a -> child b whose link points back at a, then the stream breaks: b's link must not be
    // followed while the objects are freed.
    const Bytes bytes = NewClass("CTestNode", 2) + NodeBody({0x00, 0x00}, {0x02, 0x00}) +
                        Bytes{0x01, 0x80} + NodeBody({0x02, 0x00}, {0x00, 0x00}) + Bytes{0x01};
    EXPECT_EQ(ReadCause(bytes), CArchiveException::endOfFile);
}

}  // namespace
