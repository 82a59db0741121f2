// What two saves of a document are compared by: the file's bytes with the times the header
// stamps zeroed. Each save stamps the time it was made, so two saves of the same content differ
// there, by a second or more on a loaded machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/tests/settings_sandbox.h"

namespace saved_document {

// Where the header's text at `at` ends (its length as the archive writes it, then its bytes);
// the end of the bytes when they stop first.
inline std::size_t AfterText(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) -> std::size_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    if (at >= bytes.size()) return bytes.size();
    std::size_t length = byte(at);
    std::size_t start = at + 1;
    if (length == 0xFF) {
        length = byte(at + 1) | byte(at + 2) << 8;
        start = at + 3;
        if (length == 0xFFFF) {
            length = byte(at + 3) | byte(at + 4) << 8 | byte(at + 5) << 16 | byte(at + 6) << 24;
            start = at + 7;
        }
    }
    return start + length < bytes.size() ? start + length : bytes.size();
}

inline void Zero(std::string& bytes, std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i) bytes[i] = '\0';
}

// The header: magic number, identification text, module, standard, language, time made, made
// by, time saved, saved by. The time saved zeroed; with `madeToo`, the time made as well (two
// documents made one after the other need not share it).
inline std::string WithoutTimes(std::string bytes, bool madeToo) {
    const std::size_t made = AfterText(bytes, 4) + 3 * 4;
    const std::size_t saved = AfterText(bytes, made + 4);
    if (madeToo) Zero(bytes, made, 4);
    Zero(bytes, saved, 4);
    return bytes;
}

inline std::string WithoutSavedTime(std::string bytes) {
    return WithoutTimes(std::move(bytes), false);
}

// The saved file's bytes without its saved time: two saves of an unchanged document give the same.
inline std::string SavedContent(const std::string& path) {
    return WithoutSavedTime(ReadFileBytes(path));
}

}  // namespace saved_document
