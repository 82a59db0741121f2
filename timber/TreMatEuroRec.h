// The EN 1995 timber material (record type 746): owns its timber annex object (gamma_M, k_cr and
// the strength classes) chosen by column 19, and answers k_mod, k_def, stiffnesses and size
// factors from EN 1995-1-1. Units as the general timber material: N/mm2, kg/m3, m.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "timber/TreMaterVxRec.h"
#include "timber/TreNasjonalDefault.h"

class CTreMatEuroRec : public CTreMaterVxRec {
    VX_DECLARE_SERIAL(CTreMatEuroRec)
public:
    CTreMatEuroRec();
    ~CTreMatEuroRec() override;

    void DeclareColumns(CVxDataExchange& dx) override;
    void OnAttached(bool openingOrUndoing) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnReplaced(CVxRecord* replaced) override;

    // Replaces the annex object (0 without national choices, 1 Norwegian, others as 0) and
    // writes column 19, gamma_M and the statics E with the change flags.
    void SetNationalAnnex(int index, int flags) override;
    // An undo or redo that puts column 19 back gives the material the annex object it names.
    void OnUndoApplied(CVxUndoItem* item, int kind) override;
    int FillFromClass(int classIndex) override;
    double GetStiffness(int column, int durationClass, const CTGeomVxRec* geometry, int mode,
                        double f1, double f2, double f3) override;
    double GetGammaM() override;
    using CTreMaterVxRec::GetSizeFactorHeight;
    using CTreMaterVxRec::GetSizeFactorWidth;
    double GetSizeFactorHeight(double heightM) override;
    double GetSizeFactorWidth(double widthM) override;
    double GetKcr() override;
    double GetStrengthFactor() override;
    double GetKmod(int durationClass) override;
    double GetKdef(int durationClass) override;
    int IsClassAvailable(int classIndex) override;

    // Imperfection factor beta_c (EN 1995-1-1 6.3.2(3)): 0.2 solid timber, 0.1 glulam, else 1.0.
    virtual double GetBetaC();
    // The annex's gamma_M for the material's kind; 0 without annex object.
    virtual double GetAnnexGammaM();
    // The strength-class table of the material (0 softwood, 1 hardwood, 2 glulam), -1 for none.
    virtual int GetTableKind();
    virtual int Reserved1() { return 0; }
    virtual int Reserved2() { return 1; }
    virtual int Reserved3() { return 0; }

    CTreNasjonalDefault* GetAnnex() const { return m_pAnnex.get(); }
    // The kind of the material this record replaced, while the user's change of kind is under
    // way (its run-record hook reads it); -1 otherwise.
    int GetReplacedKind() const { return m_replacedKind; }

    // k_h of a section dimension in mm: solid timber below 150 mm (EN 1995-1-1 3.2(3)) and glulam
    // below 600 mm (3.3(3)); 1.0 at or above the reference, and for a missing dimension (<= 0).
    static double SolidSizeFactor(double mm);
    static double GlulamSizeFactor(double mm);

    std::int32_t m_annexIndex = 1;
    float m_strengthFactor = 1.0f;

protected:
    // k_h of the material for a dimension in m; 1.0 in this class.
    virtual double SizeFactor(double metres);
    // Makes the annex object of the index, without writing any column.
    void CreateAnnex(int index);
    // The statics E: E_0,mean / (1 + k_def) / gamma_M for the medium-term class.
    float StaticsE();

private:
    // A characteristic value (columns 8-18, 21) the user typed over its class's own: the column,
    // the value held and its text as the form showed it.
    struct STypedValue {
        int column;
        float value;
        std::string text;
    };
    // The values of the material that differ from those of its kind and class.
    std::vector<STypedValue> TypedValues();
    // Tells the user which of the values typed before the kind or class change the class's own
    // have replaced; nothing when none was.
    void TellReplacedValues();

    std::unique_ptr<CTreNasjonalDefault> m_pAnnex;
    // The typed values as the material held them before the user's kind or class change.
    std::vector<STypedValue> m_typedBeforeChange;
    // The class the user chose, when a kind change had to lower it to one the kind offers: a
    // later kind that offers it takes it again, so that a kind chosen and chosen back gives back
    // the class it had.
    int m_chosenClass = -1;
    // Set when the record replaced a material whose gamma_M the user had typed (not its kind's
    // own): the kind change keeps it instead of giving the new kind's own.
    bool m_keepsTypedGammaM = false;
    // Set when that typed gamma_M is the new kind's own as well: it is no longer told apart
    // from the kind's, and the kind change says so.
    bool m_typedGammaNowOwn = false;
    int m_replacedKind = -1;
    // The kind and class the user had, when the kind change under way lowered the class.
    std::pair<int, int> m_lowered{-1, -1};
};
