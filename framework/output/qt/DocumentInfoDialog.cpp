/*
 * Shows a document's file data and comment, and stores the comment on OK. The constructor builds
 * the controls and attaches the document, OnInitDialog fills the controls from it, and accept
 * compares the comment field with the document before writing.
 */
#include "framework/output/qt/DocumentInfoDialog.h"

#include "framework/data/PxtDocument.h"
#include "ui_0913_DocumentInfoDialog.h"

namespace {
constexpr int kModule = 23224, kCreated = 23225, kSaved = 23226, kLanguage = 23227,
              kStandard = 23228, kComment = 23222;
}

CDocumentInfoDialog::CDocumentInfoDialog(CVxDocument* document, QWidget* parent)
    : CVxDialog(913, true, parent), m_ui(std::make_unique<Ui::DocumentInfoDialog>()) {
    m_ui->setupUi(this);
    SetDocument(document);
}

CDocumentInfoDialog::~CDocumentInfoDialog() = default;

bool CDocumentInfoDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    const CVxDocument* doc = GetDocument();
    // Without a document the controls stay as setupUi left them.
    if (doc == nullptr) return false;
    auto show = [this](int id, const std::string& text) {
        SetDlgItemText(id, QString::fromStdString(text));
    };
    show(kCreated, CVxDocument::FormatTimeStamp(doc->m_created, doc->m_createdBy));
    show(kSaved, CVxDocument::FormatTimeStamp(doc->m_saved, doc->m_savedBy));
    show(kModule, doc->GetModuleName());
    show(kLanguage, doc->GetLanguageText());
    show(kStandard, doc->GetStandardText());
    show(kComment, doc->GetComment());
    return true;
}

void CDocumentInfoDialog::accept() {
    // Only a comment the user changed changes the document: OK on it as it was leaves the
    // document as it is to its file.
    CVxDocument* doc = GetDocument();
    const std::string comment = GetDlgItemText(kComment).toStdString();
    // With no document or an unchanged comment nothing is written, and the dialog still closes
    // through the base class.
    if (doc != nullptr && comment != doc->GetComment()) {
        doc->SetComment(comment.c_str());
        // The modified flag is set through CPxtDocument, so a document of another class is given
        // the comment only.
        if (auto* pxt = dynamic_cast<CPxtDocument*>(doc)) pxt->SetModifiedFlag(true);
    }
    CVxDialog::accept();
}
