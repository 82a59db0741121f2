/*
 * Binds the controls of a timber form to the columns of its spread info and keeps the class list,
 * prefix and mean density in step with the material's kind. Attach does the first binding and
 * OnReplaced carries it over to another record. FillStrengthClasses reads the kind through the
 * binding, not from a record, so the binding must already have moved when it runs. The object
 * itself holds only control ids; everything that changes lives in the arguments.
 */
#include "timber/qt/TreMaterFormControls.h"

#include <QLabel>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "platform/strings.h"
#include "timber/StrengthClassTables.h"
#include "timber/TreMaterPrint.h"
#include "timber/TreMaterVxRec.h"

namespace {

constexpr unsigned kFirstKindText = 22484;  // "Konstruksjonsvirke", "Hardt ...", "Limtre"
constexpr unsigned kSolidPrefix = 22510;    // "C"
constexpr unsigned kGlulamPrefix = 22534;   // "GL"
constexpr int kComboEdit = 1001;

// Null when the form has no such control or it is of another type; the callers then skip that
// combo.
CVxComboBox* Combo(CVxFormData& data, int id) {
    return dynamic_cast<CVxComboBox*>(data.FindControl(id));
}

}  // namespace

int IsSolidMaterial(CTreMaterVxRec* material) {
    return material != nullptr && material->IsSolidTimber() != 0 ? 1 : 0;
}

void CTreMaterFormControls::Attach(CVxFormData& data, CVxSpreadInfo& info,
                                   CTreMaterVxRec* material) const {
    const std::pair<int, int> fields[] = {{m_ids.kindCombo, kTreMatKind},
                                          {m_ids.classCombo, kTreMatClass},
                                          {m_ids.serviceCombo, kTreMatService},
                                          {m_ids.gammaEdit, kTreMatGamma},
                                          {m_ids.ksysCombo, kTreMatKsys}};
    for (const auto& [id, column] : fields) data.AttachControl(id, &info, column);
    // Columns go up by one while control ids go up by four: the third value column belongs to the
    // control firstValueEdit + 8.
    for (int c = kTreMatFirstValue; c <= kTreMatLastValue; ++c)
        data.AttachControl(m_ids.firstValueEdit + 4 * (c - kTreMatFirstValue), &info, c);
    if (IsSolidMaterial(material) != 0)
        data.AttachControl(m_ids.meanDensityEdit, &info, kTreMatMeanDensity);

    if (CVxComboBox* kind = Combo(data, m_ids.kindCombo)) {
        // Emptied first, so that attaching again does not double the items.
        kind->RemoveAllItems();
        // The three text ids are consecutive and the item code is the offset: code 2 takes text
        // 22486.
        for (int k = 0; k < 3; ++k)
            kind->AddItemFromResource(k, kFirstKindText + static_cast<unsigned>(k));
        kind->SetCommitByIndex(true);
        kind->RefillList();
    }
    if (CVxComboBox* service = Combo(data, m_ids.serviceCombo)) {
        service->RemoveAllItems();
        for (int c = 0; c < 3; ++c)
            service->AddItemFromResource(c, m_ids.serviceFirstText + static_cast<unsigned>(c));
        service->SetCommitByIndex(true);
        service->RefillList();
    }
    if (CVxComboBox* ksys = Combo(data, m_ids.ksysCombo)) {
        ksys->RemoveAllItems();
        // The codes 0 and 1 stand for the factors 1.0 and 1.1, so the order of these two items
        // matters.
        ksys->AddItem(0, CountrySettings().FormatFloat(1.0f, "%.2f", false, 2));
        ksys->AddItem(1, CountrySettings().FormatFloat(1.1f, "%.2f", false, 2));
        ksys->RefillList();
    }
}

void CTreMaterFormControls::FillStrengthClasses(CVxFormData& data, CVxSpreadInfo& info,
                                                const std::function<int(int)>& allowed) const {
    CVxComboBox* classes = Combo(data, m_ids.classCombo);
    // Without a main source there is no kind to read, and the list stays as it was.
    if (classes == nullptr || info.GetMainSource() == nullptr) return;
    // Starts at 0, so a read that leaves it untouched counts as kind 0.
    std::int32_t kind = 0;
    info.GetInt(kind, kTreMatKind, 0);
    classes->RemoveAllItems();
    // Any other kind leaves the combo empty, and the class tables are never asked about it.
    if (kind >= 0 && kind <= 2) {
        const unsigned first = StrengthClassFirstText(kind);
        // A class keeps its own index as code even when others are left out: with only classes 0
        // and 2 offered the codes are 0 and 2, so a stored index still names the same class. An
        // empty `allowed` offers none.
        for (int c = 0; c < StrengthClassTables::ClassCount(kind); ++c)
            if (allowed && allowed(c) == 1)
                classes->AddItemFromResource(c, first + static_cast<unsigned>(c));
    }
    classes->SetCommitByIndex(true);
    classes->RefillList();
    data.RefreshAllControls();
}

void CTreMaterFormControls::ShowKindLabels(QWidget* form, CTreMaterVxRec* material) const {
    // Without a material this is false: the prefix is then the glulam one and the mean density is
    // hidden.
    const bool solid = IsSolidMaterial(material) != 0;
    if (auto* label = qobject_cast<QLabel*>(CVxWnd::FindChildById(form, m_ids.classLabel)))
        label->setText(QString::fromStdString(LoadString(solid ? kSolidPrefix : kGlulamPrefix)));
    for (int id : {m_ids.meanDensityEdit, m_ids.meanDensityLabel, m_ids.meanDensityUnit})
        if (QWidget* w = CVxWnd::FindChildById(form, id)) w->setVisible(solid);
}

void CTreMaterFormControls::OnReplaced(CVxFormData& data, CVxSpreadInfo& info, CTreMaterVxRec* old,
                                       CTreMaterVxRec* now,
                                       const std::function<void()>& rebind) const {
    // Both answers are taken before `rebind` runs, so they do not depend on what it does to the
    // old record. Between two solid materials, or two that are not, the control is neither
    // detached nor attached.
    const bool hadMean = IsSolidMaterial(old) != 0, hasMean = IsSolidMaterial(now) != 0;
    if (hadMean && !hasMean) data.DetachControl(m_ids.meanDensityEdit);
    rebind();
    if (hasMean && !hadMean) data.AttachControl(m_ids.meanDensityEdit, &info, kTreMatMeanDensity);
}

// The id 1001 does not tell which combo was edited, so each such edit answers true; at worst the
// list is filled once more than needed.
bool CTreMaterFormControls::ChangesClassOffer(int controlId) const {
    return controlId == m_ids.kindCombo || controlId == m_ids.gammaEdit || controlId == kComboEdit;
}
