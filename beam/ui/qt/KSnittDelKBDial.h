// The section-division dialog (212 "Snittinndeling", frame command 32811): how the sections of
// the spans are presented, "Alle snitt" (0), "Annethvert snitt" (1) or "Annethvert snitt +
// ekstra snitt mot opplegg" (2). The choice is written on OK only, and only when it commits;
// "Avbryt" writes nothing.
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BjelkeDialog.h"

class CPxtDocument;

class CKSnittDelKBDial : public CBjelkeDialog {
public:
    static constexpr int kTemplateId = 212;
    static constexpr int kChoices = 1220;

    explicit CKSnittDelKBDial(CPxtDocument* document, QWidget* parent = nullptr);
    ~CKSnittDelKBDial() override;

    using CBjelkeDialog::OnInitDialog;
    CKSnittDelKBInfo& GetInfo() { return m_info; }

protected:
    void BindControls() override;

private:
    CKSnittDelKBInfo m_info;
};

// What the frame's command runs: the dialog modally on the document.
void RunSectionDivisionDialog(CPxtDocument& document);
