// The clipboard: data under named formats (a program's own binary formats such as
// "CF_VX_DATAGROUP") and plain text for edits and grids. The user interface installs the
// desktop's clipboard; without one, and in tests, a clipboard in memory serves.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Data under several named formats at once (format numbers from RegisterFormat to bytes): what a
// copy or a drag hands over, and what a paste or a drop reads. The base holds its bytes itself.
class CVxDataObject {
public:
    virtual ~CVxDataObject() = default;
    virtual std::optional<std::vector<std::uint8_t>> GetData(unsigned format) const;
    bool HasFormat(unsigned format) const { return GetData(format).has_value(); }
    void SetData(unsigned format, std::vector<std::uint8_t> data);
    const std::map<unsigned, std::vector<std::uint8_t>>& GetAllData() const { return m_data; }

private:
    std::map<unsigned, std::vector<std::uint8_t>> m_data;
};

class CVxClipboard {
public:
    virtual ~CVxClipboard() = default;
    // The number of a named format, the same for the same name.
    virtual unsigned RegisterFormat(const std::string& name) = 0;
    // Puts data under a format, replacing everything the clipboard held.
    virtual bool SetData(unsigned format, std::vector<std::uint8_t> data) = 0;
    virtual std::optional<std::vector<std::uint8_t>> GetData(unsigned format) const = 0;
    // Puts every format of the data object, replacing everything the clipboard held.
    virtual bool SetDataObject(const CVxDataObject& data) = 0;
    // The name a format number was registered under; empty when unknown.
    virtual std::string GetFormatName(unsigned format) const = 0;
    bool HasFormat(unsigned format) const { return GetData(format).has_value(); }
    // Plain text (UTF-8), replacing everything the clipboard held.
    virtual bool SetText(const std::string& text) = 0;
    virtual std::optional<std::string> GetText() const = 0;
};

// What the clipboard holds now, seen as a data object (read when asked).
class CVxClipboardDataObject : public CVxDataObject {
public:
    std::optional<std::vector<std::uint8_t>> GetData(unsigned format) const override;
};

// The MIME type a named format travels under on the desktop: derived from the name alone, so that
// the programs find each other's data. Letters and digits stay, every other byte is written "_"
// and two hex digits ("CF_VX_DATAGROUP" -> "application/x-kverk-CF_5FVX_5FDATAGROUP").
std::string MimeTypeOfFormat(const std::string& name);

// Installs a clipboard (null: the one in memory); returns the one it replaces.
CVxClipboard* SetClipboard(CVxClipboard* clipboard);
CVxClipboard& Clipboard();

class CMemoryClipboard : public CVxClipboard {
public:
    unsigned RegisterFormat(const std::string& name) override;
    bool SetData(unsigned format, std::vector<std::uint8_t> data) override;
    std::optional<std::vector<std::uint8_t>> GetData(unsigned format) const override;
    bool SetDataObject(const CVxDataObject& data) override;
    std::string GetFormatName(unsigned format) const override;
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;

private:
    std::map<std::string, unsigned> m_formats;
    std::map<unsigned, std::vector<std::uint8_t>> m_data;
    std::optional<std::string> m_text;
};
