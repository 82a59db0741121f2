// The section point of a timber member (record type value 28): for each case it has the profile
// compute the stresses from the section forces of its check input (list 135) into its check
// result (list 792), then forms the ratios of stress to design strength and the interaction
// checks, writes them into its result and raises the member result's largest-ratio columns.
// This class carries the general form of the checks; CTreEuroTverr the EN 1995-1-1 form.
#pragma once

#include "statics/VxTverrElem.h"

class CTreGeomVxRec;
class CTreKapStavResult;
class CTreKapTverrRec;
class CTreKapTverrResult;
class CTreMaterVxRec;

// Which stability checks a case makes: flexural buckling about each axis, and the axis of
// lateral-torsional buckling (0 when it is not checked).
struct TreCaseChecks {
    bool buckling2 = false;
    bool buckling3 = false;
    int lateralAxis = 0;
};

class CTreTverrsnitt : public CVxTverrElem {
    VX_DECLARE_SERIAL(CTreTverrsnitt)
public:
    static constexpr int kTypeValue = 28;
    CTreTverrsnitt() { m_nClassType = kTypeValue; }

    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    void OnReplaced(CVxRecord* replaced) override;

    // The stresses of the ultimate cases: selector 0 every input with its result, -1 the input
    // of the combination. The AND of the profile's answers (1 when no case is ultimate); 0
    // without a timber geometry.
    virtual int CalcStresses(CVxRecord* combination, int selector);
    // The shear check: column 10 and member column 19.
    virtual void CheckShear(CTreKapTverrResult* result, CTreKapStavResult* member);
    // k_shape of the profile; 1.0 without a geometry.
    virtual double GetKShape();
    // The ratios and combined checks of a case, into this point's result and the member
    // result; `input` is the point's input of the case (FindInputOfMemberInput), null when the
    // point has none (then nothing).
    virtual void CheckSection(CTreKapTverrRec* input, CTreKapStavResult* member,
                              const TreCaseChecks& checks);

    CTreKapTverrRec* FindInput(CVxRecord* combination);
    CTreKapTverrResult* FindResult(CVxRecord* combination);
    // The input of the case of a member check input: the one linking it in column 9, else the
    // one of the member input's combination.
    CTreKapTverrRec* FindInputOfMemberInput(CVxRecord* memberInput);
    CTreKapTverrResult* FindResultOfMemberInput(CVxRecord* memberInput);
    int IsCompressed(CVxRecord* memberInput);
    // Whether the point's input of a case has N below -1e-19 (no input: no).
    static bool HasCompression(CTreKapTverrRec* input);
    double GetEdgeStress2(CVxRecord* memberInput);
    double GetEdgeStress3(CVxRecord* memberInput);
    int HasMoment2(CVxRecord* memberInput);
    int HasMoment3(CVxRecord* memberInput);
    // The same two for the point's input of the case (the one FindInputOfMemberInput finds), about
    // axis 2 or 3; no input has no moment and no edge stress.
    static bool HasMoment(CTreKapTverrRec* input, int axis);
    double GetEdgeStress(CTreKapTverrRec* input, int axis);

    CTreGeomVxRec* GetTreGeometry();
    CTreMaterVxRec* GetMaterial();

protected:
    // The result of a new section check (EN: CTreEuroTverrResult).
    virtual CVxRecord* NewResult();

private:
    static const CVxSubListTable<CTreTverrsnitt> kSubLists;

    CVxRecordList* m_pResults = nullptr;  // 792
};

// The EN 1995-1-1 form of the section checks (6.1 to 6.3).
class CTreEuroTverr : public CTreTverrsnitt {
    VX_DECLARE_SERIAL(CTreEuroTverr)
public:
    void CheckShear(CTreKapTverrResult* result, CTreKapStavResult* member) override;
    void CheckSection(CTreKapTverrRec* input, CTreKapStavResult* member,
                      const TreCaseChecks& checks) override;

protected:
    CVxRecord* NewResult() override;
};

// Stresses and forces below this count as none.
inline constexpr double kTreEps = 1e-19;
