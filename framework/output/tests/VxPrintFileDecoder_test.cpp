#include "framework/output/VxPrintFileDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/output/tests/PrintFileTestSupport.h"

using namespace pftest;

namespace {

// A small valid file: a text run, a polygon, a heading and the end.
Bytes SampleFile() {
    Bytes b = FileStart();
    PutInt(b, VXPR_TEXT);
    PutText(b, "abc");
    b.push_back(0);
    PutInt(b, VXPR_POLY_POLYGON);
    PutInt(b, 2);
    PutInt(b, 1);
    PutInt(b, 1);
    PutInt(b, 2);
    for (float v : {0.0f, 1.0f, 2.0f, 3.0f}) {
        if (static_cast<int>(v) % 2 == 0) PutInt(b, 0);
        PutFloat(b, v);
    }
    PutInt(b, VXPR_HEADING);
    PutString(b, "1.");
    PutString(b, "Tittel");
    PutInt(b, 0);
    PutInt(b, -1);
    PutInt(b, 0);
    PutInt(b, VXPR_END);
    return b;
}

}  // namespace

TEST(VxPrintFileDecoder, ReadsAValidFile) {
    const CVxPrintFileContents c = CVxPrintFileDecoder::Decode(SampleFile());
    ASSERT_EQ(c.status, VxDecodeStatus::Complete);
    ASSERT_EQ(c.records.size(), 5u);
    EXPECT_EQ(c.records[0].Str(0), VXPF_IDENTIFICATION);
    EXPECT_EQ(c.records[1].Str(0), "abc");
    EXPECT_EQ(c.records[2].Int(0), 2);
    EXPECT_EQ(c.records[2].Points(3).size(), 2u);
    EXPECT_EQ(c.records[2].Points(3)[1].y, 3.0f);
    EXPECT_EQ(c.records[3].Str(1), "Tittel");
    EXPECT_EQ(c.decimalSeparator, '.');
}

TEST(VxPrintFileDecoder, IgnoresTheUndefinedHeaderBytes) {
    Bytes b = SampleFile();
    b[17] = 0xFF;
    b[18] = 0x7F;
    b[19] = 0x80;
    EXPECT_EQ(CVxPrintFileDecoder::Decode(b).status, VxDecodeStatus::Complete);
}

TEST(VxPrintFileDecoder, EveryCutOfAValidFileIsRefused) {
    const Bytes whole = SampleFile();
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        const CVxPrintFileContents c = CVxPrintFileDecoder::Decode(cut);
        EXPECT_FALSE(c.IsPlayable()) << "cut at " << n;
        EXPECT_EQ(c.status, n < 20 ? VxDecodeStatus::BadHeader : VxDecodeStatus::Truncated)
            << "cut at " << n;
    }
}

TEST(VxPrintFileDecoder, HostilePayloadsAreRefused) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> body;
        VxDecodeStatus status;
    };
    const Case cases[] = {
        {"negative string length",
         [](Bytes& b) {
             PutInt(b, VXPR_COMMENT);
             PutInt(b, -5);
         },
         VxDecodeStatus::Corrupt},
        {"string longer than the file",
         [](Bytes& b) {
             PutInt(b, VXPR_COMMENT);
             PutInt(b, 0x7FFFFFFF);
             PutInt(b, 0);
         },
         VxDecodeStatus::Truncated},
        {"point count beyond the file",
         [](Bytes& b) {
             PutInt(b, VXPR_POLYLINE);
             PutInt(b, 1000000);
             PutInt(b, 0);
         },
         VxDecodeStatus::Truncated},
        {"negative point count",
         [](Bytes& b) {
             PutInt(b, VXPR_POLYGON);
             PutInt(b, -1);
         },
         VxDecodeStatus::Corrupt},
        {"negative polygon count",
         [](Bytes& b) {
             PutInt(b, VXPR_POLY_POLYGON);
             PutInt(b, -2);
         },
         VxDecodeStatus::Corrupt},
        {"polygon counts beyond their points",
         [](Bytes& b) {
             PutInt(b, VXPR_POLY_POLYGON);
             PutInt(b, 1);
             PutInt(b, 5);  // five points promised
             PutInt(b, 1);  // one given
             PutInt(b, 0);
             PutFloat(b, 0);
             PutFloat(b, 0);
             PutInt(b, VXPR_END);
         },
         VxDecodeStatus::Corrupt},
        {"negative count of one polygon",
         [](Bytes& b) {
             PutInt(b, VXPR_POLY_POLYGON);
             PutInt(b, 2);
             PutInt(b, -1);
             PutInt(b, 1);
             PutInt(b, 0);
             PutInt(b, VXPR_END);
         },
         VxDecodeStatus::Corrupt},
        {"text run without its end",
         [](Bytes& b) {
             PutInt(b, VXPR_TEXT);
             PutText(b, "abc");
         },
         VxDecodeStatus::Truncated},
        {"no record 0", [](Bytes& b) { PutInt(b, VXPR_PAGE_BREAK); }, VxDecodeStatus::Truncated},
        {"code above 111 ends the data",
         [](Bytes& b) {
             PutInt(b, VXPR_PAGE_BREAK);
             PutInt(b, 112);
             PutInt(b, 7);
         },
         VxDecodeStatus::UnknownCode},
        {"negative code ends the data", [](Bytes& b) { PutInt(b, -1); },
         VxDecodeStatus::UnknownCode},
        {"field value of an unknown type has no payload",
         [](Bytes& b) {
             PutInt(b, VXPR_FIELD_VALUE_21);
             PutInt(b, 0);
             PutInt(b, 9);
             PutInt(b, VXPR_END);
         },
         VxDecodeStatus::Complete},
    };
    for (const Case& c : cases) {
        Bytes b = FileStart();
        c.body(b);
        const CVxPrintFileContents got = CVxPrintFileDecoder::Decode(b);
        EXPECT_EQ(got.status, c.status) << c.name;
    }
}

TEST(VxPrintFileDecoder, UnknownCodeKeepsTheRecordsBeforeIt) {
    Bytes b = FileStart();
    PutInt(b, VXPR_PAGE_BREAK);
    const std::size_t at = b.size();
    PutInt(b, 200);
    const CVxPrintFileContents c = CVxPrintFileDecoder::Decode(b);
    EXPECT_TRUE(c.IsPlayable());
    ASSERT_EQ(c.records.size(), 2u);
    EXPECT_EQ(c.records[1].code, VXPR_PAGE_BREAK);
    EXPECT_EQ(c.stopOffset, at);
}

TEST(VxPrintFileDecoder, RefusesAForeignHeader) {
    struct Case {
        std::int32_t magic, version;
    };
    for (const Case& c : {Case{19940931, 500}, Case{19940930, 501}, Case{0, 0}}) {
        Bytes b;
        PutInt(b, c.magic);
        PutInt(b, c.version);
        b.insert(b.end(), 12, 0);
        PutInt(b, VXPR_END);
        EXPECT_EQ(CVxPrintFileDecoder::Decode(b).status, VxDecodeStatus::BadHeader) << c.magic;
    }
    EXPECT_EQ(CVxPrintFileDecoder::Decode(nullptr, 0).status, VxDecodeStatus::BadHeader);
}

// The fuzzer's seed files: three complete files and one that ends at an unknown code.
TEST(VxPrintFileDecoder, SeedFilesArePlayable) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSeedFolder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const CVxPrintFileContents c = CVxPrintFileDecoder::Decode(bytes);
        EXPECT_TRUE(c.IsPlayable()) << entry.path();
        ++seen;
    }
    EXPECT_GE(seen, 4);
}
