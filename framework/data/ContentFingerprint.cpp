/*
 * Hashes a written stream piece by piece, keeping one 64-bit value for each 64 KiB instead of the
 * bytes. Write fills the current piece, and EndPiece stores a full one and compares it with the
 * followed fingerprint. The short last piece is closed by Finish without that comparison, so the
 * returned fingerprint must still be compared as a whole.
 */
#include "framework/data/ContentFingerprint.h"

#include <algorithm>
#include <stdexcept>

namespace {

// FNV-1a, 64 bits.
constexpr std::uint64_t kPrime = 1099511628211ull;

}  // namespace

std::size_t CFingerprintFile::Read(void*, std::size_t) {
    throw std::logic_error("CFingerprintFile::Read: nothing is kept to read");
}

void CFingerprintFile::Seek(std::uint64_t position) {
    if (position != m_print.m_length)
        throw std::logic_error("CFingerprintFile::Seek: only writing on at the end is taken");
}

void CFingerprintFile::Write(const void* buffer, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    while (count > 0) {
        // A write may span pieces: 100000 bytes into an empty piece give 65536, then 34464 left
        // open.
        const std::size_t take = std::min(count, CContentFingerprint::kPieceSize - m_inPiece);
        std::uint64_t hash = m_hash;
        for (std::size_t i = 0; i < take; ++i) hash = (hash ^ bytes[i]) * kPrime;
        m_hash = hash;
        m_inPiece += take;
        m_print.m_length += take;
        bytes += take;
        count -= take;
        if (m_inPiece == CContentFingerprint::kPieceSize) EndPiece();
    }
}

void CFingerprintFile::EndPiece() {
    const std::size_t at = m_print.m_pieces.size();
    m_print.m_pieces.push_back(m_hash);
    m_hash = kOffsetBasis;
    m_inPiece = 0;
    // A full piece beyond the followed fingerprint's last one also counts as a difference.
    if (m_followed != nullptr &&
        (at >= m_followed->m_pieces.size() || m_followed->m_pieces[at] != m_print.m_pieces[at]))
        throw CContentDiffers{};
}

CContentFingerprint CFingerprintFile::Finish() {
    if (m_inPiece > 0) {
        m_print.m_pieces.push_back(m_hash);
        m_hash = kOffsetBasis;
        m_inPiece = 0;
    }
    return m_print;
}
