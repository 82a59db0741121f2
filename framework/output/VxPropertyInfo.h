// The data one multi-page settings dialog edits: every page reads its values from it when it is
// shown and writes them back when it is left, and the dialog writes it into the document on OK.
#pragma once

#include "platform/object.h"

class CVxDocument;
class CVxPropertySheet;

class CVxPropertyInfo : public CObject {
public:
    CVxDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CVxDocument* document) { m_pDocument = document; }
    // The dialog the info belongs to (not owned); null until attached.
    CVxPropertySheet* GetSheet() const { return m_pSheet; }

    // Remembers the dialog; with `load` fills the info from its document and answers whether that
    // worked, else answers false.
    virtual bool Attach(CVxPropertySheet* sheet, bool load) {
        m_pSheet = sheet;
        return load ? Load() : false;
    }
    // Fills the info from its document; false when it could not.
    virtual bool Load() { return false; }
    // Writes the info back into its document; false when it could not.
    virtual bool Save() { return false; }

private:
    CVxDocument* m_pDocument = nullptr;
    CVxPropertySheet* m_pSheet = nullptr;
};
