// The run record of a continuous-beam document: the beam's lists (materials, sections, spans,
// nodes, column geometries, load cases, combinations, the temporary pattern lists and the two
// settings lists), their factories, the program type (column 14), the reliability class (15,
// stored and shown only) and the actions annex (16: 0 EN, 1 NS-EN, 2 SS-EN, the last computed
// with the EN factors). It keeps nodes and spans in step: node i starts span i, the node list is
// one longer than the span list, and node x is the sum of the span lengths before it (mm).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/data/VxSubListTable.h"
#include "statics/TekKjoringRec.h"

class CEnkKombVxRec;
class CKnuteOpplKBElem;
class CKnuteOpplKBList;
class CLastKBRec;
class CSoyleGeomKBList;
class CStavVxElem;
class CTGeomVxRec;
class CTverrGeomKBList;
class CTridiagonalSystem;

enum StatBjelkColumn {
    STATBJ_PROGRAM = 14,
    STATBJ_RELIABILITY = 15,
    STATBJ_ANNEX = 16,
};

enum StatBjelkListType {
    kListCalcSettings = 1211,
    kListPrintSettings = 1212,
    kListPatternCases = 1261,
    kListPatternCombinations = 1262,
};

// Check codes of the validation.
enum StatBjelkCheck {
    kCheckAll = 0,
    kCheckInput = 2,
    kCheckMaterials = 11,
    kCheckMainGeometry = 14,
    kCheckSections = 17,
    kCheckOneSection = 20,
    kCheckColumns = 23,
    kCheckLoadCases = 29,
    kCheckOneLoadCase = 32,
    kCheckCombinations = 35,
    kCheckOneCombination = 38,
};

class CStatBjelkVxRec : public CTekKjoringRec {
    VX_DECLARE_SERIAL(CStatBjelkVxRec)
public:
    void InitRecord() override;
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecordList* CreateSubList(int listType) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    void OnAttached(bool openingOrUndoing) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // Undo and redo bring the annex column back without the column-change hook: the annex object
    // follows the restored value, so that the factors always belong to the annex shown.
    void OnUndoApplied(CVxUndoItem* item, int kind) override;
    CVxRecord* GetNextMember(CVxRecord* member) override;
    // Spans get the beam's span administrator, section points the section administrator.
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;
    // The beam's input limits of geometries (112), single loads (118) and combination entries
    // (120).
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;
    // Files of version 616 and older are read column by column (column 15 came with 617);
    // files newer than the program are refused.
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsColumnInFile(int column) override;

    int GetProgramType() const override { return m_programType; }
    int GetNationalAnnex() const { return m_annex; }
    // True while spans and nodes are being rebuilt together (a paste of the main geometry, the
    // topology upkeep): the lists pass through states a binding must not repair.
    bool IsUpdatingTopology() const { return m_inTopology; }
    // Stores the program type and seeds a document: the settings lists get one new record each,
    // the materials one new material, and an empty node list its first node.
    void SetProgramType(int type);
    // Changes column 16; with flags 0 the annex is switched in at once.
    virtual void ChangeNationalAnnex(int annex, std::uint32_t flags);
    // 1 when the program designs the beam's members (a program layer's model); 0 here.
    virtual int IsDesignProgram() const { return 0; }
    // The section type of the span at the index; 0 in the continuous beam.
    virtual int GetSectionType(int memberIndex) {
        (void)memberIndex;
        return 0;
    }
    // 1 when the program keeps details of the supports; the combinations then report a
    // permanent share above psi in a serviceability combination. 0 in the continuous beam.
    virtual int HasSupportDetails() const { return 0; }
    // The section types a span may take, as (code, string id) items of the span grid's type
    // list and the section list's type column: the general section (0, 1900 "Generell") here;
    // a program layer lists its own types.
    virtual void FillSectionTypeCombo(const std::function<void(int, unsigned)>& addItem) const {
        addItem(0, kGeneralSectionText);
    }
    static constexpr unsigned kGeneralSectionText = 1900;  // "Generell"

    // ---- the default cross-section geometry, the one new spans take ----
    // The first geometry of list 112 marked as default, else the first geometry; null when the
    // one found is not a geometry record or the list is empty.
    CTGeomVxRec* GetDefaultGeometry();
    // Every geometry but this one loses the default mark (through the records' undoable writes).
    void ClearOtherDefaultGeometries(CVxRecord* geometry);
    // The span at the index takes the default geometry along its whole length (its section type
    // first when that differs, which may replace the span), and the views hear
    // WM_VX_PROFILECHANGED with the geometry. Answers what the span list answers; 0 without a
    // default geometry, when no view is told either.
    int ApplyDefaultGeometry(int memberIndex);
    // The beam editor's section tool: the same as ApplyDefaultGeometry.
    int AssignDefaultSection(int memberIndex) { return ApplyDefaultGeometry(memberIndex); }
    // Hands the five values to the geometry at the start of the span at the index
    // (CTGeomVxRec::TakeMemberArguments); nothing without such a span or geometry.
    void ForwardToMemberGeometry(int memberIndex, double a1, double a2, double a3, double a4,
                                 double a5);

    // ---- broadcasts to every member, then every node ----
    void AddLoadCase(CLastVxRec* loadCase, int index) override;
    void RemoveLoadCase(CLastVxRec* loadCase, int index) override;
    void ClearLoadCases() override;
    void AddCombination(CKombVxRec* combination, int index) override;
    void RemoveCombination(CKombVxRec* combination, int index) override;
    void ClearCombinations() override;
    // Final, as the section and combination resets below: the analysis does what they do over
    // the whole beam for one case or combination span by span for all of them.
    void ResetLoadCaseResults(CLastVxRec* loadCase) final;
    // Spans only: the section points' records of the case are cleared, respectively take the
    // span's end forces of the case.
    void ResetSectionLoadCaseResults(CVxRecord* loadCase) final;
    void ApplyEndForcesToSections(CLastVxRec* loadCase) final;
    void OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index) override;
    // Spans reset their section points' records, nodes their displacement and support-force
    // records of the combination (index -1) or of the extreme at the index.
    void ResetCombinationResults(CKombVxRec* combination, int index) final;
    // ResetCombinationResults(combination, -1) of each of the distinct combinations, done
    // station by station for all of them.
    void ResetCombinationResultsTogether(std::span<CKombVxRec* const> combinations);
    // The superposition relays: 1 only when every span and node answered nonzero.
    int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                             int arg) override;
    int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                          int arg) override;
    int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                              int arg) override;
    // Final: the pattern loading adds a span's part into its pattern itself (see there).
    int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                           int arg) final;
    // Every span and node takes all the entries at once.
    int SuperposeEntries(CKombVxRec* target, CombinationEntries entries, int arg) override;
    int SuperposeCombinations(std::span<const CombinationEntriesOf> combinations, int arg) override;
    // The beam's pass (CTKombKBSnittSuperposition).
    std::unique_ptr<CSectionSuperposition> NewSectionSuperposition(
        std::span<const CombinationEntriesOf> combinations) override;
    // While a PatternsBeside of this run lives: the stations whose lists hold the beam's own
    // result records (CTKombKBSnittSuperposition::HoldsOwnRecords).
    bool KeepsBesideLists(CVxTverrElem& point) override;
    // Opened by the pattern loading while it makes its temporary load case and pattern
    // combination: meanwhile the stations that can keep them beside their lists do.
    class PatternsBeside {
    public:
        // Opened when `open` (else nothing); closed by Close or at the end of its scope.
        PatternsBeside(CStatBjelkVxRec& run, bool open) : m_run(open ? &run : nullptr) {
            if (m_run != nullptr) ++m_run->m_patternsBeside;
        }
        PatternsBeside(const PatternsBeside&) = delete;
        PatternsBeside& operator=(const PatternsBeside&) = delete;
        ~PatternsBeside() { Close(); }
        void Close() {
            if (m_run != nullptr) --m_run->m_patternsBeside;
            m_run = nullptr;
        }

    private:
        CStatBjelkVxRec* m_run;
    };

    // ---- the statics of the beam (CBeamStiffnessAnalysis does the work) ----
    // The whole run over every load case and combination; 1 when it succeeded. The temporary
    // pattern lists and the load cases' links to them are empty afterwards, however it ends.
    int RunStatics();
    // One load case with the factored stiffness system (n unknowns) and m assembled spans; 1.
    // Final: the whole run solves its cases through the analysis directly.
    virtual int SolveLoadCase(CLastVxRec* loadCase, int m, int n,
                              const CTridiagonalSystem& K) final;
    // Pattern loading of a case that a combination entry takes span by span; 1 on success.
    virtual int SolvePatternLoading(CLastVxRec* loadCase, int m, int n, CEnkKombVxRec* entry,
                                    const CTridiagonalSystem& K);
    // The extremes over the ultimate (0) and serviceability (1) combinations; 1 on success.
    virtual int CalcEnvelopes();
    // The displacements of the serviceability combinations; 1 on success.
    virtual int CalcDeflectionPass();
    // 1860 for code 1 (a zero pivot), 1861 for any other code; icon stop.
    virtual void ShowMatrixError(int code);

    // ---- self-weight upkeep, forwarded to the load-case list; 0 while blocked ----
    int RegenerateSelfWeight();
    int UpdateSelfWeightForGeometry(CVxRecord* geometry);
    int UpdateSelfWeightForMember(CVxRecord* member);
    int SetSelfWeightForMember(CVxRecord* member, int add);
    // The first material's density for the statics changed: every span's self weight follows.
    void OnMaterialDensityChanged(int index) override;
    bool IsSelfWeightBlocked() const { return m_selfWeightBlocked; }
    void SetSelfWeightBlocked(bool on) { m_selfWeightBlocked = on; }

    // ---- topology upkeep: 0 when re-entered (nothing changed), else 1 ----
    // Node x of every node from the member on: the running sum of the span lengths.
    int UpdateNodePositions(CVxRecord* member, std::uint32_t flags);
    // A span came into the list (not through a node): the node on its right is made and linked;
    // a span appended behind a cantilever or fixed end makes that end a free support and the
    // new end node takes its type.
    int OnMemberInserted(CStavVxElem* member, std::uint32_t flags);
    // A span is leaving the list: the node on its right goes and the following span starts at
    // the span's start node.
    int OnMemberRemoved(CStavVxElem* member, std::uint32_t flags);
    // ---- asked before something that others use is deleted: 0 refuses or cancels ----
    // The load-case list removes the loads on the span (one question for all cases).
    int ReleaseSpan(CVxRecord* member);
    // The same for several spans that go together: one question for all of them.
    int ReleaseSpans(const std::vector<CVxRecord*>& members);
    // The span list deletes the spans of the geometry (one question).
    int ReleaseSectionGeometry(CVxRecord* geometry);
    // Set while a span's section type changes (the span may be replaced by a record of another
    // class); the upkeep of the self-weight loads waits meanwhile.
    bool IsChangingSectionType() const { return m_changingSectionType; }
    void SetChangingSectionType(bool on) { m_changingSectionType = on; }

    // A node came into the list: its span is inserted and the links re-pointed.
    int OnNodeInserted(CKnuteOpplKBElem* node, std::uint32_t flags);
    // A node is leaving the list: the span that ends at it (the first node: its own span) goes.
    int OnNodeRemoved(CKnuteOpplKBElem* node, std::uint32_t flags);

    // A new node at the index (appended at or past the end) with the span it brings, of the
    // length (mm); answers that span, null when the beam had no node to hang it on.
    CStavVxElem* InsertSpan(int nodeIndex, float length);
    // Removes the node at the index and its span.
    void RemoveNode(int nodeIndex);

    // ---- geometry edits that keep every load at its place along the beam ----
    // Before the support between the span at the index and the next one goes (the next span then
    // reaches back to this one's start): the loads of every load case on both spans move onto the
    // next span at their places (CLastKBRec::JoinLoadsOfSpans). The self-weight case follows the
    // spans on its own. 0 when there is no such pair of spans.
    int JoinSpanLoads(int leftSpan);
    // After a support came in `cut` mm from the start of what was one span and is now the span at
    // the index (the part before the cut) and the next one (the part after it, the old span with
    // its loads): the loads keep their places (CLastKBRec::SplitLoadsOfSpan). 0 when there is no
    // such pair of spans.
    int SplitSpanLoads(int leftSpan, float cut);
    // Before the support between the span at the index and the next one moves by dx mm (the
    // spans' lengths change by +dx and -dx): the loads keep their places along the beam
    // (CLastKBRec::MoveLoadsAcrossSupport). 0 when there is no such pair of spans.
    int MoveSupportLoads(int leftSpan, float dx);
    // Whether a load on the span would start past its end were the span `length` mm long.
    bool HasLoadPastEnd(CVxRecord* member, float length);

    // The main-geometry clipboard: int32 span count, per span its length (mm) and section index
    // (-1 none); int32 node count, per node its type, own spring, offset, width, the indices of
    // the column geometries below and above (-1 none) and the two stored flags.
    std::vector<std::uint8_t> WriteMainGeometry();
    // Replaces spans and nodes by the data; they are read and checked first (one node more than
    // spans, types 0 to 6, indices inside their lists, finite values in the columns' limits,
    // counts bounded), so unsound data change nothing and answer false. One undo action.
    bool PasteMainGeometry(const std::vector<std::uint8_t>& bytes);
    static constexpr std::int32_t kMaxSpans = 10000;

    // Groups in order: materials (checks 0, 2, 11), sections (0, 2, 17, 20 with the index),
    // members and supports (0, 2, 14: 1802, the first member message 1805, 1806, 1807 or 1817
    // for a span of no length, 1802 without nodes, then the support walk), column geometries
    // (0, 2, 23: 1818 for a column without stiffness), load cases (0, 2, 29, 32 with the index)
    // and combinations (0, 2, 35, 38 with the index; 1159 is reported as 1813); last, for the
    // whole input (0, 2), 1821 when the beam would get more than kMaxStations stations.
    // 1 when the check found nothing. Check 0 shows every message in order afterwards; the
    // others are silent. The ids found are left in the messages list. A trapezoidal load of no
    // extent (1819) is told by the load case's name, the span's and the load's numbers.
    virtual int Validate(int check, int index);
    // The most stations a calculation of the beam may build. A span gets at most 21 stations of
    // its subdivision, whatever its length, and at most two beside each point or moment load on
    // it: a real beam of some dozen spans with some dozen such loads stays below 5 000, and the
    // largest beam the statics benchmark calculates (1 000 spans, 20 load cases with 10 000
    // point and moment loads: 41 000 stations, about 300 MB and 1 s) below half of the cap.
    // A calculation's memory and time grow with its stations (times its load cases and
    // combinations), so a beam beyond the cap is refused before anything is built.
    static constexpr long long kMaxStations = 100000;
    // The stations a calculation would build at most: every span's subdivision and two beside
    // every point and moment load of the load cases.
    long long StationsAtMost();
    const std::vector<unsigned>& GetValidationMessages() const { return m_messages; }
    // The text the last check shows for its i-th message: the string-table text of the id, or
    // the message naming what it is about.
    std::string GetValidationText(std::size_t i) const;

    CVxRecordList* Members() const { return m_pMembers; }
    CKnuteOpplKBList* Nodes() const;
    CTverrGeomKBList* Geometries() const;
    CSoyleGeomKBList* Columns() const;
    CVxRecordList* Materials() const { return m_pMaterials; }
    CVxRecordList* LoadCases() const { return m_pLoadCases; }
    CVxRecordList* Combinations() const { return m_pCombinations; }
    CVxRecordList* PatternCases() const { return m_pPatternCases; }
    CVxRecordList* PatternCombinations() const { return m_pPatternCombinations; }
    CVxRecordList* GetList(int listType) { return *GetSubListPtr(listType); }

    std::int32_t m_programType = 0;
    std::int32_t m_reliability = 3;
    std::int32_t m_annex = 1;

protected:
    // The record of a settings list (1211 calculation, 1212 print): the settings records of the
    // calculation and print layers, made by their run-time class names; null when the program
    // has no such class.
    virtual CVxRecord* CreateSettingsRecord(int listType);

private:
    static const CVxSubListTable<CStatBjelkVxRec> kSubLists;
    CVxRecordList* m_pCalcSettings = nullptr;
    CVxRecordList* m_pPrintSettings = nullptr;
    CVxRecordList* m_pMaterials = nullptr;
    CVxRecordList* m_pGeometries = nullptr;
    CVxRecordList* m_pMembers = nullptr;
    CVxRecordList* m_pNodes = nullptr;
    CVxRecordList* m_pColumns = nullptr;
    CVxRecordList* m_pLoadCases = nullptr;
    CVxRecordList* m_pCombinations = nullptr;
    CVxRecordList* m_pPatternCases = nullptr;
    CVxRecordList* m_pPatternCombinations = nullptr;
    bool m_updatingPositions = false;
    bool m_inTopology = false;
    bool m_changingSectionType = false;
    bool m_selfWeightBlocked = false;
    int m_patternsBeside = 0;  // PatternsBeside alive
    std::vector<unsigned> m_messages;
    // The message of the case's load of no extent: the case's name, the span's and the load's
    // numbers (from 1).
    std::string LoadWithoutExtentText(CLastKBRec& loadCase, int load);
    // The texts of the messages that name what they are about, by their place in m_messages.
    std::map<std::size_t, std::string> m_messageTexts;
};
