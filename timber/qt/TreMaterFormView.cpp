/*
 * Refreshes the kind-dependent parts of the form whenever the bound material may have changed,
 * asking the derived class for the material and its classes and leaving the work on the controls
 * to CTreMaterFormControls.
 */
#include "timber/qt/TreMaterFormView.h"

#include <memory>

#include "framework/output/TegneInfo.h"
#include "timber/TreMaterVxRec.h"

CTreMaterFormView::CTreMaterFormView(int templateId, int helpText, int helpContext,
                                     const TreMaterFormIds& ids, QWidget* parent)
    : CPxtBoundFormView(templateId, parent), m_controls(ids) {
    SetFormTextId(helpText);
    SetHelpId(helpContext);
    SetHelpDescriptor(std::make_unique<CTegneInfo>());
}

// The spread info must exist, and BoundMaterial() should already answer this material: the two
// later steps ask it and not the argument.
void CTreMaterFormView::AttachControls(CTreMaterVxRec* material) {
    m_controls.Attach(GetFormData(), *GetSpreadInfo(), material);
    FillStrengthClasses();
    ShowLabels();
}

void CTreMaterFormView::FillStrengthClasses() {
    if (BoundMaterial() == nullptr) return;
    m_controls.FillStrengthClasses(GetFormData(), *GetSpreadInfo(),
                                   [this](int c) { return IsClassOffered(c); });
}

void CTreMaterFormView::ShowLabels() {
    m_controls.ShowKindLabels(GetForm(), BoundMaterial());
}

bool CTreMaterFormView::OnSourceReplaced(CVxSpreadInfo* info, CVxRecord* replacing) {
    if (info == nullptr || info != GetSpreadInfo()) return false;
    // Null for a record of another type; it then counts as not solid and is passed to
    // RebindMaterial as null.
    auto* now = dynamic_cast<CTreMaterVxRec*>(replacing);
    // BoundMaterial() is evaluated before the lambda runs, so it still gives the old material
    // here.
    m_controls.OnReplaced(GetFormData(), *info, BoundMaterial(), now,
                          [this, now] { RebindMaterial(now); });
    // Only after the rebinding, since the labels follow BoundMaterial().
    ShowLabels();
    // Every replacement: the kind may have changed without a commit on this form.
    FillStrengthClasses();
    return true;
}

void CTreMaterFormView::OnControlWritten(int id) {
    if (m_controls.ChangesClassOffer(id)) FillStrengthClasses();
}

void CTreMaterFormView::OnUndone() {
    ShowLabels();
    FillStrengthClasses();
}
