#include <cstdio>

#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {
CMessageBoxService* g_service = nullptr;
}

CMessageBoxService* SetMessageBoxService(CMessageBoxService* service) {
    CMessageBoxService* previous = g_service;
    g_service = service;
    return previous;
}

int FirstButton(unsigned type) {
    const unsigned buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

int VxMessageBox(const std::string& text, unsigned type) {
    if (g_service != nullptr) return g_service->Show(text, type);
    std::fprintf(stderr, "%s\n", text.c_str());
    return FirstButton(type);
}

int VxMessageBoxId(unsigned textId, unsigned type) {
    return VxMessageBox(LoadString(textId), type);
}

CScriptedMessageBox::CScriptedMessageBox() : m_previous(SetMessageBoxService(this)) {}

CScriptedMessageBox::~CScriptedMessageBox() {
    SetMessageBoxService(m_previous);
}

int CScriptedMessageBox::Show(const std::string& text, unsigned type) {
    int answer = FirstButton(type);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_calls.push_back({text, type, answer});
    return answer;
}
