// The fastener geometry of a connection (run-record list 763): diameter, the user's numbers of
// fasteners along and across member 1, the distribution pattern, and one subclass per fastener
// kind with its own sizes. The records check the input and answer the kind's rules of length,
// penetration, yield moment and withdrawal through the formulas of the engine. Sizes in mm.
#pragma once

#include <cstdint>

#include "CFormlerTreForbGeo.h"
#include "ForbFastener.h"
#include "ForbKindMemory.h"
#include "statics/TGeomVxRec.h"

namespace jointcalc {

class CTreForbMatRec;
class CTreForFellResult;

enum TreForbGeomColumn {
    FGEOM_KIND = 9,       // fastener kind 0-5; a change replaces the record
    FGEOM_STANDARD = 10,  // standard designation (only "Udefinert")
    FGEOM_DIAMETER = 11,  // d, mm
    FGEOM_COLUMNS = 12,   // fasteners along member 1
    FGEOM_ROWS = 13,      // fasteners across member 1
    FGEOM_PATTERN = 14,   // 0 rectangular, 1 oblique rows, 2 staggered
};

// The columns of each fastener kind's own geometry, from column 15 (sizes in mm).
enum NailGeomColumn {
    FGEOM_NAIL_LENGTH = 15,     // l
    FGEOM_NAIL_PROFILE = 16,    // the nail's profile (square smooth and the others)
    FGEOM_NAIL_HEAD = 17,       // head diameter
    FGEOM_NAIL_TWO_SIDED = 18,  // nailed from both sides
    FGEOM_NAIL_STAGGERED = 19,
};
enum StapleGeomColumn {
    FGEOM_STAPLE_LENGTH = 15,
    FGEOM_STAPLE_CROWN_WIDTH = 16,
    FGEOM_STAPLE_CROWN_ANGLE = 17,  // degrees to the grain
    FGEOM_STAPLE_TWO_SIDED = 18,
};
enum BoltGeomColumn {
    FGEOM_BOLT_WASHER = 15,  // du, the washer's diameter
};
enum DowelGeomColumn {
    FGEOM_DOWEL_LENGTH = 15,
};
enum ScrewGeomColumn {
    FGEOM_SCREW_LENGTH = 15,
    FGEOM_SCREW_HEAD = 16,
    FGEOM_SCREW_TWO_SIDED = 17,
    FGEOM_SCREW_THREAD = 18,  // threaded length
    FGEOM_SCREW_CORE = 19,    // core diameter
};

// Distribution patterns (column 14).
enum ForbPattern : int {
    kPatternRectangular = 0,  // "Ortogonal, parallelt del 1"
    kPatternOblique = 1,      // "Skrå, parallelt begge deler"
    kPatternStaggered = 2,    // "Ortogonal, annenhver forskjøvet"
};

class CTreForbGeomRec : public CTGeomVxRec {
    VX_DECLARE_SERIAL(CTreForbGeomRec)
public:
    CTreForbGeomRec() = default;

    void DeclareColumns(CVxDataExchange& dx) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnReplaced(CVxRecord* replaced) override;
    // The check slot of the geometry: the message id of the first failed input check, or 0.
    int Validate() override { return Check(); }

    virtual int Check();
    virtual double GetLength();
    double GetDiameter() { return GetFloat(FGEOM_DIAMETER); }
    virtual double GetHeadDiameter();
    // Usable length L and the length hd lost on the head side in a joint of total thickness t; 0 on
    // failure (22432 for a fastener that sticks out).
    virtual int GetUsableLength(double t, double& usable, double& headSide);
    virtual int IsTwoSided();
    virtual int GetProfile();
    // Angle between a staple's crown and the grain, degrees; 0 for the other kinds.
    virtual double GetCrownAngle();
    virtual double GetShankFactor();
    virtual int CheckResidualWidth(double width);
    virtual int CheckPenetration(double x, int pointKind, int otherKind);
    // My,Rk into common-result column 33 (a screw at its effective diameter from column 24).
    virtual int CalcYieldMoment(double fuk, CTreForFellResult* results);
    // Fax,Rk into common-result column 35 from the penetrations, densities and fc,90,k there;
    // headOnSteel: the head bears on a steel plate (member 1 is steel).
    virtual int CalcWithdrawal(CTreForbMatRec* material, CTreForFellResult* results,
                               bool headOnSteel);
    virtual double GetRopeEffectLimit();

    int GetFastenerKind() const { return m_nFastenerKind; }
    // The record's input as the formulas take it.
    Forb::ForbFastenerGeometry ToFormulas();
    const Forb::CFormlerTreForbGeo& GetFormulas() const { return m_formulas; }

    std::int32_t m_kind = 0;
    std::int32_t m_standard = 0;
    float m_diameter = 0;
    std::int32_t m_columns = 0;
    std::int32_t m_rows = 0;
    std::int32_t m_pattern = kPatternOblique;

protected:
    // Fills the kind's own fields of the formulas' view.
    virtual void FillFormulas(Forb::ForbFastenerGeometry& g) { (void)g; }
    // The record type of the class's own limit rows; 0 for none.
    void DeclareKindLimits(CVxDataExchange& dx, int recordType);

    int m_nFastenerKind = Forb::kUndefinedFastener;

private:
    Forb::CFormlerTreForbGeo m_formulas;
    // The own columns of the kinds the record's predecessors had.
    CForbKindMemory m_kindMemory;
};

// Nails (kind 1, record type 764).
class CTreForbGeomSpikerRec : public CTreForbGeomRec {
    VX_DECLARE_SERIAL(CTreForbGeomSpikerRec)
public:
    CTreForbGeomSpikerRec() { m_nFastenerKind = Forb::kNails; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_length = 0;
    std::int32_t m_profile = Forb::kSquareSmooth;
    float m_head = 0;
    std::int32_t m_twoSided = 0;
    std::int32_t m_staggered = 0;

protected:
    void FillFormulas(Forb::ForbFastenerGeometry& g) override;
};

// Staples (kind 5, record type 765).
class CTreForbGeomKramperRec : public CTreForbGeomRec {
    VX_DECLARE_SERIAL(CTreForbGeomKramperRec)
public:
    CTreForbGeomKramperRec() { m_nFastenerKind = Forb::kStaples; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_length = 0;
    float m_crownWidth = 0;
    float m_crownAngle = 0;
    std::int32_t m_twoSided = 0;

protected:
    void FillFormulas(Forb::ForbFastenerGeometry& g) override;
};

// Bolts (kind 2, record type 766).
class CTreForbGeomBolterRec : public CTreForbGeomRec {
    VX_DECLARE_SERIAL(CTreForbGeomBolterRec)
public:
    CTreForbGeomBolterRec() { m_nFastenerKind = Forb::kBolts; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_washer = 0;

protected:
    void FillFormulas(Forb::ForbFastenerGeometry& g) override;
};

// Dowels (kind 4, record type 767).
class CTreForbGeomDyblerRec : public CTreForbGeomRec {
    VX_DECLARE_SERIAL(CTreForbGeomDyblerRec)
public:
    CTreForbGeomDyblerRec() { m_nFastenerKind = Forb::kDowels; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_length = 0;

protected:
    void FillFormulas(Forb::ForbFastenerGeometry& g) override;
};

// Screws (kind 3, record type 768).
class CTreForbGeomSkruerRec : public CTreForbGeomRec {
    VX_DECLARE_SERIAL(CTreForbGeomSkruerRec)
public:
    CTreForbGeomSkruerRec() { m_nFastenerKind = Forb::kScrews; }
    void DeclareColumns(CVxDataExchange& dx) override;

    float m_length = 0;
    float m_head = 0;
    std::int32_t m_twoSided = 0;
    float m_thread = 0;
    float m_core = 0;

protected:
    void FillFormulas(Forb::ForbFastenerGeometry& g) override;
};

}  // namespace jointcalc
