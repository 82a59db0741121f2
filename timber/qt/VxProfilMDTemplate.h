// The template of the table documents (resource 173): timber table documents shown in the
// three-pane table frame with the table tree. In text mode it reads and writes the text table
// file; every document it makes starts in the template's mode, which the document leaves once it
// is open. Untitled tables are named "Egendef1", "Egendef2", ...
#pragma once

#include <string>

#include "framework/data/VxMultiDocTemplate.h"

class CVxTreProfilDoc;

class CVxProfilMDTemplate : public CVxMultiDocTemplate {
public:
    static constexpr int kResourceId = 173;

    // `docName`: the name untitled tables are numbered after.
    explicit CVxProfilMDTemplate(const std::string& docName);

    // Opens the table file (null path: a new untitled table); null when it failed.
    CVxTreProfilDoc* OpenTable(const std::string* path, bool makeVisible);
    bool IsTextMode() const { return m_textMode; }
    void SetTextMode(bool text) { m_textMode = text; }
    // Document strings: 1 name, 3 filter name, 4 extension, 5 file type id, 6 file type name.
    std::string GetDocString(int index) const;

private:
    bool m_textMode = false;
};
