#include "framework/data/PxtProject.h"

#include "platform/text1252.h"

void CVxProject::SetPath(const std::string& path) {
    m_path = path;
    std::string name =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    m_title = CutToCharacters(name, 255);
}

void CPxtProject::SetPath(const std::string& path) {
    m_store = std::make_unique<CProjectIniFile>(path);
    CVxProject::SetPath(path);
}

bool CPxtProject::Save() {
    const bool titled = m_store->WriteString("Project", "Title", m_title);
    const bool layout = m_store->ResetToDefaults();
    return titled && layout && m_store->Flush();
}
