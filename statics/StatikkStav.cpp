#include "statics/StatikkStav.h"

#include "statics/KnuteVxElem.h"
#include "statics/StavVxElem.h"

VX_IMPLEMENT_SERIAL(CStatikkStav, CStatikkObject, 510 | VERSIONABLE_SCHEMA)

namespace {
int NodePoint(CVxRecord* node, float* x, float* y, float* z) {
    if (node == nullptr) return 0;
    if (x != nullptr) *x = node->GetFloat(KNUTE_X);
    if (y != nullptr) *y = node->GetFloat(KNUTE_Y);
    if (z != nullptr) *z = node->GetFloat(KNUTE_Z);
    return 1;
}
}  // namespace

int CStatikkStav::GetStartPoint(CStavVxElem* member, float* x, float* y, float* z) {
    return member != nullptr ? NodePoint(member->GetLink(STAV_START), x, y, z) : 0;
}

int CStatikkStav::GetEndPoint(CStavVxElem* member, float* x, float* y, float* z) {
    return member != nullptr ? NodePoint(member->GetLink(STAV_END), x, y, z) : 0;
}

int CStatikkStav::GetEndUnknownCount() {
    return 0;
}
void CStatikkStav::OnSectionsBuilt(CStavVxElem*) {}
int CStatikkStav::CalcStiffness(CStavVxElem*, CVxRecordList*, int) {
    return 0;
}
int CStatikkStav::CalcDeflections(CStavVxElem*, int, int) {
    return 0;
}
int CStatikkStav::FillSpanDeflections(CStavVxElem*, int, int) {
    return 0;
}
int CStatikkStav::CreateCheckInputs(CKombVxRec*, int) {
    return 0;
}
int CStatikkStav::Validate(CStavVxElem*) {
    return 0;
}
int CStatikkStav::ValidateCase(CStavVxElem*, int) {
    return 0;
}
