// The controls of a timber material form that the programs share: the kind, service-class and
// k_sys choices, the strength classes of the bound kind that the material's annex offers, the
// class prefix ("C" for solid timber, "GL" for glulam) and the mean-density field, shown only for
// solid timber. The programs lay out their forms with control ids of their own; the binding
// columns are those of TreMaterPrint.h.
//
// The strength classes are filled again whenever the material may have become another kind: a
// kind or gamma_M committed on the form, and every replacement of the bound record by one of
// another class (a kind chosen, a paste, an undo), so the combo never names a class of the old
// kind for the stored index.
#pragma once

#include <functional>

class CTreMaterVxRec;
class CVxFormData;
class CVxSpreadInfo;
class QWidget;

struct TreMaterFormIds {
    int kindCombo;
    int classCombo;
    int serviceCombo;
    int gammaEdit;
    int ksysCombo;
    int firstValueEdit;  // the characteristic values, one every 4 ids
    int meanDensityEdit;
    int classLabel;
    int meanDensityLabel;
    int meanDensityUnit;
    unsigned serviceFirstText;  // the texts "1", "2", "3" of the service classes
};

class CTreMaterFormControls {
public:
    explicit CTreMaterFormControls(const TreMaterFormIds& ids) : m_ids(ids) {}

    // Binds the controls to the binding's columns (the mean density only for solid timber) and
    // fills the kind, service-class and k_sys choices (1.0 and 1.1 with two decimals in the
    // regional number format).
    void Attach(CVxFormData& data, CVxSpreadInfo& info, CTreMaterVxRec* material) const;
    // The strength classes of the binding's kind that `allowed` (class index) answers 1 for, each
    // coded by its index; then every control is refreshed.
    void FillStrengthClasses(CVxFormData& data, CVxSpreadInfo& info,
                             const std::function<int(int)>& allowed) const;
    // The class prefix and the mean-density field with its labels for the material.
    void ShowKindLabels(QWidget* form, CTreMaterVxRec* material) const;
    // The bound material is replaced by `now`: the mean-density control is detached before the
    // binding leaves solid timber and attached after it comes to solid timber. `rebind` moves
    // the binding to the new record (and maps or drops its mean-density column).
    void OnReplaced(CVxFormData& data, CVxSpreadInfo& info, CTreMaterVxRec* old,
                    CTreMaterVxRec* now, const std::function<void()>& rebind) const;
    // Whether a committed control may have changed the kind or the annex's offer: the kind, the
    // gamma_M field, or the edit (1001) of a combo.
    bool ChangesClassOffer(int controlId) const;

    const TreMaterFormIds& Ids() const { return m_ids; }

private:
    TreMaterFormIds m_ids;
};

// 1 for solid timber (structural timber and hardwood), 0 for glulam and without a material.
int IsSolidMaterial(CTreMaterVxRec* material);
