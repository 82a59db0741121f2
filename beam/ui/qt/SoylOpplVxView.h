// The form of one column or wall geometry (203); its fields and its sketch follow the type.
#pragma once

#include <memory>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "framework/ui/qt/forms/ObjectItemView.h"
#include "statics/BeamFormInfos.h"

class CPxtDocument;
class CTegneInfo;
class CVxChangeView;

class CSoylOpplVxView : public CObjectItemView {
public:
    static constexpr int kTemplateId = 203;
    explicit CSoylOpplVxView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CSoylOpplVxView() override;

    void FillControls() override;
    void OnInitialUpdate() override;
    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    int SetDataGroup(CVxChangeView* group) override;
    void ShowOverview() override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    // The help pane shows the sketch of the shown type.
    void ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                  int subId) override;

    // The type the form shows: the type list's code of the chosen text, 3 (general) for a text
    // without a code.
    int GetShownType() const;
    // Shows, hides, enables and disables the fields for the shown type and picks its sketch.
    void ShowTypeFields();
    // The sketch now active (rectangular, circular or plain).
    BeamSketch GetActiveSketch() const { return m_activeSketch; }
    CTegneInfo* GetActiveSketchInfo() const;

private:
    void FillTypeCombo();

    mutable CSoylOpplVxInfo m_info;
    std::unique_ptr<CTegneInfo> m_rectangular;
    std::unique_ptr<CTegneInfo> m_circular;
    BeamSketch m_activeSketch = BeamSketch::columnPlain;
};
