// The record factories of the connection's own lists, by kind, and the upkeep that keeps the
// fastener geometry of the same kind as the fastener material. The connection run record's
// factory and its fastener-kind operation answer through them.
#pragma once

class CVxRecord;
class CVxRecordClasses;

namespace jointcalc {

namespace Forb {

// Fastener geometry (list 763) of the kind: 1 nails, 2 bolts, 3 screws, 4 dowels, 5 staples;
// the base record for any other kind.
CVxRecord* CreateFastenerGeometry(int kind);
// Fastener material (list 780), kinds as above.
CVxRecord* CreateFastenerMaterial(int kind);
// Member material (list 114): 0 structural timber, 1 hardwood, 2 glulam, 3 LVL, 4 plywood,
// 5 hardboard, 6 particleboard, 7 OSB, 8 steel plate; structural timber for any other kind.
CVxRecord* CreateMemberMaterial(int kind);

// Connection node (list 115): 1 single shear, 2 double shear; the plain node (no shear type) for
// any other kind.
CVxRecord* CreateConnectionNode(int kind);

// The classes each factory above makes, for any kind (the classes its list holds).
void AddFastenerGeometryClasses(CVxRecordClasses& classes);
void AddFastenerMaterialClasses(CVxRecordClasses& classes);
void AddMemberMaterialClasses(CVxRecordClasses& classes);
void AddConnectionNodeClasses(CVxRecordClasses& classes);

// Writes the kind into the fastener geometry (first record of the run record's list 763,
// column 9) with change flags 0, so the geometry is replaced by one of that kind. Answers the
// geometry now in place, null when the run record has none.
CVxRecord* SetFastenerKind(CVxRecord* runRecord, int kind);

}  // namespace Forb

}  // namespace jointcalc
