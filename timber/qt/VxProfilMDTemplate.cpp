/*
 * Makes table documents in the template's current mode and answers numbered questions about their
 * names, filters and extension. The document factory reads the mode each time it runs, so
 * SetTextMode has to come before the open it is meant for.
 */
#include "timber/qt/VxProfilMDTemplate.h"

#include "timber/qt/ProLibTableApp.h"
#include "timber/qt/VxProLibProfilDoc.h"

CVxProfilMDTemplate::CVxProfilMDTemplate(const std::string& docName)
    : CVxMultiDocTemplate(
          [this] {
              auto doc = std::make_unique<CVxTreProfilDoc>();
              doc->SetTextMode(m_textMode);
              return std::unique_ptr<CPxtDocument>(std::move(doc));
          },
          docName) {}

CVxTreProfilDoc* CVxProfilMDTemplate::OpenTable(const std::string* path, bool makeVisible) {
    auto* doc = dynamic_cast<CVxTreProfilDoc*>(OpenDocumentFile(path, makeVisible));
    // The factory gave the document the template's mode for reading; from here on it works as an
    // ordinary table.
    if (doc != nullptr) doc->SetTextMode(false);
    return doc;
}

std::string CVxProfilMDTemplate::GetDocString(int index) const {
    IProLibTableApp* app = IProLibTableApp::Get();
    switch (index) {
        case 1:
            return app != nullptr ? app->GetTableDocName() : std::string();
        case 3:
            if (app == nullptr) return {};
            return m_textMode ? app->GetTextFilter() : app->GetBinaryFilter();
        case 4:
            return m_textMode ? ".sd" : ".tpr";
        case 5:
            return "KverkModulTPR";
        default:
            return {};
    }
}
