// The cross-section geometry (list 112): a name, the section type (the record-type column) and
// six dimension values whose meaning the section type gives, plus one flag of the section. The
// program layers derive their geometries from it; this base has no spacing of its own.
#pragma once

#include <string>

#include "statics/VxElemData.h"

class CVxDrawing;
class CVxPrintFile;

enum TGeomColumn {
    TGEOM_NAME = 0,
    TGEOM_TYPE = 1,  // section type; a change replaces the record
    TGEOM_DIM1 = 2,  // 2-7: dimension values
    TGEOM_FLAG = 8,  // in files from version 602
};

class CTGeomVxRec : public CVxElemData {
    VX_DECLARE_SERIAL(CTGeomVxRec)
public:
    CTGeomVxRec() = default;

    void DeclareColumns(CVxDataExchange& dx) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnAttached(bool openingOrUndoing) override;
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsColumnInFile(int column) override;

    // The base of the member's default station spacing (the member takes 0.7 times it), mm.
    virtual double GetSpacingBase();
    // A hook run before every column change is accepted; answers 1.
    virtual int OnGeometryChanged(CObject* hint);
    // 0 when the geometry is sound, else a message id.
    virtual int Validate();
    int GetFlag() { return GetInt(TGEOM_FLAG); }
    // Every geometry of the list but `keep` loses the default mark (column 8), each through its
    // own undoable write; the list may hold geometries of any kind that have the column.
    static void ClearOtherDefaults(CVxRecordList* list, const CVxRecord* keep);
    void SetFlag(int value) { ChangeInt(value, VXC_AFTER, nullptr, TGEOM_FLAG); }

    int GetDefaultSectionType() const { return m_nDefaultSectionType; }
    // Whether records of this class stand for geometries of that section type. A class that
    // serves several types (the rectangular timber section: sawn, glulam, LVL) keeps the type it
    // was read or restored with; any other type is forced to the class's default.
    virtual bool ServesSectionType(int type) const { return type == m_nDefaultSectionType; }
    // Values a span hands to the geometry at its start (the run record's
    // ForwardToMemberGeometry); a geometry that needs them overrides this. Nothing here.
    virtual void TakeMemberArguments(double a1, double a2, double a3, double a4, double a5) {
        (void)a1, (void)a2, (void)a3, (void)a4, (void)a5;
    }
    // Draws the geometry's own section symbol into the box whose top-left corner is (x, y) (world
    // units, y up) on the beam editor's and the report's drawing. The statics geometries have no
    // symbol of their own; a program layer's geometry may draw one.
    virtual void DrawSectionSymbol(CVxDrawing* drawing, float x, float y, float width,
                                   float height) {
        (void)drawing, (void)x, (void)y, (void)width, (void)height;
    }

    // Writes the geometry's block of the report's section list; a geometry without one writes
    // nothing.
    virtual void PrintGeometry(CVxPrintFile& pf) { (void)pf; }

    std::string m_name;
    std::int32_t m_type = 0;
    float m_dims[6] = {};
    std::int32_t m_flag = 0;

protected:
    int m_nDefaultSectionType = 0;

private:
    int m_fileVersion = 0;  // of the file being read
};
