// The clipboard service on the desktop's clipboard (Qt): named formats travel as MIME types
// derived from their names (MimeTypeOfFormat), text as plain text.
#pragma once

#include <map>
#include <string>

#include "platform/clipboard.h"

class QMimeData;

// A data object as MIME data for the desktop (a drag, the clipboard): each format under the
// MIME type of its registered name.
QMimeData* MimeDataOf(const CVxDataObject& data);

// MIME data from the desktop (a drop) seen as a data object: a format is read under the MIME
// type of its registered name. The MIME data must outlive the object.
class CMimeDataObject : public CVxDataObject {
public:
    explicit CMimeDataObject(const QMimeData* mime) : m_mime(mime) {}
    std::optional<std::vector<std::uint8_t>> GetData(unsigned format) const override;

private:
    const QMimeData* m_mime;
};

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
    bool SetDataObject(const CVxDataObject& data) override;
    std::string GetFormatName(unsigned format) const override;
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;

private:
    std::map<unsigned, std::string> m_names;
    CVxClipboard* m_previous;
};
