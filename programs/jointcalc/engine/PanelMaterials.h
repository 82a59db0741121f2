// The member materials of a connection beyond timber: LVL, plywood, hardboard, particleboard,
// OSB and steel plates. k_mod by load-duration class (0 permanent, 1 long-term, 2 medium-term,
// 3 short-term, 4 instantaneous) and service-class index (0, 1, 2 for service classes 1, 2, 3)
// after EN 1995-1-1 Table 3.1, and the check that a panel type may be used in its service class.
#pragma once

namespace jointcalc {

namespace Forb {

// Member kinds 3-8 answer 1: the panels and the steel plate.
bool MaterialIsPanel(int kind);
bool MaterialIsSteel(int kind);

// k_mod of a member material; `type` is the panel's standard or grade (material column 4):
// hardboard 0 HB.LA, 1 HB.HLA1, 2 HB.HLA2; particleboard 0-3 P4-P7; OSB 0-2 OSB/2-OSB/4.
// Timber, LVL, plywood and steel take the solid-timber values. 0 marks a service class the
// panel may not be used in, and any index outside the table.
double MaterialKmod(int kind, int type, int durationClass, int serviceClassIndex);

// 22431 when the panel type may not be used in the service class, else 0.
unsigned CheckServiceClass(int kind, int type, int serviceClassIndex);

}  // namespace Forb

}  // namespace jointcalc
