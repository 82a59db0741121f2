// The bindings of the timber beam's print-contents dialog:
//   CRodOvoviUtsInfo      the report settings (the record of list 1212): binding column 0 is
//                         column 18, the envelope's utilisation table
//   CRodOvoviKombUtsInfo  the combination choices (list 1214), a row per combination: 0 the
//                         combination's name, 1 its calculation type (both through the link),
//                         2-5 the timber choices 6-9 (table, curves, details, design strengths)
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CRodOvoviUtsInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
};

class CRodOvoviKombUtsInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
};
