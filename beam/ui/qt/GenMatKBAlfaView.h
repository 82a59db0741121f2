// The beam material form (200): E and density of the beam's material.
#pragma once

#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "statics/BeamFormInfos.h"

class CPxtDocument;

// Common base of material forms: the derived class passes its template id and must itself set up
// its widgets and call SetDocument, since this constructor sets only the help.
class CMatKBAlfaView : public CPxtAlfaFormView {
public:
    CMatKBAlfaView(int templateId, QWidget* parent);
};

class CGenMatKBAlfaView : public CMatKBAlfaView {
public:
    static constexpr int kTemplateId = 200;
    explicit CGenMatKBAlfaView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CGenMatKBAlfaView() override;

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }

private:
    // Mutable because the const GetSpreadInfo hands out a non-const pointer to it.
    mutable CGenMatKBInfo m_info;
};
