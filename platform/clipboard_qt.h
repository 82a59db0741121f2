// The clipboard service on the desktop's clipboard (Qt): named formats travel as MIME types
// derived from their names (MimeTypeOfFormat), text as plain text.
#pragma once

#include <map>
#include <string>

#include "platform/clipboard.h"

class CQtClipboard : public CVxClipboard {
public:
    // Installs itself while it lives.
    CQtClipboard();
    ~CQtClipboard() override;
    CQtClipboard(const CQtClipboard&) = delete;
    CQtClipboard& operator=(const CQtClipboard&) = delete;

    unsigned RegisterFormat(const std::string& name) override;
    bool SetData(unsigned format, std::vector<std::uint8_t> data) override;
    std::optional<std::vector<std::uint8_t>> GetData(unsigned format) const override;
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;

private:
    std::map<unsigned, std::string> m_names;
    CVxClipboard* m_previous;
};
