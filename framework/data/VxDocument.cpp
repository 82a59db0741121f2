#include "framework/data/VxDocument.h"

#include <algorithm>

#include "framework/data/VxApp.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxUtilities.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/launcher.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/text1252.h"

VX_IMPLEMENT_DYNAMIC(CVxDocument, CObject)

std::string GetStandardCodeText(int code) {
    static const char* const kTexts[] = {"NS", "EU", "DIN", "BSI", "DS", "SBN"};
    return code >= 1 && code <= 6 ? kTexts[code - 1] : "";
}

bool CVxDocument::CheckFileVersion(int& flags) {
    if (m_fileVersion == 0) flags |= 1;
    return true;
}

bool CVxDocument::IsOwnModule() const {
    return m_module == VxApp().module;
}

void CVxDocument::StampFileVersion() {
    m_fileVersion = VxApp().documentVersion;
    m_magic = VX_FILE_MAGIC + m_fileVersion;
}

bool CVxDocument::OnNewDocument() {
    StampFileVersion();
    m_ident = VX_DOCUMENT_ID;
    m_module = VxApp().module;
    m_standard = VxApp().standard;
    m_language = VxLanguageCode();
    m_created = GetCurrentTimeStamp();
    m_createdBy = VxApp().userId;
    m_saved = m_created;
    m_savedBy = m_createdBy;
    return true;
}

void CVxDocument::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The records write themselves in the current layout, so the file says the current
        // version, whatever version the document was read from.
        StampFileVersion();
        m_saved = GetCurrentTimeStamp();
        m_savedBy = VxApp().userId;
        ar.WriteInt32(m_magic);
        ar.WriteString(m_ident);
        ar.WriteInt32(m_module);
        ar.WriteInt32(m_standard);
        ar.WriteInt32(m_language);
        ar.WriteTime(m_created);
        ar.WriteString(m_createdBy);
        ar.WriteTime(m_saved);
        ar.WriteString(m_savedBy);
        ar.WriteString(m_comment);
        return;
    }
    m_magic = ar.ReadInt32();
    m_fileVersion = static_cast<std::int32_t>(static_cast<std::int64_t>(m_magic) - VX_FILE_MAGIC);
    m_ident = ar.ReadString();
    // A file of another kind is told at once, before anything else of it is read.
    if (m_ident != VX_DOCUMENT_ID) {
        VxMessageBoxId(27368, MB_OK | MB_ICONSTOP);
        throw CUserException();
    }
    int flags = 0;
    if (!CheckFileVersion(flags))
        throw CArchiveException(CArchiveException::badSchema, ar.FileName());
    if ((flags & 1) != 0) {
        m_module = ar.ReadInt16();
        m_standard = ar.ReadInt16();
        m_language = ar.ReadInt16();
    } else {
        m_module = ar.ReadInt32();
        m_standard = ar.ReadInt32();
        m_language = ar.ReadInt32();
    }
    m_created = ar.ReadTime();
    m_createdBy = ar.ReadString();
    m_saved = ar.ReadTime();
    m_savedBy = ar.ReadString();
    m_comment = ar.ReadString();
    // The rest of the file is of the module the header names: its classes are that program's.
    ar.SetClassScope(GetClassScope());
    if (m_check && (!CheckModule() || !CheckStandard())) throw CUserException();
}

bool CVxDocument::CheckModule() {
    if (IsOwnModule()) return true;
    const std::string text = CutToCharacters(VxFormat(LoadString(27369), GetModuleName()), 256);
    if (VxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES) OpenInOwnProgram();
    return false;
}

bool CVxDocument::CheckStandard() {
    if (m_standard == VxApp().standard) return true;
    const std::string text = CutToCharacters(VxFormat(LoadString(27370), GetStandardText()), 256);
    if (VxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES) OpenInOwnProgram();
    return false;
}

void CVxDocument::OpenInOwnProgram() {
    // The program is chosen by the module and standard the header names, never by the file's
    // name, and never this program itself.
    if (m_module == VxApp().module && m_standard == VxApp().standard) return;
    switch (Launcher().Launch(m_module, m_standard, m_openedPath)) {
        case VxLaunchResult::Started:
            break;
        case VxLaunchResult::NoProgram:
            VxMessageBox(VxFormat(LoadString(27463), GetModuleName(), GetStandardText()),
                         MB_OK | MB_ICONSTOP);
            break;
        case VxLaunchResult::Failed:
            VxMessageBox(VxFormat(LoadString(27462), GetModuleName()), MB_OK | MB_ICONSTOP);
            break;
    }
}

std::string CVxDocument::GetModuleName() const {
    return m_module >= 0 ? LoadString(27020 + static_cast<unsigned>(m_module)) : std::string();
}

std::string CVxDocument::GetStandardText() const {
    return GetStandardCodeText(m_standard);
}

std::string CVxDocument::GetLanguageText() const {
    return std::to_string(m_language);
}

std::string CVxDocument::FormatTimeStamp(std::int64_t time, const std::string& userId) {
    const CVxCountrySettings& cs = CountrySettings();
    std::string text = cs.FormatDate(time, cs.m_ShortDatePicture) + " " + cs.FormatTime(time);
    if (!userId.empty()) text += " " + userId;
    return text;
}

void CVxDocument::AddView(CVxMessageTarget* view) {
    m_views.push_back(view);
}

void CVxDocument::RemoveView(CVxMessageTarget* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

LRESULT CVxDocument::SendToViews(unsigned message, WPARAM wParam, LPARAM lParam,
                                 CVxMessageTarget* skip) {
    LRESULT answer = 0;
    const std::vector<CVxMessageTarget*> views = m_views;
    for (CVxMessageTarget* view : views)
        if (view != skip) answer = view->OnMessage(message, wParam, lParam);
    return answer;
}
