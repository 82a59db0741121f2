#include "timber/TreGeomVxRec.h"

#include "timber/TreProfil.h"

VX_IMPLEMENT_SERIAL(CTreGeomVxRec, CProLibGeomVxRec, 510 | VERSIONABLE_SCHEMA)

CTreProfil* CTreGeomVxRec::GetTreProfil() {
    return DynamicDowncast<CTreProfil>(GetLink(PROLIBGEOM_PROFIL));
}

double CTreGeomVxRec::GetRadiusOfGyration(int axis) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetRadiusOfGyration(axis) : 0.0;
}
double CTreGeomVxRec::GetSectionModulus(int axis) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetSectionModulus(axis) : 0.0;
}
double CTreGeomVxRec::GetHeight() {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetHeight() : 0.0;
}
double CTreGeomVxRec::GetWidth() {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetWidth() : 0.0;
}
double CTreGeomVxRec::GetArea() {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetArea() : 0.0;
}
double CTreGeomVxRec::GetKShape() {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetKShape() : 1.0;
}
double CTreGeomVxRec::GetKm() {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetKm() : 1.0;
}
int CTreGeomVxRec::CalcStresses(CVxRecord* forces, CVxRecord* stresses, CTreMaterVxRec* material) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->CalcStresses(forces, stresses, material) : 0;
}
int CTreGeomVxRec::CalcLateralBuckling(CTreMaterVxRec* material, double effectiveLength,
                                       double* lambda, double* kcrit) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->CalcLateralBuckling(material, effectiveLength, lambda, kcrit) : 0;
}
double CTreGeomVxRec::GetDifference12(CVxRecord* record) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetDifference12(record) : 0.0;
}
double CTreGeomVxRec::GetDifference13(CVxRecord* record) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetDifference13(record) : 0.0;
}
int CTreGeomVxRec::GetPrincipalAxis(int* axis) {
    CTreProfil* p = GetTreProfil();
    return p != nullptr ? p->GetPrincipalAxis(axis) : 0;
}
