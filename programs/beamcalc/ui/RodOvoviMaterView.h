// The timber beam's material form (504): the first material's kind, strength class, service
// class, gamma_M, k_sys, characteristic values and, for solid timber, its mean density. The
// strength classes offered are those of the bound kind that the material's annex allows; the
// class prefix reads "C" for solid timber and "GL" for glulam. When the material is replaced by
// one of another kind (chosen here, pasted, undone) the form binds the new record, shows or hides
// the mean density and fills the classes of the new kind.
#pragma once

#include "programs/beamcalc/engine/RodOvoviMaterInfo.h"
#include "timber/qt/TreMaterFormView.h"

class CRodOvoviMaterView : public CTreMaterFormView {
public:
    static constexpr int kTemplateId = 504;
    explicit CRodOvoviMaterView(CPxtDocument* document, QWidget* parent = nullptr);
    ~CRodOvoviMaterView() override;

    CVxSpreadInfo* GetSpreadInfo() const override { return &m_info; }
    void FillControls() override;

protected:
    CTreMaterVxRec* BoundMaterial() const override { return m_info.GetMaterial(); }
    int IsClassOffered(int classIndex) const override;
    void RebindMaterial(CTreMaterVxRec* now) override;

private:
    mutable CRodOvoviMaterInfo m_info;
};
