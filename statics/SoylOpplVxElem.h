// A column or wall that supports the continuous beam from below or above (list 1235, named by the
// nodes): its length, section and far-end restraint, its second moment of area and the rotational
// spring it adds to the beam node. Lengths in mm, Is in mm4, Es in MPa (N/mm2); the spring is in
// N·mm per radian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "statics/VxElemData.h"

class CBinaryWriter;
class CBinaryReader;
class CVxPrintFile;

enum SoylOpplColumn {
    SOYL_NAME = 0,
    SOYL_TYPE = 1,
    SOYL_LENGTH = 2,   // Ls, mm
    SOYL_INERTIA = 3,  // Is, mm4
    SOYL_KS = 4,       // restraint at the far end, 0 pinned to 1 fixed
    SOYL_E = 5,        // Es, MPa
    SOYL_B = 6,        // width b, mm
    SOYL_H = 7,        // depth in the beam plane or wall thickness h, mm
    SOYL_DY = 8,       // outer diameter, mm
    SOYL_DI = 9,       // inner diameter, mm
};

// Column kinds (column 1); value texts are strings 1701 + kind, report titles 1689 + kind.
enum SoylType { kSoylRectangle = 0, kSoylCircle = 1, kSoylWall = 2, kSoylGeneral = 3 };

// The run record's list type of the column geometries.
constexpr int kListColumnGeometries = 1235;

class CSoylOpplVxElem : public CVxElemData {
    VX_DECLARE_SERIAL(CSoylOpplVxElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // The tree item shows the column's name, and a name edited there is the column's.
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* group) override;

    // Works out Is (column 3) from the kind; a general column keeps its entered value. Returns 1.
    int CalcInertia();
    // k = 12 / (4 - ks) · Es · Is / Ls, N·mm per radian, with Es as the analysis takes it
    // (GetAnalysisModulus).
    double GetRotationalSpring();
    // Es as the beam's analysis takes it, MPa. The continuous beam takes the typed Es against the
    // typed E of its material; a program whose beam enters the analysis with a reduced modulus
    // reduces the column's in the same proportion, so that the two stand on the same footing.
    virtual double GetAnalysisModulus() { return m_e; }

    // Is of a kind from its dimensions (mm4); a general column has none here (0).
    static double InertiaOf(int type, double b, double h, double dy, double di);
    static double RotationalSpring(double ks, double es, double is, double ls);
    // The kind a program type allows: 0 forces general, 1 turns a wall into a rectangle, 2 turns
    // a rectangle or circle into a wall; other program types keep the kind.
    static int TypeForProgram(int programType, int type);
    // The run record's program type above the record, -1 outside a beam run record.
    int ProgramType() const;

    // The report of a column: its title (string 1689 + kind, followed by ": " and the name) and
    // the data columns in print order: kind, Ls, Is, ks, Es, then h and b of a rectangle, dy and
    // di of a circle, h of a wall, nothing more for a general column.
    static unsigned ReportTitleId(int type) { return 1689u + static_cast<unsigned>(type); }
    static std::vector<int> ReportColumns(int type);
    // The report of the column: the title line, then a group of the report columns and the
    // line of the rotational stiffness it gives the supports on it (PrintRotationalSpring).
    virtual void PrintColumn(CVxPrintFile& pf);
    // "Rotasjonsstivhet ... k = ... kNm/rad": the spring the stiffness analysis gives a support
    // that stands on the column, so a checker sees the stiffness used.
    void PrintRotationalSpring(CVxPrintFile& pf);

    // One record's clipboard row: name, kind and the eight numbers of columns 2 to 9.
    void WriteClipboard(CBinaryWriter& out);

    // A row read and checked, to be stored only when every row of a paste is sound.
    struct Row {
        std::string name;
        std::int32_t type = kSoylGeneral;
        float values[8] = {};  // columns 2 to 9
    };
    // Reads one row; false for a short or unsound row (unknown kind, a value outside the column's
    // hard limits, an inner diameter not below the outer, measures whose inertia passes the
    // range of a float).
    static bool ReadRow(CBinaryReader& in, Row& row);
    // Stores a checked row (set functions, so inside the caller's undo action).
    void StoreRow(const Row& row);

    std::string m_name;
    std::int32_t m_type = kSoylGeneral;
    float m_length = 2500, m_inertia = 6.75e8f, m_ks = 0, m_e = 20000;
    float m_b = 300, m_h = 300, m_dy = 300, m_di = 0;
};
