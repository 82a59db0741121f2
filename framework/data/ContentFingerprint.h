// What a document's content is compared with its file's by: the content's length and a 64-bit
// hash of each 64 KiB of it, instead of a second copy of its bytes. Two contents of the same
// length whose every piece hashes the same are taken for the same (a chance of 2^-64 a piece of
// being wrong).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file.h"

class CContentFingerprint {
public:
    static constexpr std::size_t kPieceSize = 64 * 1024;

    bool operator==(const CContentFingerprint&) const = default;
    std::uint64_t GetLength() const { return m_length; }

private:
    friend class CFingerprintFile;
    std::uint64_t m_length = 0;
    std::vector<std::uint64_t> m_pieces;
};

// A file that keeps no byte of what is written to it, only its fingerprint. Given a fingerprint
// to follow, it gives up as soon as a whole piece differs from that one's (Write throws
// CContentDiffers), so that a comparison with the file's content stops where they part.
class CFingerprintFile : public CFile {
public:
    // Thrown by Write when what is written has parted from the fingerprint followed.
    struct CContentDiffers {};

    CFingerprintFile() = default;
    explicit CFingerprintFile(const CContentFingerprint& followed) : m_followed(&followed) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t GetPosition() const override { return m_print.m_length; }
    std::uint64_t GetLength() const override { return m_print.m_length; }
    // Only writing on at the end is taken.
    void Seek(std::uint64_t position) override;

    // The fingerprint of all that was written.
    CContentFingerprint Finish();

private:
    void EndPiece();

    const CContentFingerprint* m_followed = nullptr;
    CContentFingerprint m_print;
    std::uint64_t m_hash = kOffsetBasis;
    std::size_t m_inPiece = 0;

    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
};
