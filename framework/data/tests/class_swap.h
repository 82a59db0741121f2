// A saved file in which one record class stands where another was written: the file's class entry
// of the one names the other, so every object of that class in the file reads as the other class.
// Each program's tests use it to show that a list refuses a record of a class it cannot hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace class_swap {

// The bytes with the first class entry naming `from` (tag 0xFFFF, 16-bit schema, 16-bit length,
// the name) made to name `to`; empty when the bytes hold no such entry.
inline std::vector<std::uint8_t> WithClassSwapped(const std::vector<std::uint8_t>& bytes,
                                                  const std::string& from, const std::string& to) {
    const std::size_t n = from.size();
    for (std::size_t i = 0; i + 6 + n <= bytes.size(); ++i) {
        if (bytes[i] != 0xFF || bytes[i + 1] != 0xFF) continue;
        if (bytes[i + 4] != (n & 0xFF) || bytes[i + 5] != (n >> 8)) continue;
        if (!std::equal(from.begin(), from.end(), bytes.begin() + static_cast<long>(i + 6)))
            continue;
        std::vector<std::uint8_t> swapped(bytes.begin(), bytes.begin() + static_cast<long>(i + 4));
        swapped.push_back(static_cast<std::uint8_t>(to.size() & 0xFF));
        swapped.push_back(static_cast<std::uint8_t>(to.size() >> 8));
        swapped.insert(swapped.end(), to.begin(), to.end());
        swapped.insert(swapped.end(), bytes.begin() + static_cast<long>(i + 6 + n), bytes.end());
        return swapped;
    }
    return {};
}

}  // namespace class_swap
