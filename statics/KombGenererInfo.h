// The bindings of the combination-generation dialog:
//   CKombGenererInfo    the load cases (list 117), a row per case: column 0 the name (load-case
//                       column 2), 1 the load category (4), 2 the dominant flag (5)
//   CPalitelighetInfo   the run record itself: column 0 the reliability class (column 15)
#pragma once

#include "statics/RecordBindingInfo.h"

class CKombGenererInfo : public CRunListInfo {
protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CPalitelighetInfo : public CVxSpreadInfo {
public:
    // The run record above the source (the source itself when it is one) is the main source.
    void SetRootSource(CVxDataSource* source) override;
};
