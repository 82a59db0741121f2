#include "framework/ui/VxStringMap.h"

#include <algorithm>
#include <locale>

void CVxStringMap::Add(int code, std::string text) {
    auto it = m_entries.find(code);
    if (it != m_entries.end()) {
        if (TextsEqual(it->second, text)) return;
        it->second = std::move(text);
    } else {
        m_entries.emplace(code, std::move(text));
        m_order.push_back(code);
    }
    m_changed = 1;
}

void CVxStringMap::RemoveAll() {
    m_entries.clear();
    m_order.clear();
    m_changed = 1;
}

std::string CVxStringMap::TextOfCode(int code) const {
    auto it = m_entries.find(code);
    return it != m_entries.end() ? it->second : std::string();
}

std::string CVxStringMap::TextAt(int position) const {
    return position >= 0 && position < GetCount() ? TextOfCode(CodeAt(position)) : std::string();
}

int CVxStringMap::CodeAt(int position) const {
    return position >= 0 && position < GetCount() ? m_order[static_cast<std::size_t>(position)]
                                                  : kNoCode;
}

int CVxStringMap::IndexOfCode(int code) const {
    auto it = std::find(m_order.begin(), m_order.end(), code);
    return it != m_order.end() ? static_cast<int>(it - m_order.begin()) : kNoCode;
}

int CVxStringMap::CodeOfText(std::string_view text) const {
    for (int code : m_order)
        if (TextsEqual(m_entries.at(code), text)) return code;
    return kNoCode;
}

bool CVxStringMap::TextsEqual(std::string_view a, std::string_view b) const {
    if (m_compareMode != 0) return a == b;
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) == 0;
}
