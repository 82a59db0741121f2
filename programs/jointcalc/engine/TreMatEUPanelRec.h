// The member materials of a connection beyond timber, each an EN 1995 material of its own kind:
// 3 LVL, 4 plywood, 5 hardboard, 6 particleboard, 7 OSB, 8 steel plate. They answer k_mod by
// load-duration class and service class (EN 1995-1-1 Table 3.1) and refuse a panel type in a
// service class it may not be used in. Column 4 holds the panel type (its standard or grade).
#pragma once

#include "timber/TreMatEuroRec.h"

namespace jointcalc {

// The shared behaviour of the six kinds; the kind is the class's own.
class CTreMatEUPanelRec : public CTreMatEuroRec {
    VX_DECLARE_SERIAL(CTreMatEUPanelRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    double GetKmod(int durationClass) override;
    // The service-class check first (22431), then the table-kind check of the timber material.
    int CheckSectionKind(int tableKind) override;
    int IsSolidTimber() override { return 0; }
    // The panels take their characteristic values from the annex by their kind.
    int GetTableKind() override { return GetKind(); }

    int GetKind() const { return m_nPanelKind; }
    int IsPanel() const { return 1; }
    int IsSteel() const;
    // 22431 when the panel type may not be used in the material's service class, else 0.
    int CheckServiceClass(int tableKind);

protected:
    int m_nPanelKind = CTreNasjonalDefault::kLvl;
};

// LVL, "Parallellfiner" (kind 3).
class CTreMatEUParalFRec : public CTreMatEUPanelRec {
    VX_DECLARE_SERIAL(CTreMatEUParalFRec)
public:
    CTreMatEUParalFRec() { m_nPanelKind = CTreNasjonalDefault::kLvl; }
};

// Plywood, "Kryssfiner" (kind 4).
class CTreMatEUKryssFRec : public CTreMatEUPanelRec {
    VX_DECLARE_SERIAL(CTreMatEUKryssFRec)
public:
    CTreMatEUKryssFRec() { m_nPanelKind = CTreNasjonalDefault::kPlywood; }
};

// Hardboard to EN 622-2, "Harde plater etter NS-EN 622-2" (kind 5).
class CTreMatEUHaPlatRec : public CTreMatEUPanelRec {
    VX_DECLARE_SERIAL(CTreMatEUHaPlatRec)
public:
    CTreMatEUHaPlatRec() { m_nPanelKind = CTreNasjonalDefault::kHardboard; }
};

// Particleboard, "Sponplater" (kind 6).
class CTreMatEUSponPlRec : public CTreMatEUPanelRec {
    VX_DECLARE_SERIAL(CTreMatEUSponPlRec)
public:
    CTreMatEUSponPlRec() { m_nPanelKind = CTreNasjonalDefault::kParticleboard; }
};

// OSB, "OSB-plater" (kind 7).
class CTreMatEUOSB_PlRec : public CTreMatEUPanelRec {
    VX_DECLARE_SERIAL(CTreMatEUOSB_PlRec)
public:
    CTreMatEUOSB_PlRec() { m_nPanelKind = CTreNasjonalDefault::kOsb; }
};

// Steel plate, "Stålplater" (kind 8). Its k_mod is never the joint's: a joint with a steel plate
// takes the other member's.
class CTreMatEUStalPlRec : public CTreMatEUPanelRec {
    VX_DECLARE_SERIAL(CTreMatEUStalPlRec)
public:
    CTreMatEUStalPlRec() { m_nPanelKind = CTreNasjonalDefault::kSteelPlate; }
};

}  // namespace jointcalc
