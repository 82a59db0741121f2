// The fingerprint a document compares its content with its file's by: the same bytes give the
// same fingerprint, any other bytes another, and a fingerprint that follows the file's gives up
// at the first whole piece that differs.
#include "framework/data/ContentFingerprint.h"

#include <gtest/gtest.h>

#include <string>

namespace fingerprint_test {

constexpr std::size_t kPiece = CContentFingerprint::kPieceSize;

std::string Content(std::size_t length, char fill = 'a') {
    std::string bytes(length, fill);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(fill + i % 7);
    return bytes;
}

// The bytes written in pieces of `step`, as an archive's buffer hands them on.
CContentFingerprint PrintOf(const std::string& bytes, std::size_t step = 4096) {
    CFingerprintFile file;
    for (std::size_t at = 0; at < bytes.size(); at += step)
        file.Write(bytes.data() + at, std::min(step, bytes.size() - at));
    return file.Finish();
}

TEST(ContentFingerprint, TheSameBytesAndOnlyThemGiveTheSamePrint) {
    const std::string file = Content(2 * kPiece + 100);
    std::string lastByte = file, firstByte = file, middle = file;
    lastByte.back() ^= 1;
    firstByte.front() ^= 1;
    middle[kPiece + 5] ^= 0x40;
    const struct {
        const char* name;
        std::string content;
        bool same;
    } cases[] = {
        {"the same bytes", file, true},
        {"the last byte changed", lastByte, false},
        {"the first byte changed", firstByte, false},
        {"a byte of the second piece changed", middle, false},
        {"one byte more", file + "x", false},
        {"one byte less", file.substr(0, file.size() - 1), false},
        {"a whole piece less", file.substr(0, file.size() - kPiece), false},
        {"nothing", std::string(), false},
    };
    const CContentFingerprint print = PrintOf(file);
    for (const auto& c : cases) {
        EXPECT_EQ(PrintOf(c.content) == print, c.same) << c.name;
        EXPECT_EQ(PrintOf(c.content, 1000) == print, c.same) << c.name << ", other writes";
    }
    EXPECT_EQ(print.GetLength(), 2 * kPiece + 100);
}

TEST(ContentFingerprint, FollowingTheFilesPrintGivesUpAtThePieceThatDiffers) {
    const std::string file = Content(3 * kPiece);
    const CContentFingerprint print = PrintOf(file);
    std::string changed = file;
    changed[kPiece + 1] ^= 1;
    CFingerprintFile following(print);
    following.Write(changed.data(), kPiece);  // the first piece is the file's
    EXPECT_THROW(following.Write(changed.data() + kPiece, kPiece),
                 CFingerprintFile::CContentDiffers);
    // The same bytes followed to their end: no piece parts, and the prints are equal.
    CFingerprintFile same(print);
    same.Write(file.data(), file.size());
    EXPECT_TRUE(same.Finish() == print);
    // Longer than the file's: the piece beyond its end parts from it.
    CFingerprintFile longer(print);
    const std::string more = file + Content(kPiece);
    EXPECT_THROW(longer.Write(more.data(), more.size()), CFingerprintFile::CContentDiffers);
}

}  // namespace fingerprint_test
