#include "timber/TreMatEULimtreRec.h"

VX_IMPLEMENT_SERIAL(CTreMatEULimtreRec, CTreMatEuroRec, 510 | VERSIONABLE_SCHEMA)

void CTreMatEULimtreRec::DeclareColumns(CVxDataExchange& dx) {
    CTreMatEuroRec::DeclareColumns(dx);
    RedeclareInt(dx, TREMAT_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr,
                 CTreNasjonalDefault::kGlulam, 0, 0, 0, 0);
}

double CTreMatEULimtreRec::SizeFactor(double metres) {
    return GlulamSizeFactor(metres * 1000.0);
}
