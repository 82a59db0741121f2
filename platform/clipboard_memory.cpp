/*
 * Keeps clipboard contents in process memory and decides which clipboard the program uses.
 * Clipboard() returns the installed one or else a single CMemoryClipboard, and
 * CVxClipboardDataObject reads through it. In the memory clipboard, text and binary formats
 * displace each other: each setter clears what the other kind left.
 */
#include "platform/clipboard.h"

namespace {
CVxClipboard* g_clipboard = nullptr;
}

CVxClipboard* SetClipboard(CVxClipboard* clipboard) {
    CVxClipboard* previous = g_clipboard;
    // Only the pointer is kept, so the caller must keep the clipboard alive while it is installed.
    g_clipboard = clipboard;
    return previous;
}

CVxClipboard& Clipboard() {
    static CMemoryClipboard memory;
    return g_clipboard != nullptr ? *g_clipboard : memory;
}

unsigned CMemoryClipboard::RegisterFormat(const std::string& name) {
    auto it = m_formats.find(name);
    if (it != m_formats.end()) return it->second;
    // Names are not removed, so the map's size gives an unused number: 0xC000 first, then 0xC001.
    const unsigned id = 0xC000u + static_cast<unsigned>(m_formats.size());
    m_formats.emplace(name, id);
    return id;
}

bool CMemoryClipboard::SetData(unsigned format, std::vector<std::uint8_t> data) {
    m_data.clear();
    m_text.reset();
    m_data[format] = std::move(data);
    return true;
}

std::optional<std::vector<std::uint8_t>> CMemoryClipboard::GetData(unsigned format) const {
    auto it = m_data.find(format);
    if (it == m_data.end()) return std::nullopt;
    return it->second;
}

bool CMemoryClipboard::SetDataObject(const CVxDataObject& data) {
    m_text.reset();
    // Replaces all formats at once with copies of the bytes; the data object need not live on.
    m_data = data.GetAllData();
    return true;
}

std::string CMemoryClipboard::GetFormatName(unsigned format) const {
    for (const auto& [name, id] : m_formats)
        if (id == format) return name;
    return {};
}

bool CMemoryClipboard::SetText(const std::string& text) {
    m_data.clear();
    m_text = text;
    return true;
}

std::optional<std::string> CMemoryClipboard::GetText() const {
    return m_text;
}

std::string MimeTypeOfFormat(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string mime = "application/x-kverk-";
    for (const char c : name) {
        // Unsigned, so that bytes from 0x80 up give a valid index into hex.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            mime += c;
        } else {
            // The underscore is escaped too, which keeps different names apart: "A B" ends in
            // A_20B, "A_20B" in A_5F20B.
            mime += '_';
            mime += hex[b >> 4];
            mime += hex[b & 15];
        }
    }
    return mime;
}

std::optional<std::vector<std::uint8_t>> CVxDataObject::GetData(unsigned format) const {
    auto it = m_data.find(format);
    if (it == m_data.end()) return std::nullopt;
    return it->second;
}

void CVxDataObject::SetData(unsigned format, std::vector<std::uint8_t> data) {
    // Replaces this format alone, unlike the clipboard's SetData.
    m_data[format] = std::move(data);
}

std::optional<std::vector<std::uint8_t>> CVxClipboardDataObject::GetData(unsigned format) const {
    return Clipboard().GetData(format);
}
