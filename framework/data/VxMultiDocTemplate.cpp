#include "framework/data/VxMultiDocTemplate.h"

#include <algorithm>

#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

CVxMultiDocTemplate::CVxMultiDocTemplate(Factory factory, std::string docName)
    : m_factory(std::move(factory)), m_docName(std::move(docName)) {}

CPxtDocument* CVxMultiDocTemplate::OpenDocumentFile(const std::string* path, bool makeVisible) {
    std::unique_ptr<CPxtDocument> doc = m_factory ? m_factory() : nullptr;
    if (!doc) {
        VxMessageBoxId(61700, MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    doc->SetDocTemplate(this);
    if (path != nullptr) {
        CVxAppShell& shell = VxShell();
        shell.SetWaitCursor(true);
        // A template with windows shows the opened document in its first window.
        const bool opened =
            doc->OnOpenDocument(*path) && (!HasWindows() || doc->CreateFirstFrame());
        shell.SetWaitCursor(false);
        if (!opened) return nullptr;
        doc->SetPathName(*path);
        doc->StampFileVersion();
    } else {
        doc->SetTitle(m_docName.empty() ? LoadString(61443)
                                        : m_docName + std::to_string(m_untitledCount + 1));
        if (makeVisible && !doc->OnNewDocument()) return nullptr;
        ++m_untitledCount;
    }
    m_documents.push_back(std::move(doc));
    return m_documents.back().get();
}

void CVxMultiDocTemplate::RemoveDocument(CPxtDocument* document) {
    auto it =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [&](const std::unique_ptr<CPxtDocument>& d) { return d.get() == document; });
    if (it == m_documents.end()) return;
    (*it)->OnCloseDocument();
    m_documents.erase(it);
}

void CVxMultiDocTemplate::SetWindows(int resourceId, std::string frameClass, std::string viewClass,
                                     FrameMaker makeFrame) {
    m_resourceId = resourceId;
    m_frameClass = std::move(frameClass);
    m_viewClass = std::move(viewClass);
    m_makeFrame = std::move(makeFrame);
}

bool CVxMultiDocTemplate::CreateNewFrame(CPxtDocument& document) {
    return m_makeFrame && m_makeFrame(document);
}
