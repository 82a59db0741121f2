// The document information dialog (913): the file header of a document (created and last saved,
// with the users, the module, language and design standard) and its comment, which OK stores.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

class CVxDocument;

namespace Ui {
class DocumentInfoDialog;
}

class CDocumentInfoDialog : public CVxDialog {
public:
    CDocumentInfoDialog(CVxDocument* document, QWidget* parent = nullptr);
    ~CDocumentInfoDialog() override;

    // The comment is stored and the document marked modified.
    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::DocumentInfoDialog> m_ui;
};
