// A single load of a load case (list 118): kind (record-type column 0), the span it lies on (link
// into list 111) and its values x1, x2 (mm), q1/P/M (kN/m, kN, kNm) and q2 (kN/m). Its formulas
// are the pure functions of SingleLoadFormulas.h; the record gathers its columns for them.
#pragma once

#include <span>
#include <vector>

#include "framework/data/VxRecordList.h"
#include "statics/SingleLoadFormulas.h"

enum EnkLastColumn {
    ENKLAST_TYPE = 0,
    ENKLAST_MEMBER = 1,
    ENKLAST_INT2 = 2,
    ENKLAST_INT3 = 3,
    ENKLAST_X1 = 4,
    ENKLAST_X2 = 5,
    ENKLAST_Q1 = 6,
    ENKLAST_Q2 = 7,
};

class CEnkLastVxRec : public CVxRecord {
    VX_DECLARE_SERIAL(CEnkLastVxRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // A load that takes the place of one of another kind keeps its span, position and values,
    // less what its kind does not use: a uniform load has no x1, x2 and q2, a point or moment
    // load no x2 and q2. Those it sets to 0 are remembered for the note below.
    void OnReplaced(CVxRecord* replaced) override;
    // After the user gave the load another kind (its type column from a control, not pasted):
    // a message names each value the new kind set to 0, with the value it had.
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;

    // The load in N and mm.
    SingleLoad GetLoad() const;
    CVxRecord* GetMember() { return GetLink(ENKLAST_MEMBER); }
    // q1 of a load of the computed self-weight case, while it is the load the case derives from
    // its span's section and the material: shown, like a result, in its column's format.
    bool HoldsDerivedValue(int column) override;

    // Adds the fixed-end forces on a span of length L (mm) with the packed end-kind code into F
    // (2 × 3). Answers 1 (also when the load contributes nothing).
    virtual int AddFixedEndForces(double L, int endKinds, CVxMatrise& F);
    // Adds the load's section part at x into row (1 × 3). Answers 1.
    virtual int AddSectionPart(double x, CVxMatrise& row);
    // Adds the near-support shear correction at x into row (1 × 3). Answers 1.
    virtual int AddShearCorrection(double x, const ShearZone& zone, int endKinds, CVxMatrise& row);
    // The parts of a load that runs past its span (none for a load on its span); false when it
    // runs past the last span given.
    virtual bool SplitOverSpans(std::span<const double> spanLengths, std::vector<SplitPart>& parts);
    // 0 or the message id 1810, 1811, 1812.
    virtual int ValidateLoad(const LoadPlacement& placement);

    std::int32_t m_type = 0;
    CVxRecordPtr m_member;
    std::int32_t m_int2 = 1, m_int3 = 1;
    float m_x1 = 0, m_x2 = 0, m_q1 = 0, m_q2 = 0;

protected:
    // The kind a class stands for; the type column follows it.
    virtual int KindOfClass() const { return m_type; }

private:
    // A value the last change of kind set to 0: the column and the value it had.
    struct SClearedValue {
        int column;
        float value;
    };
    std::vector<SClearedValue> m_cleared;
};
