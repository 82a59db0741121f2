#include "timber/TreMatEUKonstrRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CTreMatEUKonstrRec, CTreMatEuroRec, 510 | VERSIONABLE_SCHEMA)

void CTreMatEUKonstrRec::DeclareColumns(CVxDataExchange& dx) {
    CTreMatEuroRec::DeclareColumns(dx);
    DeclareFloat(dx, m_rhoMean, TREMAT_RHOMEAN, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    RedeclareInt(dx, TREMAT_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr,
                 CTreNasjonalDefault::kSolidSoftwood, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 747);
}

double CTreMatEUKonstrRec::GetDensity() {
    return GetFloat(TREMAT_RHOMEAN);
}

double CTreMatEUKonstrRec::SizeFactor(double metres) {
    return SolidSizeFactor(metres * 1000.0);
}
