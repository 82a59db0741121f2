// The lists of a connection document under the class names its files carry: the member
// cross-sections (112), the member materials (114), the node's force sets (811; 135 at a section
// point), the per-load-case results (822; 792 at a section point) and the member check results
// (793). The lists that the model tree shows answer its node-status query through the run
// record's input check of their group.
#pragma once

#include "framework/data/VxRecordList.h"
#include "timber/TreMaterVxList.h"

namespace jointcalc {

class CTreTveGeomList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreTveGeomList)
};

class CTreTveMaterList : public CTreMaterVxList {
    VX_DECLARE_SERIAL(CTreTveMaterList)
public:
    int GetStatusFlags() const override;
};

class CTTreTverrKapSnittList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTTreTverrKapSnittList)
public:
    // 1651 "Du har ikke gitt inn noen snittkrefter." when the list is empty, else 0.
    int CheckInput() const;
    int GetStatusFlags() const override;
};

class CTResTreTverrTverrList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTResTreTverrTverrList)
public:
    int GetStatusFlags() const override;
};

class CTResTreTverrSnittList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTResTreTverrSnittList)
};

// Text shown when no force set is given.
inline constexpr unsigned kTextNoForceSets = 1651;

}  // namespace jointcalc
