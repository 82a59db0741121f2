// The document template: every document of a program is created and opened through it, and it
// keeps the documents it made. New untitled documents are named after the document name and a
// running number. A template of a program with windows also knows its resource id, the classes of
// its frame and view, and the function that makes a frame with its view for a document (windows
// are made by the program's own code, never from what a file names).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"

class CVxMultiDocTemplate {
public:
    using Factory = std::function<std::unique_ptr<CPxtDocument>()>;

    // `docName`: the document name untitled documents are named after (empty: "Uten navn").
    CVxMultiDocTemplate(Factory factory, std::string docName);
    // Programs keep templates of their own kinds among the application's templates.
    virtual ~CVxMultiDocTemplate() = default;
    CVxMultiDocTemplate(const CVxMultiDocTemplate&) = delete;
    CVxMultiDocTemplate& operator=(const CVxMultiDocTemplate&) = delete;

    // With a path: opens that file, null when it could not be opened. Without: a new untitled
    // document (made a new document only when it is to be visible). The template keeps it.
    CPxtDocument* OpenDocumentFile(const std::string* path, bool makeVisible);
    // Closes and deletes one of the template's documents.
    void RemoveDocument(CPxtDocument* document);
    const std::vector<std::unique_ptr<CPxtDocument>>& GetDocuments() const { return m_documents; }
    int GetUntitledCount() const { return m_untitledCount; }

    // ---- windows ----
    using FrameMaker = std::function<bool(CPxtDocument&)>;
    void SetWindows(int resourceId, std::string frameClass, std::string viewClass,
                    FrameMaker makeFrame);
    int GetResourceId() const { return m_resourceId; }
    const std::string& GetFrameClass() const { return m_frameClass; }
    const std::string& GetViewClass() const { return m_viewClass; }
    bool HasWindows() const { return static_cast<bool>(m_makeFrame); }
    // A new frame with its view for the document; false when none was made.
    bool CreateNewFrame(CPxtDocument& document);

private:
    int m_resourceId = 0;
    std::string m_frameClass;
    std::string m_viewClass;
    FrameMaker m_makeFrame;
    Factory m_factory;
    std::string m_docName;
    int m_untitledCount = 0;
    std::vector<std::unique_ptr<CPxtDocument>> m_documents;
};
