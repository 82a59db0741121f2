// The small bindings of the beam's form views, each a main source and a column map:
//   CKombKBInfo            one combination (list 119)    0 -> 0 type, 1 -> 1 name
//   CKombinasjonerKBListInfo the combination list        0 -> 1 name
//   CLastKBInfo            one load case (list 117)      0 -> 2 name, 1 -> 3
//   CLasterKBListInfo      the load-case list            0 -> 2 name
//   CSoylOpplVxInfo        one column geometry (1235)    0-9 -> 0-9
//   CSoyleGeomListInfo     the column geometries         0 -> 0 name
//   CStaBjeBerInfo         the calculation choices (1211) 0 -> 0 statics, 1 -> 1 deflections
//   CGenMatKBInfo          the beam material (114)       0 -> 1 E, 1 -> 2 density
//   CGenGeomInfo           one cross-section geometry (112) 0-8 -> 0-8 (2 A, 4 I)
// The record bindings also tell whether the name of the bound record is still its default
// (the form views select a group that way).
#pragma once

#include "statics/RecordBindingInfo.h"

// Whether the text of the record in the grid column still equals the column's default.
bool IsNameStillDefault(CVxSpreadInfo& info, int spreadColumn);

class CKombKBInfo : public CRecordBindingInfo {
public:
    bool IsNameDefault() { return IsNameStillDefault(*this, 1); }

protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CLastKBInfo : public CRecordBindingInfo {
public:
    bool IsNameDefault() { return IsNameStillDefault(*this, 0); }

protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CSoylOpplVxInfo : public CRecordBindingInfo {
public:
    bool IsNameDefault() { return IsNameStillDefault(*this, 0); }

protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CStaBjeBerInfo : public CRecordBindingInfo {
protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CGenMatKBInfo : public CRecordBindingInfo {
protected:
    int GetListType() const override;
    void MapColumns() override;
};

// Bound at first to the first general section (kind 0); the form then binds the selected
// section. The column map is made on the first binding only (0-8, or 0-7 for a copy).
class CGenGeomInfo : public CRecordBindingInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    void BindGeometry(CVxRecord* geometry);
    void BindGeometryAt(int index);
    // The columns of the geometry's clipboard row (without the default mark).
    void BindGeometryForCopy(CVxRecord* geometry);

protected:
    int GetListType() const override;
    void MapColumns() override;

private:
    bool m_forCopy = false;
};

class CKombinasjonerKBListInfo : public CRunListInfo {
protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CLasterKBListInfo : public CRunListInfo {
protected:
    int GetListType() const override;
    void MapColumns() override;
};

class CSoyleGeomListInfo : public CRunListInfo {
protected:
    int GetListType() const override;
    void MapColumns() override;
};
