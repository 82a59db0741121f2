// The fastener material of a connection (run-record list 780): kind, bolt grade, tensile strength
// fu,k, the connection's partial factor and whether the withdrawal capacity (rope effect) is
// taken into account, with one subclass per fastener kind for its withdrawal strengths and
// predrilling. It answers the kind's spacings, predrilling check, embedment strengths and
// effective number through the formulas of the engine. mm, N/mm2, kg/m3, angles in radians.
#pragma once

#include <cstdint>

#include "CFormlerTreForbMat.h"
#include "ForbFastenerMaterial.h"
#include "statics/GenMatVxRec.h"

namespace jointcalc {

class CTreForFellResult;
class CTreForStavElem;

enum TreForbMatColumn {
    FMAT_KIND = 3,        // fastener kind 0-5; a change replaces the record
    FMAT_GRADE = 4,       // bolt grade 0 "Udefinert", 1 "4.6" ... 7 "12.9"; other kinds 0
    FMAT_FUK = 5,         // fu,k, N/mm2
    FMAT_GAMMA_M = 6,     // partial factor of the connection
    FMAT_WITHDRAWAL = 7,  // "Ta med uttrekkskapasitet"
    FMAT_FAX = 8,         // nails, staples, screws: fax,k
    FMAT_FHEAD = 9,       // nails, staples, screws: fhead,k
};

// The columns of the nails' and the screws' own materials.
enum NailMatColumn {
    FMAT_NAIL_PREDRILLED = 10,
    FMAT_NAIL_FAX_FROM_DENSITY = 11,    // fax,k from the densities of the members
    FMAT_NAIL_FHEAD_FROM_DENSITY = 12,  // fhead,k from the densities of the members
};
enum ScrewMatColumn {
    FMAT_SCREW_RHO_A = 10,  // rho_a, the density the screw's fax,k is given for
    FMAT_SCREW_PREDRILLED = 11,
};

class CTreForbMatRec : public CGenMatVxRec {
    VX_DECLARE_SERIAL(CTreForbMatRec)
public:
    CTreForbMatRec() = default;

    void DeclareColumns(CVxDataExchange& dx) override;
    void OnAttached(bool openingOrUndoing) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnReplaced(CVxRecord* replaced) override;

    // The five distances of the own member (a1, a2, a3, a4 side 1, a4 side 2); 0 when the kind
    // has none or a table refuses the joint. crownAngle in radians, dh the head or washer.
    virtual int CalcSpacings(double alpha, double d, double crownAngle, double dh, double rho,
                             int ownKind, int otherKind, Forb::ForbSpacings& out);
    virtual int CheckPredrilling(CTreForStavElem* member1, CTreForStavElem* member2, double d);
    virtual int IsPredrilled();
    // fh,1,k, fh,2,k and beta into common-result columns 31, 32 and 34. d chooses the kind's
    // rule (screws), dFormula is the diameter the strengths take (a screw's effective one).
    virtual int CalcEmbedment(CTreForStavElem* member1, CTreForStavElem* member2,
                              const Forb::ForbForceDirections& forces, double d, double dFormula,
                              CTreForFellResult* results);
    // Nails: fax,k and fhead,k from the densities in the common results when the material asks
    // for it, written into columns 8 and 9. The other kinds have nothing to compute (0).
    virtual int CalcWithdrawalParameters(CTreForFellResult* results);
    virtual double CalcEffectiveNumber(double spacing, double d, double n, double angle);

    // Writes fu,k (column 5) of the bolt grade in column 4 with the change flags.
    void SetGradeStrength(std::uint32_t flags);

    int GetFastenerKind() const { return m_nFastenerKind; }
    double GetGammaM() { return GetFloat(FMAT_GAMMA_M); }
    // The record's input as the formulas take it.
    Forb::ForbFastenerMaterial ToFormulas();
    const Forb::CFormlerTreForbMat& GetFormulas() const { return m_formulas; }

    std::int32_t m_kind = 0;
    std::int32_t m_grade = 0;
    float m_fuk = 0;
    float m_gammaM = 0;
    std::int32_t m_withdrawal = 0;

protected:
    // Fills the kind's own fields of the formulas' view.
    virtual void FillFormulas(Forb::ForbFastenerMaterial& m) { (void)m; }
    void DeclareKindLimits(CVxDataExchange& dx, int recordType);

    int m_nFastenerKind = Forb::kUndefinedFastener;

private:
    Forb::CFormlerTreForbMat m_formulas;
};

// Nails (kind 1, record type 781).
class CTreForbMatSpikerRec : public CTreForbMatRec {
    VX_DECLARE_SERIAL(CTreForbMatSpikerRec)
public:
    CTreForbMatSpikerRec() { m_nFastenerKind = Forb::kNails; }
    void DeclareColumns(CVxDataExchange& dx) override;
    int CalcWithdrawalParameters(CTreForFellResult* results) override;

    float m_fax = 0;
    float m_fhead = 0;
    std::int32_t m_predrilled = 0;
    std::int32_t m_faxFromDensity = 1;
    std::int32_t m_fheadFromDensity = 1;

protected:
    void FillFormulas(Forb::ForbFastenerMaterial& m) override;
};

// Staples (kind 5, record type 782): fax,k and fhead,k are kept but not used.
class CTreForbMatKramperRec : public CTreForbMatRec {
    VX_DECLARE_SERIAL(CTreForbMatKramperRec)
public:
    CTreForbMatKramperRec() { m_nFastenerKind = Forb::kStaples; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_fax = 0;
    float m_fhead = 0;
};

// Bolts (kind 2): no columns of their own; the grade sets fu,k.
class CTreForbMatBolterRec : public CTreForbMatRec {
    VX_DECLARE_SERIAL(CTreForbMatBolterRec)
public:
    CTreForbMatBolterRec() { m_nFastenerKind = Forb::kBolts; }
};

// Dowels (kind 4): no columns of their own.
class CTreForbMatDyblerRec : public CTreForbMatRec {
    VX_DECLARE_SERIAL(CTreForbMatDyblerRec)
public:
    CTreForbMatDyblerRec() { m_nFastenerKind = Forb::kDowels; }
};

// Screws (kind 3, record type 785).
class CTreForbMatSkruerRec : public CTreForbMatRec {
    VX_DECLARE_SERIAL(CTreForbMatSkruerRec)
public:
    CTreForbMatSkruerRec() { m_nFastenerKind = Forb::kScrews; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_fax = 0;
    float m_fhead = 0;
    float m_rhoA = 0;
    std::int32_t m_predrilled = 0;

protected:
    void FillFormulas(Forb::ForbFastenerMaterial& m) override;
};

}  // namespace jointcalc
