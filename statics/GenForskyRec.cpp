#include "statics/GenForskyRec.h"

#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"

VX_IMPLEMENT_SERIAL(CGenForskyRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CGenForskyRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareResultLink(dx, m_link);
}

CVxRecord* CGenForskyRec::ResolveLink(int column, int storedIndex) {
    return column == RESULT_LINK ? ResolveInRunList(this, kListCombinations, storedIndex) : nullptr;
}

double CGenForskyRec::GetDeflection(int, int* state) {
    if (state != nullptr) *state = 0;
    return 0.0;
}

int CGenForskyRec::Reset() {
    return 1;
}
float CGenForskyRec::SetCurvatures(float, int* message) {
    if (message != nullptr) *message = 0;
    return 0.0f;
}
int CGenForskyRec::AddByType(double, int) {
    return 0;
}
double CGenForskyRec::GetByType(int, int) {
    return 0.0;
}
int CGenForskyRec::Merge(CGenForskyRec*) {
    return 1;
}

int CGenForskyRec::GetMemberEndCode() {
    CVxRecord* section = GetOwnerRecord();
    auto* member =
        DynamicDowncast<CStavVxElem>(section != nullptr ? section->GetOwnerRecord() : nullptr);
    return member != nullptr ? member->GetEndCode() : 0;
}
