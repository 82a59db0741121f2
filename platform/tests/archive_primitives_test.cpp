// Byte layout of the archive's numbers, texts and counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/exceptions.h"
#include "platform/tests/archive_test_util.h"

namespace {

struct PrimitiveCase {
    const char* name;
    std::function<void(CArchive&)> write;
    Bytes expected;
    std::function<void(CArchive&)> readAndCheck;
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.name;
}

class ArchivePrimitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(ArchivePrimitives, WritesExactBytesAndReadsThemBack) {
    const PrimitiveCase& c = GetParam();
    const Bytes bytes = Store(c.write);
    EXPECT_EQ(Hex(bytes), Hex(c.expected)) << c.name;
    Load(bytes, [&](CArchive& ar) {
        c.readAndCheck(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u) << c.name;
    });
}

float FloatFromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

std::uint32_t BitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

const PrimitiveCase kPrimitives[] = {
    {"byte",
     [](CArchive& ar) { ar.WriteByte(0xAB); },
     {0xAB},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadByte(), 0xAB); }},
    {"int16 negative",
     [](CArchive& ar) { ar.WriteInt16(-2); },
     {0xFE, 0xFF},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadInt16(), -2); }},
    {"uint16",
     [](CArchive& ar) { ar.WriteUInt16(0x1234); },
     {0x34, 0x12},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadUInt16(), 0x1234); }},
    {"int32 magic 623",
     [](CArchive& ar) { ar.WriteInt32(1234567890 + 623); },
     {0x41, 0x05, 0x96, 0x49},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadInt32(), 1234567890 + 623); }},
    {"int32 min",
     [](CArchive& ar) { ar.WriteInt32(std::numeric_limits<std::int32_t>::min()); },
     {0x00, 0x00, 0x00, 0x80},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadInt32(), std::numeric_limits<std::int32_t>::min()); }},
    {"uint32",
     [](CArchive& ar) { ar.WriteUInt32(0xDEADBEEF); },
     {0xEF, 0xBE, 0xAD, 0xDE},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadUInt32(), 0xDEADBEEFu); }},
    {"float 1.5",
     [](CArchive& ar) { ar.WriteFloat(1.5f); },
     {0x00, 0x00, 0xC0, 0x3F},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadFloat(), 1.5f); }},
    {"float max (no-value marker)",
     [](CArchive& ar) { ar.WriteFloat(std::numeric_limits<float>::max()); },
     {0xFF, 0xFF, 0x7F, 0x7F},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadFloat(), std::numeric_limits<float>::max()); }},
    {"float NaN payload kept",
     [](CArchive& ar) { ar.WriteFloat(FloatFromBits(0x7FC01234)); },
     {0x34, 0x12, 0xC0, 0x7F},
     [](CArchive& ar) { EXPECT_EQ(BitsOf(ar.ReadFloat()), 0x7FC01234u); }},
    {"float negative zero",
     [](CArchive& ar) { ar.WriteFloat(-0.0f); },
     {0x00, 0x00, 0x00, 0x80},
     [](CArchive& ar) { EXPECT_TRUE(std::signbit(ar.ReadFloat())); }},
    {"double 0.1",
     [](CArchive& ar) { ar.WriteDouble(0.1); },
     {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadDouble(), 0.1); }},
    {"time 2000-01-01",
     [](CArchive& ar) { ar.WriteTime(946684800); },
     {0x80, 0x43, 0x6D, 0x38},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadTime(), 946684800); }},
    {"time after 2038 stays positive",
     [](CArchive& ar) { ar.WriteTime(3000000000LL); },
     {0x00, 0x5E, 0xD0, 0xB2},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadTime(), 3000000000LL); }},
    {"empty text",
     [](CArchive& ar) { ar.WriteString(""); },
     {0x00},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), ""); }},
    {"text in 1252",
     [](CArchive& ar) { ar.WriteString("Søyle € æ"); },
     {0x09, 'S', 0xF8, 'y', 'l', 'e', ' ', 0x80, ' ', 0xE6},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), "Søyle € æ"); }},
    {"count 0",
     [](CArchive& ar) { ar.WriteCount(0); },
     {0x00, 0x00},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), 0u); }},
    {"count 0xFFFE",
     [](CArchive& ar) { ar.WriteCount(0xFFFE); },
     {0xFE, 0xFF},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), 0xFFFEu); }},
    {"count 0xFFFF",
     [](CArchive& ar) { ar.WriteCount(0xFFFF); },
     {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), 0xFFFFu); }},
    {"count 0x12345",
     [](CArchive& ar) { ar.WriteCount(0x12345); },
     {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00},
     [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), 0x12345u); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ArchivePrimitives, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Text length prefixes: 1 byte below 255, 0xFF + 16 bits below 0xFFFE, else 0xFF 0xFFFF + 32 bits.
TEST(ArchiveText, LengthPrefixBoundaries) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        if (!text.empty()) text.back() = 'y';
        const Bytes bytes = Store([&](CArchive& ar) { ar.WriteString(text); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + c.prefix.size())), Hex(c.prefix))
            << c.length;
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadString(), text) << c.length; });
    }
}

// Length counts the 1252 bytes, not the UTF-8 bytes: 127 'ø' are 254 bytes of UTF-8 but 127 bytes
// in the file; 255 of them need the long prefix.
TEST(ArchiveText, LengthCountsWindows1252Bytes) {
    std::string text;
    for (int i = 0; i < 255; ++i) text += "ø";
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteString(text); });
    ASSERT_EQ(bytes.size(), 3u + 255u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0xF8);
}

TEST(ArchiveText, ReadsWideTextAfterItsMarker) {
    // 0xFF 0xFFFE marks a UTF-16 text; its length (2 characters) follows in the usual form.
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x02, 0xD8, 0x00, 0xAC, 0x20};
    Load(bytes, [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), "Ø€"); });
}

TEST(ArchiveText, CharacterOutside1252IsWrittenAsQuestionMark) {
    const Bytes bytes = Store([](CArchive& ar) { ar.WriteString("a\u03C0b"); });
    EXPECT_EQ(Hex(bytes), Hex({0x03, 'a', '?', 'b'}));
}

TEST(ArchiveDirection, ReadingAStoringArchiveAndWritingALoadingOne) {
    CMemFile file;
    CArchive out(&file, CArchive::store);
    try {
        out.ReadInt32();
        FAIL() << "read from a storing archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    CMemFile in(Bytes{1, 2, 3, 4});
    CArchive ar(&in, CArchive::load);
    try {
        ar.WriteInt32(1);
        FAIL() << "wrote to a loading archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

// Written at the end a memory file grows; written inside it the bytes are overwritten, and a
// write running past the end extends it.
TEST(MemFile, WritesAppendOverwriteAndExtend) {
    CMemFile file;
    file.Write("abcd", 4);
    file.Write("ef", 2);
    file.Seek(1);
    file.Write("X", 1);
    file.Seek(4);
    file.Write("YZW", 3);
    file.Write("!", 1);
    const Bytes bytes = file.Detach();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "aXcdYZW!");
}

// Values written one by one pass the archive's holding block many times over, with raw blocks
// shorter and longer than it between them: the file gets every byte in order. What was written
// has reached the file whenever the file is asked for, and also when the archive goes away
// without being closed.
TEST(ArchiveFile, LongStreamsReachTheFileWholeAndInOrder) {
    Bytes expected;
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    Bytes block(9000);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (std::uint32_t round = 0; round < 3; ++round) {
            for (std::uint32_t i = 0; i < 1500; ++i) {
                ar.WriteUInt32(round * 100000 + i);
                put32(round * 100000 + i);
            }
            const std::size_t n = round == 1 ? block.size() : 3000;
            ar.Write(block.data(), n);
            expected.insert(expected.end(), block.begin(), block.begin() + static_cast<long>(n));
        }
        ar.WriteByte(0xAB);
        expected.push_back(0xAB);
        auto* seen = static_cast<CMemFile*>(ar.GetFile());
        EXPECT_EQ(seen->Data(), expected);
        ar.WriteUInt32(77);
        put32(77);
    }
    EXPECT_EQ(file.Data(), expected);
}

// Runs of bytes written in place (as a record writes its columns of fixed size) fall in among
// values written one by one, at the start, in the middle and across the end of the archive's
// holding block: the file gets every byte in order. A run longer than the block is refused, and
// so is one on a loading archive.
TEST(ArchiveFile, RunsWrittenInPlaceKeepTheirOrderAmongOtherValues) {
    Bytes expected;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (std::uint32_t i = 0; i < 3000; ++i) {
            const std::size_t run = 1 + (i * 37) % 61;  // 1 to 61 bytes
            std::uint8_t* place = ar.WriteInPlace(run);
            for (std::size_t k = 0; k < run; ++k) {
                place[k] = static_cast<std::uint8_t>(i + k);
                expected.push_back(static_cast<std::uint8_t>(i + k));
            }
            ar.WriteUInt16(static_cast<std::uint16_t>(i));
            expected.push_back(static_cast<std::uint8_t>(i));
            expected.push_back(static_cast<std::uint8_t>(i >> 8));
        }
        std::uint8_t* whole = ar.WriteInPlace(CArchive::kMaxInPlace);
        for (std::size_t k = 0; k < CArchive::kMaxInPlace; ++k) {
            whole[k] = static_cast<std::uint8_t>(k * 3);
            expected.push_back(static_cast<std::uint8_t>(k * 3));
        }
        EXPECT_THROW(ar.WriteInPlace(CArchive::kMaxInPlace + 1), std::length_error);
        ar.Close();
    }
    EXPECT_GT(expected.size(), 2 * CArchive::kMaxInPlace);
    EXPECT_EQ(file.Data(), expected);

    CMemFile in(Bytes{1, 2, 3, 4});
    CArchive loading(&in, CArchive::load);
    try {
        loading.WriteInPlace(4);
        FAIL() << "wrote in place into a loading archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

TEST(ArchiveFile, DiskFileRoundTripAndMissingFile) {
    const std::string path = ::testing::TempDir() + "archive_disk_test.bin";
    {
        CDiskFile file(path, CDiskFile::modeCreate);
        CArchive ar(&file, CArchive::store);
        ar.WriteInt32(42);
        ar.WriteString("Bjelke");
        ar.Close();
        file.Close();
    }
    {
        CDiskFile file(path, CDiskFile::modeRead);
        EXPECT_EQ(file.GetLength(), 11u);
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(ar.ReadInt32(), 42);
        EXPECT_EQ(ar.ReadString(), "Bjelke");
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }
    std::remove(path.c_str());
    try {
        CDiskFile missing(path, CDiskFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strFileName, path);
    }
}

}  // namespace
