// What two saves of a document are compared by: the file's bytes with the times the header
// stamps zeroed. Each save stamps the time it was made, so two saves of the same content differ
// there, by a second or more on a loaded machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tests/settings_sandbox.h"

namespace saved_document {

// Where the header's text at `at` ends (its length as the archive writes it, then its bytes);
// the end of the bytes when they stop first.
inline std::size_t AfterText(std::string_view bytes, std::size_t at) {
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

// The header: magic number, identification text, module, standard, language, time made, made
// by, time saved, saved by. The file's bytes with the time saved zeroed; with `madeToo`, the
// time made as well (two documents made one after the other need not share it).
inline std::string WithoutTimes(std::string_view file, bool madeToo) {
    const std::size_t made = AfterText(file, 4) + 3 * 4;
    const std::size_t saved = AfterText(file, made + 4);
    std::string bytes(file);
    const auto zero = [&](std::size_t at) {
        for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i) bytes[i] = '\0';
    };
    if (madeToo) zero(made);
    zero(saved);
    return bytes;
}

inline std::string WithoutSavedTime(std::string_view file) {
    return WithoutTimes(file, false);
}

// The file's bytes after the times and names of its header: the comment (which the user gives in
// the document's information) and the content.
inline std::string CommentAndContent(std::string_view file) {
    const std::size_t made = AfterText(file, 4) + 3 * 4;
    const std::size_t saved = AfterText(file, made + 4);
    return std::string(file.substr(AfterText(file, saved + 4)));
}

// The saved file's bytes without its saved time: two saves of an unchanged document give the same.
inline std::string SavedContent(const std::string& path) {
    return WithoutSavedTime(ReadFileBytes(path));
}

}  // namespace saved_document
