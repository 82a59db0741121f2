// The bindings of the connection's forms, grids, dialogs and printouts to its records, each with
// the run record as root source:
// - CTreForbBerInfo: 0 -> calculation settings column 0 ("Beregne antall middel og plassering").
// - CTreForbUtsInfo: 0-6 -> the seven print switches of the print settings.
// - CTreGeomVxInfo (part 0 or 1): the part's cross-section 0->0 (name), 3->11, 4->12 (b, t); the
//   part's member 5->14 (overhang), 6->15 (oblique cut), 7->16 (angle).
// - CTreForbFGeoInfo: 0 -> run-record column 16 (shear planes); 1-6 -> fastener geometry columns
//   9-14; spread 7-16 -> the kind's own columns (length, shank, head diameter, two-sided,
//   staggered, crown width, theta, du, lef, kd) as far as the kind has them.
// - CTreTverrMatInfo (part 0 or 1): the part's material 0-4 -> 3-7, 5-15 -> 8-18, 16 -> 20 (when
//   the material has column 20).
// - CTreForbFMatInfo: fastener material 0-4 -> 3-7; nails 5-9 -> 8-12; screws 5->8, 6->9,
//   10->10, 7->11; staples 5->8, 6->9.
// - CTTreTverrKapSnittInfo: the node's force sets 0->3 (Fd), 1->4 (alpha), 2->5 (duration).
// - CTResTreForbFellInfo: the common results 0-23 -> 0-23, 24-50 -> 31-57.
// - CTResTreTverrSnittInfo: the per-load-case results 0->3, 1-6 -> 12-17, 7->1, 8->2.
// - CTTreTverrResSnittInfo: one load case's result (or the list) 0-10 -> 1-11; for capacity i
//   11+3i -> common column 38+3i (formula), 12+3i -> 12+i (utilisation), 13+3i -> common column
//   39+3i (capacity); 29 -> 18.
// The kind bindings (fastener geometry and material) re-map when their record is replaced by one
// of another kind: the old kind's columns are unmapped, the new kind's mapped, so that no column
// stays bound to one the new record lacks.
#pragma once

#include <vector>

#include "framework/data/VxSpreadInfo.h"

class CVxRecord;

namespace jointcalc {

class CTreForbindelVxRec;

class CTreForbBerInfo : public CVxSpreadInfo {
public:
    bool BindRecord(CTreForbindelVxRec* run);
};

class CTreForbUtsInfo : public CVxSpreadInfo {
public:
    static constexpr int kBlocks = 7;
    bool BindRecord(CTreForbindelVxRec* run);
};

class CTreGeomVxInfo : public CVxSpreadInfo {
public:
    explicit CTreGeomVxInfo(int part) : m_part(part) {}
    bool BindRecord(CTreForbindelVxRec* run);
    int GetPart() const { return m_part; }
    // The profile name typed on a timber part (spread column 0, from a control) that a profile
    // of the open tables has links that profile, as a pick of it in the choice tree does: its
    // table kind, its name, b and t, in the same undo action. The table of the part's profile
    // is asked first. A name no profile has stays the part's plain name.
    bool SetString(const std::string& v, std::uint32_t flags, CVxDataDestination* sender,
                   int spreadColumn, int row) override;

private:
    void LinkNamedProfile(const std::string& name);

    int m_part;
};

// A binding whose columns beyond the common ones depend on the kind of its record.
class CForbKindInfo : public CVxSpreadInfo {
public:
    // The spread columns the kind adds and the record columns they map to.
    struct KindColumn {
        int spread;
        int column;
    };
    // Binds the record and maps the common columns and the kind's.
    bool Bind(CTreForbindelVxRec* run, CVxRecord* record);
    // The record now in the binding's place (after a kind change): unmaps the old kind's columns,
    // moves to the record and maps its kind's. False without a record.
    bool Rebind(CVxRecord* record);
    // The kind whose columns are mapped; -1 when none.
    int GetMappedKind() const { return m_kind; }
    // The spread columns of every kind (the controls a form shows or hides).
    virtual std::vector<KindColumn> KindColumns(int kind) const = 0;

protected:
    virtual void MapCommonColumns(CTreForbindelVxRec* run) = 0;
    virtual int KindOf(CVxRecord* record) const = 0;

private:
    int m_kind = -1;
};

class CTreForbFGeoInfo : public CForbKindInfo {
public:
    static constexpr int kFirstKindColumn = 7;
    bool BindRecord(CTreForbindelVxRec* run);
    std::vector<KindColumn> KindColumns(int kind) const override;

protected:
    void MapCommonColumns(CTreForbindelVxRec* run) override;
    int KindOf(CVxRecord* record) const override;
};

class CTreForbFMatInfo : public CForbKindInfo {
public:
    bool BindRecord(CTreForbindelVxRec* run);
    std::vector<KindColumn> KindColumns(int kind) const override;

protected:
    void MapCommonColumns(CTreForbindelVxRec* run) override;
    int KindOf(CVxRecord* record) const override;
};

class CTreTverrMatInfo : public CVxSpreadInfo {
public:
    explicit CTreTverrMatInfo(int part) : m_part(part) {}
    bool BindRecord(CTreForbindelVxRec* run);
    // Moves to the material record (after a kind change; null: the part's record in the list).
    bool Rebind(CTreForbindelVxRec* run, CVxRecord* material = nullptr);
    int GetPart() const { return m_part; }

private:
    int m_part;
};

class CTTreTverrKapSnittInfo : public CVxSpreadInfo {
public:
    bool BindRecord(CTreForbindelVxRec* run);
};

class CTResTreForbFellInfo : public CVxSpreadInfo {
public:
    bool BindRecord(CTreForbindelVxRec* run);
};

class CTResTreTverrSnittInfo : public CVxSpreadInfo {
public:
    bool BindRecord(CTreForbindelVxRec* run);
};

class CTTreTverrResSnittInfo : public CVxSpreadInfo {
public:
    // `result`: one load case's result; null binds the whole list 822.
    bool BindRecord(CTreForbindelVxRec* run, CVxRecord* result = nullptr);
};

}  // namespace jointcalc
