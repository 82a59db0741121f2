#include "platform/qt/clipboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

CQtClipboard::CQtClipboard() : m_previous(SetClipboard(this)) {}

CQtClipboard::~CQtClipboard() {
    SetClipboard(m_previous);
}

unsigned CQtClipboard::RegisterFormat(const std::string& name) {
    for (const auto& [id, known] : m_names) {
        if (known == name) return id;
    }
    const unsigned id = 0xC000u + static_cast<unsigned>(m_names.size());
    m_names.emplace(id, name);
    return id;
}

bool CQtClipboard::SetData(unsigned format, std::vector<std::uint8_t> data) {
    auto it = m_names.find(format);
    if (it == m_names.end()) return false;
    auto* mime = new QMimeData;
    mime->setData(QString::fromStdString(MimeTypeOfFormat(it->second)),
                  QByteArray(reinterpret_cast<const char*>(data.data()),
                             static_cast<qsizetype>(data.size())));
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

std::optional<std::vector<std::uint8_t>> CQtClipboard::GetData(unsigned format) const {
    return CMimeDataObject(QGuiApplication::clipboard()->mimeData()).GetData(format);
}

bool CQtClipboard::SetDataObject(const CVxDataObject& data) {
    QGuiApplication::clipboard()->setMimeData(MimeDataOf(data));
    return true;
}

std::string CQtClipboard::GetFormatName(unsigned format) const {
    auto it = m_names.find(format);
    return it != m_names.end() ? it->second : std::string();
}

QMimeData* MimeDataOf(const CVxDataObject& data) {
    auto* mime = new QMimeData;
    for (const auto& [format, bytes] : data.GetAllData()) {
        const std::string name = Clipboard().GetFormatName(format);
        if (name.empty()) continue;
        mime->setData(QString::fromStdString(MimeTypeOfFormat(name)),
                      QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size())));
    }
    return mime;
}

std::optional<std::vector<std::uint8_t>> CMimeDataObject::GetData(unsigned format) const {
    const std::string name = Clipboard().GetFormatName(format);
    if (m_mime == nullptr || name.empty()) return std::nullopt;
    const QString type = QString::fromStdString(MimeTypeOfFormat(name));
    if (!m_mime->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = m_mime->data(type);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool CQtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    return true;
}

std::optional<std::string> CQtClipboard::GetText() const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasText()) return std::nullopt;
    return mime->text().toStdString();
}
