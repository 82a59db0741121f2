// The list ids and record type ids of the connection records. A record type id names the row set
// of the input-limit table a record class re-declares; a list id names a list of the run record,
// the node or the common results.
#pragma once

namespace jointcalc {

namespace Forb {

enum ForbListType : int {
    kListFastenerGeometry = 763,
    kListFastenerMaterial = 780,
    kListForceSets = 811,
    kListCommonResults = 821,
    kListLoadCaseResults = 822,
    kListPositions = 824,
};

enum ForbRecordType : int {
    kTypeTimberMaterial = 742,
    kTypeEuroMaterial = 746,
    kTypeSawnMaterial = 747,
    kTypeFastenerGeometry = 763,
    kTypeNailGeometry = 764,
    kTypeStapleGeometry = 765,
    kTypeBoltGeometry = 766,
    kTypeDowelGeometry = 767,
    kTypeScrewGeometry = 768,
    kTypeFastenerMaterial = 780,
    kTypeNailMaterial = 781,
    kTypeStapleMaterial = 782,
    kTypeScrewMaterial = 785,
    kTypeConnectedMember = 796,
    kTypeConnectionNode = 800,
    kTypeForceSet = 811,
    kTypeCommonResults = 821,
    kTypeLoadCaseResult = 822,
    kTypeLoadCaseModeResult = 823,
    kTypePosition = 824,
    kTypeMemberSection = 1763,
};

}  // namespace Forb

}  // namespace jointcalc
