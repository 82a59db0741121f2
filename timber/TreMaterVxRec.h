// The general timber material (record type 742): kind, strength class, service class, partial
// factor and the characteristic values of its class on top of the general material's name, E and
// density. Strengths and moduli in N/mm2 (MPa), densities in kg/m3, section sizes in m.
// The EN 1995 materials derive from it and answer from the EN 1995-1-1 tables and their annex.
#pragma once

#include "statics/GenMatVxRec.h"

class CTGeomVxRec;
class CTreProfil;

enum TreMaterColumn {
    TREMAT_KIND = 3,          // material kind; also the record type
    TREMAT_CLASS = 4,         // strength-class index within the kind's table
    TREMAT_SERVICE = 5,       // service-class index 0, 1, 2 for service classes 1, 2, 3
    TREMAT_GAMMA_M = 6,       // partial factor gamma_M
    TREMAT_GAMMA_FACTOR = 7,  // second factor into gamma_M (general material only)
    TREMAT_FMK = 8,           // f_m,k
    TREMAT_FT0K = 9,          // f_t,0,k
    TREMAT_FT90K = 10,        // f_t,90,k
    TREMAT_FC0K = 11,         // f_c,0,k
    TREMAT_FC90K = 12,        // f_c,90,k
    TREMAT_FVK = 13,          // f_v,k
    TREMAT_E005 = 14,         // E_0,05
    TREMAT_E0MEAN = 15,       // E_0,mean
    TREMAT_E90MEAN = 16,      // E_90,mean
    TREMAT_GMEAN = 17,        // G_mean
    TREMAT_RHOK = 18,         // rho_k
    TREMAT_ANNEX = 19,        // annex index: 0 without national choices, 1 Norwegian
    TREMAT_STRENGTH_FACTOR = 20,
    TREMAT_RHOMEAN = 21,  // rho_mean
};

// Text ids the caller shows when the section table does not fit the material.
enum : int {
    kTextNeedGlulamMaterial = 22411,
    kTextNeedSolidMaterial = 22412,
};

class CTreMaterVxRec : public CGenMatVxRec {
    VX_DECLARE_SERIAL(CTreMaterVxRec)
public:
    CTreMaterVxRec() = default;

    void DeclareColumns(CVxDataExchange& dx) override;
    // The statics' E and density come from the class's values (E_0,mean, the density), a panel's
    // or plate's E may be 0: no user types them.
    bool IsDerivedColumn(int column) const override;

    // The owner list's PrintMaterials prints the materials.
    void PrintMaterial(CVxPrintFile& pf) override;
    // Fills the characteristic values from class `classIndex`; 1 when done, 0 when the class
    // cannot fill itself (the general material).
    virtual int FillFromClass(int classIndex);
    // Stiffness of column 14-17 for a load-duration class (0 permanent ... 4 instantaneous);
    // `mode`, `f1`-`f3` select the creep form (see the EN material). 0 for any other column.
    virtual double GetStiffness(int column, int durationClass, const CTGeomVxRec* geometry,
                                int mode, double f1, double f2, double f3);
    // Density for self weight, kg/m3.
    virtual double GetDensity();
    virtual double GetGammaM();
    // k_h from the section's height or width in m (EN 1995-1-1 3.2(3), 3.3(3)); 0 means no profile.
    virtual double GetSizeFactorHeight(double heightM);
    virtual double GetSizeFactorWidth(double widthM);
    virtual double GetKcr();
    virtual double GetStrengthFactor();
    virtual double GetKmod(int durationClass);
    virtual double GetKdef(int durationClass);
    // 0 when a section of the table kind suits the material, else the text id to show.
    virtual int CheckSectionKind(int tableKind);
    virtual int IsSolidTimber();
    // Whether class `classIndex` may be chosen for the material's kind.
    virtual int IsClassAvailable(int classIndex);

    // f_d = X_k * strength factor * k_mod * k_h / gamma_M for columns 8-13, 0 for any other. The
    // section is given by its height and width in m; the flags select the size factor.
    double GetDesignStrength(int column, int durationClass, double heightM, double widthM,
                             bool sizeFromHeight, bool sizeFromWidth);
    // Buckling factor k_c (EN 1995-1-1 6.3.2) for relative slenderness `lambda`, with the ratio
    // pi^2 E_0,05 / (lambda^2 f_c,0,k) in `ratio`.
    void CalcBucklingFactor(float lambda, float* kc, float* ratio);

    // The same answers for a section's profile: its height and width (0 without a profile).
    double GetSizeFactorHeight(CTreProfil* profile);
    double GetSizeFactorWidth(CTreProfil* profile);
    double GetDesignStrength(int column, int durationClass, CTreProfil* profile,
                             bool sizeFromHeight, bool sizeFromWidth);

    std::int32_t m_kind = 0;
    std::int32_t m_class = 0;
    std::int32_t m_service = 0;
    float m_gammaM = 1.3f;
    float m_gammaFactor = 1.0f;
    float m_values[11] = {};  // columns 8..18
};
