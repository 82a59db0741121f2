// The beam's material (list 114; only the first is used): E in MPa (column 1) and the density in
// kg/m3 (column 2), whose change regenerates the self-weight case.
#pragma once

#include "statics/GenMatVxRec.h"

class CVxPrintFile;

class CGenMatKBRec : public CGenMatVxRec {
    VX_DECLARE_SERIAL(CGenMatKBRec)
public:
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // The report group of the material: title "Materialdata", E and density.
    void PrintMaterial(CVxPrintFile& pf) override;
};
