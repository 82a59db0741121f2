#include "timber/TreMatEUHardRec.h"

VX_IMPLEMENT_SERIAL(CTreMatEUHardRec, CTreMatEUKonstrRec, 510 | VERSIONABLE_SCHEMA)

void CTreMatEUHardRec::DeclareColumns(CVxDataExchange& dx) {
    CTreMatEUKonstrRec::DeclareColumns(dx);
    RedeclareInt(dx, TREMAT_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr,
                 CTreNasjonalDefault::kHardwood, 0, 0, 0, 0);
}

double CTreMatEUHardRec::SizeFactor(double metres) {
    if (GetFloat(TREMAT_RHOK) > kSizeFactorMaxDensity) return 1.0;
    return CTreMatEUKonstrRec::SizeFactor(metres);
}
