// The form "Materialdata" (506): the first material's kind, strength class, service class,
// gamma_M, k_sys, characteristic values and, for solid timber and hardwood, the mean density.
// The strength classes offered are those of the material's kind that its annex allows; they are
// filled again when the kind or gamma_M is committed and whenever the material is replaced by
// one of another kind (a kind chosen, a paste, an undo), together with the labels and the mean
// density field.
#pragma once

#include <memory>

#include "framework/ui/PxtAlfaFormView.h"
#include "timber/qt/TreMaterFormControls.h"

namespace Ui {
class TreTverrMatView;
}

namespace sectioncalc {

class CTreTverrMatInfo;

class CTreTverrMatView : public CPxtAlfaFormView {
public:
    static constexpr int kTemplateId = 506;
    explicit CTreTverrMatView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreTverrMatView() override;

    CVxSpreadInfo* GetSpreadInfo() const override;
    void FillControls() override;
    // The strength classes of the current kind that the material offers.
    void FillStrengthClasses();
    // "C" or "GL" for the class; the mean density field shown only for a material with one.
    void ShowLabels();

    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    // The material was replaced by one of another kind.
    void OnMaterialReplaced(CVxRecord* replacing);
    CTreMaterVxRec* BoundMaterial() const;

    std::unique_ptr<Ui::TreTverrMatView> m_ui;
    std::unique_ptr<CTreTverrMatInfo> m_info;
    CTreMaterFormControls m_controls;
};

void RegisterTreTverrMatView();

}  // namespace sectioncalc
