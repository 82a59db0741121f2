// The timber member (record type 752, type value 28): the statics member with the capacity
// checks of EN 1995-1-1 for every ultimate case: design strengths from the material, flexural
// buckling about both section axes, lateral-torsional buckling and, through its section points,
// the stress checks along the member. It sizes itself by stepping its section through the
// cross-section table until every check holds. Each case has one check input (list 791) and one
// result (list 793). This class carries the general form of the buckling checks; CTreEuroStavElem
// is the EN 1995 form.
//
// Axis 2 is the section's strong axis (its modulus b h^2 / 6), axis 3 the weak axis. Lengths in
// mm, profile data in m, forces in kN and kNm, stresses and strengths in MPa.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "statics/StavVxElem.h"
#include "timber/TreTverrsnitt.h"

class CTreGeomVxRec;
class CTreKapStavRec;
class CTreKapStavResult;
class CTreMaterVxRec;

enum TreStavColumn {
    TRESTAV_BUCKLING3 = 8,   // check flexural buckling about axis 3
    TRESTAV_BUCKLING2 = 9,   // check flexural buckling about axis 2
    TRESTAV_LATERAL = 10,    // check lateral-torsional buckling
    TRESTAV_LENGTH3 = 11,    // buckling length about axis 3, mm (= L x column 4)
    TRESTAV_LENGTH2 = 12,    // buckling length about axis 2, mm (= L x column 3)
    TRESTAV_LENGTH_LT = 13,  // length for lateral-torsional buckling, mm (= L x column 5)
};

class CTreStavVxElem : public CStavVxElem {
    VX_DECLARE_SERIAL(CTreStavVxElem)
public:
    static constexpr int kTypeValue = 28;
    CTreStavVxElem() { m_nClassType = kTypeValue; }

    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnReplaced(CVxRecord* replaced) override;

    // Checks every case (selector 0) or the case of the combination (selector -1); 1 when every
    // step could be computed. Outside dimensioning a case that does not hold raises warning 2.
    virtual int CheckMember(CVxRecord* combination, int selector);
    // Checks and steps the section through its table until every case holds; answers the last
    // check. Warning 4 when no section of the table holds.
    virtual int Dimension(CVxRecord* combination, int selector);
    int CheckMember() override { return CheckMember(nullptr, 0); }
    int Dimension() override { return Dimension(nullptr, 0); }
    // One case: 1 when it could be computed; `holds` 1 when its utilisation is at most 1.0.
    virtual int CheckCase(CTreKapStavRec* input, CTreKapStavResult* result, int* holds);
    // k_c about the axis (general form: -1 above the slenderness limit).
    virtual double CalcBucklingAxis2(CTreKapStavResult* result, CTreKapStavRec* input, bool check);
    virtual double CalcBucklingAxis3(CTreKapStavResult* result, CTreKapStavRec* input, bool check);
    virtual double CalcLateralBuckling(CTreKapStavResult* result, CTreKapStavRec* input, bool check,
                                       int axis);

    // 1 when the last Dimension changed the profile.
    int WasStepped() const { return m_stepped ? 1 : 0; }
    int AllHold() const { return m_allHold ? 1 : 0; }
    bool IsDimensioning() const { return m_dimensioning; }
    void SetDimensioning(bool on) { m_dimensioning = on; }
    // The section geometry at x = 0 steps to the next profile of its table, a change the
    // document notes to tell the user after the calculation; 0 when there is none.
    int NextProfil();
    // Which member's section a change of `geometry` names for the user ("Felt 2"); empty for a
    // member that is alone (the cross-section program's).
    virtual std::string GetSectionChangeSubject(CVxRecord* geometry) {
        (void)geometry;
        return {};
    }
    CTreKapStavRec* FindKapStavRec(CVxRecord* combination);
    CTreKapStavResult* FindKapStavResult(CVxRecord* combination);

    CTreGeomVxRec* GetTreGeometry();
    CTreMaterVxRec* GetTreMaterial();

    std::int32_t m_checks[3] = {1, 1, 1};  // columns 8..10
    float m_lengths[3] = {};               // columns 11..13

protected:
    // The result of a new member check (EN: CTreEuroStavResult) and the section point.
    virtual CVxRecord* NewResult();
    virtual CVxRecord* NewSection();
    // The buckling of one axis, general form: lambda and k_c by the material's buckling factor;
    // above lambda 200 warning 1 (error) and -1.
    double GeneralBuckling(CTreKapStavResult* result, bool check, int axis);
    // Design strengths into result columns 1-6; false when the section or the material gives
    // none that can be divided by.
    bool WriteDesignStrengths(CTreKapStavRec* input, CTreKapStavResult* result);
    // The section points with their input of a case (FindInputOfMemberInput; null where a
    // point has none), in list order: found once for all the checks of the case.
    using CasePoints = std::vector<std::pair<CTreTverrsnitt*, CTreKapTverrRec*>>;
    CasePoints PointsOfCase(CTreKapStavRec* input);
    // Which stability checks the case makes: with a combination those its forces call for,
    // without one (the load sets of the cross-section program) those the member switches on.
    TreCaseChecks CaseChecks(CTreKapStavRec* input, const CasePoints& points);
    // Lateral-buckling effective length: factor x column 13, plus 4 z with the load on the
    // compression side, minus |z| on the tension side, mm.
    static double EffectiveLength(CTreKapStavRec* input, double length);
    // Runs the section checks of the case at every section point.
    void CheckSections(const CasePoints& points, CTreKapStavResult* result, const TreCaseChecks& c);
    template <class F>
    void ForEachTimberSection(F f);

private:
    bool m_syncing = false;
    // The member length when a write of it was checked before its store, until the write ends:
    // the write that stores the same length again is no new length.
    std::optional<float> m_lengthBeforeWrite;
    bool m_allHold = true;
    bool m_dimensioning = false;
    bool m_stepped = false;
    static const CVxSubListTable<CTreStavVxElem> kSubLists;

    CVxRecordList* m_pInputs = nullptr;   // 791
    CVxRecordList* m_pResults = nullptr;  // 793
};

// The EN 1995-1-1 form of the member checks (6.3.2 and 6.3.3), the member of beamcalc and
// sectioncalc.
class CTreEuroStavElem : public CTreStavVxElem {
    VX_DECLARE_SERIAL(CTreEuroStavElem)
public:
    double CalcBucklingAxis2(CTreKapStavResult* result, CTreKapStavRec* input, bool check) override;
    double CalcBucklingAxis3(CTreKapStavResult* result, CTreKapStavRec* input, bool check) override;
    double CalcLateralBuckling(CTreKapStavResult* result, CTreKapStavRec* input, bool check,
                               int axis) override;

protected:
    CVxRecord* NewResult() override;
    CVxRecord* NewSection() override;

private:
    // k_c about one axis to 6.3.2 (6.25-6.29), with its result columns.
    double EuroBuckling(CTreKapStavResult* result, bool check, int axis);
};
