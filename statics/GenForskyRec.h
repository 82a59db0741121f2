// The deflection of a section point for one serviceability combination (list 144) and the
// deflection extremes (list 147). Deflections in mm, downward negative (upward positive): the
// curvatures come from hogging-positive moments; the program layers compute them.
#pragma once

#include "framework/data/VxRecord.h"

class CGenForskyRec : public CVxRecord {
    VX_DECLARE_SERIAL(CGenForskyRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    // The deflection of the kind; writes 0 (none computed) to the state and answers 0.0 here.
    virtual double GetDeflection(int kind, int* state);

    // ---- the deflection pass (the program layers keep the values) ----
    // Sets the values to 0; answers 1.
    virtual int Reset();
    // Turns the section's combination moments into curvatures (1/mm) with the modulus (MPa);
    // `message` gets 0 or the id of a message that stops the pass. Answers the curvature of the
    // largest-moment state; nothing here (0).
    virtual float SetCurvatures(float modulus, int* message);
    // Adds a value by type: 1, 2, 3 the displacement of pass 1 (largest-moment state), 2
    // (favourable state), 3 (smallest-moment state); -1, -2, -3 the end rotation of that pass.
    // Answers 1, or 0 for a type the record does not keep (always here).
    virtual int AddByType(double value, int type);
    // The value of a type: those of AddByType, and 256 + p the curvature of pass p. With `swap`
    // passes 1 and 3 change places (a cantilever reads its neighbour's states that way). 0 here.
    virtual double GetByType(int type, int swap);
    // Takes the extremes of another record of the section (the record of one combination) in;
    // answers 1 when accepted (always here).
    virtual int Merge(CGenForskyRec* other);
    // The end code of the member that owns the record's section point (0 outside a member).
    int GetMemberEndCode();

    CVxRecordPtr m_link;  // column 0
};
