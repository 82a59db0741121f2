// The form of one general cross-section geometry (202), on the base of the beam's section forms.
#pragma once

#include "beam/ui/BeamFormBindings.h"
#include "framework/ui/qt/forms/ObjectItemView.h"
#include "statics/BeamFormInfos.h"

class CPxtDocument;
class CVxChangeView;

class CBasGeomView : public CObjectItemView {
public:
    using CObjectItemView::CObjectItemView;

    // The section list's form.
    void ShowOverview() override;
    // A new geometry from the section list (its kind chosen as the program type asks), its own
    // form then shown.
    void InsertRecord() override;
};

class CGenGeomView : public CBasGeomView {
public:
    static constexpr int kTemplateId = 202;
    explicit CGenGeomView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CGenGeomView() override;

    void FillControls() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    // The selected section becomes the bound one; 0 without a group or a source.
    int SetDataGroup(CVxChangeView* group) override;
    // A section still named by default: the name field takes the focus, its text selected.
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    mutable CGenGeomInfo m_info;
};
