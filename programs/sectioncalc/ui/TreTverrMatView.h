// The form "Materialdata" (506): the first material's kind, strength class, service class,
// gamma_M, k_sys, characteristic values and, for solid timber and hardwood, the mean density.
// The strength classes offered are those of the material's kind that its annex allows; they are
// filled again when the kind or gamma_M is committed and whenever the material is replaced by
// one of another kind (a kind chosen, a paste, an undo), together with the labels and the mean
// density field.
#pragma once

#include <memory>

#include "timber/qt/TreMaterFormView.h"

namespace Ui {
class TreTverrMatView;
}

namespace sectioncalc {

class CTreTverrMatInfo;

class CTreTverrMatView : public CTreMaterFormView {
public:
    static constexpr int kTemplateId = 506;
    explicit CTreTverrMatView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CTreTverrMatView() override;

    CVxSpreadInfo* GetSpreadInfo() const override;
    void FillControls() override;

protected:
    CTreMaterVxRec* BoundMaterial() const override;
    int IsClassOffered(int classIndex) const override;
    void RebindMaterial(CTreMaterVxRec* now) override;

private:
    std::unique_ptr<Ui::TreTverrMatView> m_ui;
    std::unique_ptr<CTreTverrMatInfo> m_info;
};

void RegisterTreTverrMatView();

}  // namespace sectioncalc
