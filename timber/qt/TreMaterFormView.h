// The timber material form the beam and cross-section programs share: the controls of
// CTreMaterFormControls over the program's binding of its first material. The strength classes
// are filled again when the kind or gamma_M is committed, after an undo, and whenever the material
// is replaced by one of another kind, together with the class prefix and the mean-density field.
// A program gives the form's template and ids, its binding, and which classes the material
// offers.
#pragma once

#include "framework/ui/qt/forms/PxtBoundFormView.h"
#include "timber/qt/TreMaterFormControls.h"

class CTreMaterFormView : public CPxtBoundFormView {
public:
    // `helpText` the string id of the form's help text, `helpContext` its help context.
    CTreMaterFormView(int templateId, int helpText, int helpContext, const TreMaterFormIds& ids,
                      QWidget* parent);

    // The strength classes of the bound kind that the material offers.
    void FillStrengthClasses();
    // The class prefix and the mean density field for the bound material.
    void ShowLabels();

protected:
    // The material the form is bound to; null before the controls are filled.
    virtual CTreMaterVxRec* BoundMaterial() const = 0;
    // 1 when the bound material offers the strength class (its index).
    virtual int IsClassOffered(int classIndex) const = 0;
    // Moves the binding to the material that replaced the bound one.
    virtual void RebindMaterial(CTreMaterVxRec* now) = 0;

    // The binding's controls bound to the material and filled.
    void AttachControls(CTreMaterVxRec* material);

    bool OnSourceReplaced(CVxSpreadInfo* info, CVxRecord* replacing) override;
    void OnControlWritten(int id) override;
    void OnUndone() override;

private:
    CTreMaterFormControls m_controls;
};
