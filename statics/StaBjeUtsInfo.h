// The bindings of the report settings in the print-settings form:
//   CStaBjeUtsInfo      the report settings (the record of list 1212): columns 0-17 show its
//                       columns 0-17, column 18 + i the choice (column 0) of span i
//   CStaBjeKombUtsInfo  the combination choices (list 1214), a row per combination: column 0 the
//                       combination's name, 1 its calculation type (both through the link), 2-6
//                       the choices 1-5, column 7 + i the row's choice of span i
// The span columns are those of the spans present when the binding is bound.
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CStaBjeUtsInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* settings) override;
    static constexpr int kFirstSpanColumn = 18;
};

class CStaBjeKombUtsInfo : public CVxSpreadInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* choice) override;
    static constexpr int kFirstSpanColumn = 7;
};
