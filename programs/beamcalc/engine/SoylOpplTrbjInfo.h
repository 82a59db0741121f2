// The binding of one column geometry of the timber beam: binding columns 0-5 for the record's
// name, type, length Ls, second moment of area Is, spring factor ks and E (columns 0-5).
#pragma once

#include "statics/BeamFormInfos.h"

class CSoylOpplTrbjInfo : public CSoylOpplVxInfo {
public:
    static constexpr int kColumnCount = 6;

protected:
    void MapColumns() override;
};
