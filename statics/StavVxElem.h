// The member (span) of the statics model (list 111): a material, two nodes, the length L in mm
// and three length factors. It owns what the analysis produces along it: its section points
// (stations at which forces, deflections and checks are computed), its segments, stiffness, end
// forces per load case, span forces per combination, span deflections, subdivision record and
// statics object. It builds its stations from its length and relays the run record's load-case,
// combination and superposition broadcasts to every section point.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "statics/KombVxRec.h"
#include "statics/VxElemData.h"

class CEnkKombVxRec;
class CKombVxRec;
class CLastVxRec;
class CSectionSuperposition;
class CStatikkStav;
class CTLastSnittRec;
class CVxEndKreftRec;
class CVxMatrise;
class CVxTverrElem;

enum StavColumn {
    STAV_MATERIAL = 0,  // link to the material (list 114)
    STAV_TYPE = 1,      // record type
    STAV_LENGTH = 2,    // L, mm
    STAV_FACTOR1 = 3,   // 3-5: length factors
    STAV_START = 6,     // link to the start node (list 115)
    STAV_END = 7,       // link to the end node (list 115)
};

// Message shown when a member has no length.
inline constexpr unsigned kZeroLengthMessage = 1817;

class CStavVxElem : public CVxElemData {
    VX_DECLARE_SERIAL(CStavVxElem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    // The section points in a beam's run: every analysis places them or fills them anew.
    bool IsCalculationOutput(const CVxRecordList* list) const override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;
    void OnReplaced(CVxRecord* replaced) override;

    // Writes the distance between the statics object's end points (the nodes' without one) into
    // the length; 1 when written, 0 when an end point is unknown or the distance is 0.
    virtual int UpdateLengthFromStatics(int arg);
    // Writes the distance between the two nodes into the length; 0 without two different nodes.
    virtual int UpdateLengthFromNodes();
    // Builds the stations: an odd number from 3 to 21, evenly spaced from 0 to L, then the
    // stations the load cases add beside their point loads. A step not above 0 takes the
    // geometry's spacing. 0 (nothing built) for a member without length.
    virtual int BuildSections(float step);
    // The stations BuildSections would build, keeping the present ones when they already stand
    // where it would put them: each is then given the state of a new station (its results are
    // what the calculation overwrites), so that nothing but the time differs from BuildSections.
    // Any other difference, or a station it cannot account for, and it runs BuildSections.
    int UpdateSections(float step);
    // The stations a build of this member would make at least while it has none: those of the
    // subdivision, without those its loads' positions add (0 when it has stations).
    int FreshStationsAtLeast(float step);
    // The stations of the subdivision a build with the step makes (an odd number from 3 to 21),
    // before those beside point loads; 0 for a member without length.
    int SubdivisionStations(float step);
    // Whether UpdateSections keeps stations at all (off: it always builds; tests compare both).
    static bool s_keepStations;
    // How often the member's stations have been built anew since it was made (not stored).
    int FreshBuilds() const { return m_freshBuilds; }
    // How often they have been kept and every one renewed as new (not stored).
    int Renewals() const { return m_renewals; }
    // Inserts a station at x mm, after any station at the same x; answers it.
    virtual CVxTverrElem* InsertSection(float x, CVxRecord* geometry);
    virtual int CalcStiffness(int arg);
    // Makes the member one prismatic segment of the geometry; answers the segment's SetGeometry.
    virtual int SetUniformGeometry(CVxRecord* geometry, int flag);
    virtual void AddLoadCase(CLastVxRec* loadCase, int index);
    virtual void RemoveLoadCase(CLastVxRec* loadCase, int index);
    virtual void ClearLoadCases();
    virtual void AddCombination(CKombVxRec* combination, int index);
    virtual void OnCombinationTypeChanged(CKombVxRec* combination, int newType, int ignored);
    virtual void RemoveCombination(CKombVxRec* combination, int index);
    virtual void ClearCombinations();
    // The superposition relays: 1 only when every section point answers nonzero.
    virtual int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor, int arg);
    virtual int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                                  int arg);
    virtual int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                                      int arg);
    // Not virtual: the pattern loading adds a span's part into its pattern itself.
    int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry, int arg);
    // All entries of the combination, section point after section point.
    virtual int SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg);
    // Every combination at one section point after the other, by the pass given (see
    // CSectionSuperposition::Superpose); 0 when one was refused somewhere.
    int SuperposeCombinations(CSectionSuperposition& together, int arg);
    virtual int MergeIntoExtreme(int extremeIndex, CKombVxRec* combination);
    // MergeIntoExtreme of each (combination, extreme index) in turn, section point by section
    // point (see CVxTverrElem::MergeIntoExtremes); 0 when a merge failed.
    int MergeIntoExtremes(std::span<const std::pair<CKombVxRec*, int>> merged,
                          std::span<CKombVxRec* const> combinations);
    virtual int ResetCombinationResult(CKombVxRec* combination, int flag);
    virtual int AddLoadCaseHook(CKombVxRec* combination, CLastVxRec* loadCase, int a, int b);
    virtual int FinishCombination(CKombVxRec* combination);
    virtual int Dimension();
    virtual int CheckMember();
    virtual int CalcDeflections(int a, int b);
    virtual int FillSpanDeflections(int a, int b);
    // 0 when the member can be analysed. A member without length is refused with message 1817
    // (answer 1817) before the statics object is asked; else the statics object's answer.
    virtual int Validate();
    virtual int ValidateCase(int value);

    // Places stations 0.3 mm on either side of a point load at x (mm), w the width within which
    // a neighbouring station is moved instead. The first and last stations stay where they are,
    // and no station is placed outside the member.
    void InsertSectionsAroundPoint(float x, float w, CVxRecord* geometry);

    CStatikkStav* GetStatikkObject() const;
    // The geometry at x; at a boundary between segments, with preferNext, the later segment's.
    CVxRecord* GetSectionGeometry(float x, bool preferNext);
    int GetStartPoint(float* x, float* y, float* z);
    int GetEndPoint(float* x, float* y, float* z);
    // Support code of the start node + 256 × that of the end node.
    int GetEndCode();
    CVxEndKreftRec* GetEndForces(float* length, int* endCode, CLastVxRec* loadCase);
    int GetSectionCount(float* length, int* endCode);
    CTLastSnittRec* GetSectionLoadCaseResult(float* x, CLastVxRec* loadCase, int index);
    void ApplyEndForcesToSections(CLastVxRec* loadCase);
    void ResetLoadCaseResults(CLastVxRec* loadCase);
    void ResetSectionLoadCaseResults(CVxRecord* loadCase);
    void ResetSectionCombinationResults(CKombVxRec* combination, int index);
    // For the distinct load cases and combinations at once, what ResetSectionLoadCaseResults and
    // ResetSectionCombinationResults (index -1) do for each in turn.
    void ResetSectionResults(std::span<CLastVxRec* const> cases,
                             std::span<CKombVxRec* const> combinations);
    // For the distinct load cases at once, what ResetSectionLoadCaseResults followed by
    // ApplyEndForcesToSections does for each in turn; each record then goes to
    // addLoads(case index, record, x) (the case's loads on the span), station by station.
    void RestartSectionLoadCaseResults(
        std::span<CLastVxRec* const> cases,
        const std::function<void(std::size_t, CTLastSnittRec*, float)>& addLoads);
    int FillSpanForces(CKombVxRec* combination, int index);
    // FillSpanForces(combination, -1) of each of the distinct combinations, the section points
    // walked once for all of them; 0 when one of them answered 0.
    int FillSpanForcesOf(std::span<CKombVxRec* const> combinations);
    const CVxMatrise* GetStiffnessMatrix();
    int GetEndUnknownCount();

    float GetLength() { return GetFloat(STAV_LENGTH); }
    CVxRecordList* GetList(int listType) { return *GetSubListPtr(listType); }
    CVxTverrElem* GetSection(int index);

    CVxRecordPtr m_material;
    std::int32_t m_recordType = 0;
    float m_length = 0;
    float m_factors[3] = {};
    CVxRecordPtr m_start;
    CVxRecordPtr m_end;

private:
    // Runs f over every section point; 1 only when every call answered nonzero.
    template <class F>
    int AllSections(F f);
    // Moves a station (its x written without notice) when it is not the first or last one; else
    // inserts a station at x when that lies inside the member.
    void MoveOrInsert(CVxTverrElem* station, float x, CVxRecord* geometry);
    void InsertInside(float x, CVxRecord* geometry);

    // A station BuildSections would make: its x, geometry and made flag, and when it would be
    // made (0 first).
    struct PlannedStation {
        float x;
        CVxRecord* geometry;
        std::int32_t made;
        int order;
    };
    // The step BuildSections takes for the argument (the geometry's spacing for one not above 0).
    float EffectiveStep(float step);
    // The number of intervals and their spacing for the length and step.
    static void Subdivide(float length, float step, int& intervals, double& spacing);
    // The plan's versions of InsertSection and InsertSectionsAroundPoint.
    void PlanSection(float x, CVxRecord* geometry);
    void PlanAroundPoint(float x, float w, CVxRecord* geometry);
    // The made flags the subdivision record gives `count` evenly spaced stations (1 without it).
    std::vector<std::int32_t> PresentationFlags(int count);
    // Keeps the stations when they match the plan and can be renewed; false changes nothing.
    bool KeepStations(const std::vector<PlannedStation>& plan);

    // While UpdateSections plans, the stations the load cases ask for go here.
    std::vector<PlannedStation>* m_plan = nullptr;
    int m_freshBuilds = 0;
    int m_renewals = 0;

    static const CVxSubListTable<CStavVxElem> kSubLists;

    CVxRecordList* m_pSections = nullptr;         // 113
    CVxRecordList* m_pSegments = nullptr;         // 121
    CVxRecordList* m_pStiffness = nullptr;        // 131
    CVxRecordList* m_pEndForces = nullptr;        // 132
    CVxRecordList* m_pSpanForces = nullptr;       // 124
    CVxRecordList* m_pSpanDeflections = nullptr;  // 145
    CVxRecordList* m_pSubdivision = nullptr;      // 123
    CVxRecordList* m_pStatikk = nullptr;          // 146
};
