// The beam's load case (list 117): a name unique in the list, the load category of EN 1990
// annex A for combination generation (column 4, 0 to 12) with its psi0 and psi2, the
// dominant-load flag and column 3, which the timber layer reads as the load-duration class
// (0 to 4). Its single loads (list 118) are made by kind: 0 uniform, 1 point, 2 moment,
// 3 trapezoidal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "statics/LastVxRec.h"
#include "statics/SingleLoadFormulas.h"

class CBinaryReader;
class CEnkLastVxRec;
class CVxPrintFile;

// A load case as its clipboard row holds it (see CLastKBRec::WriteClipboard), read and checked
// whole before anything is stored.
struct CLastKBClip {
    struct Load {
        std::int32_t kind, member, i2, i3;
        float v[4];
    };
    std::int32_t selfWeight = 0, duration = 0, category = 0, dominant = 0;
    std::string name;
    std::vector<Load> loads;

    // Reads one row; false for data that are short, out of range or not finite. Span indices
    // must lie in 0..memberCount-1 (or be -1).
    bool Read(CBinaryReader& in, int memberCount);
};

enum LastKBColumn {
    LASTKB_DURATION = 3,  // load-duration class 0 to 4
    LASTKB_CATEGORY = 4,  // load category 0 to 12
    LASTKB_DOMINANT = 5,  // use as the dominant load when generating combinations
};

class CLastKBRec : public CLastVxRec {
    VX_DECLARE_SERIAL(CLastKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    // Files of version 616 and older are read column by column: column 3 came with 613,
    // columns 4 and 5 with 617. Files newer than the program are refused.
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsColumnInFile(int column) override;
    // A station at x1 of every point and moment load of the case on the member.
    void AddSectionPositions(CStavVxElem* member, float w, int arg) override;
    // The case's loads that place stations beside themselves (point and moment loads), each at
    // most two.
    int StationLoadCount();

    virtual int IsSelfWeight() const { return 0; }

    // The node class of the load case's groups in the model tree belongs to the user interface,
    // which registers a maker by group index (null from the maker: the plain node). The item of
    // group 0 shows the case's name and follows it.
    using GroupNodeMaker = CVxDisplayingNode* (*)(int groupIndex);
    static void SetGroupNodeMaker(GroupNodeMaker maker);
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* group) override;

    // Resets the case's end forces and adds the fixed-end forces of every load into the end-force
    // record of its span for this case, with the span's length and end code; a trapezoidal load
    // that runs on past its span adds each part to the span the part lies on. Answers 1.
    int ApplyFixedEndForces();
    // Clears the case's records at every section point, gives each the start-end part of its
    // span (moment F(0,0) − F(0,1)·x, shear F(0,1)) and then adds every load's part at the
    // section (a load that runs on past its span: each part on its own span). Answers 1.
    int ApplySectionForces();
    // Only the loads' parts of that walk, added into the records as they stand. Answers 1.
    int ApplySectionLoads();
    // One load's part on one span as that walk adds it: the load's record, or (record null) a
    // part of a load that runs on past its span, which `load` holds.
    struct SpanLoad {
        CStavVxElem* span;
        CEnkLastVxRec* record;
        SingleLoad load;
    };
    // The parts ApplySectionLoads adds, in its order.
    std::vector<SpanLoad> SectionLoads();
    // Adds one part into the case's records at its span's section points.
    void ApplySectionLoad(const SpanLoad& part);
    // The part's row (moment, shear, correction) at x on its span, added into `row`.
    static void AddSectionPart(const SpanLoad& part, float x, CVxMatrise& row);
    // The same walk with the near-support shear corrections of the loads (support faces at the
    // inner faces, zone twice the section's correction depth), clamped into the section records,
    // without clearing anything. Answers 1.
    int ApplyShearCorrections();
    // Hands each span's end forces of the case to its nodes' reaction records: row 0 to the
    // start node, row 1 to the end node, each with the factor row (1, 0, 0). Answers 1.
    int CollectReactions();
    // The same rows handed together with the whole end-force matrix. Answers 1.
    int CollectNodeResults();
    // Makes the target case hold exactly the loads of this case that act on the member: the
    // loads on it, and of a load that runs on past its span the part that lies on it; the
    // target's source case becomes this one. Answers 1.
    int CopyLoadsOnMember(CVxRecord* member, CLastKBRec* target);
    // CopyLoadsOnMember for every member of the list in turn, calling visit(member) while the
    // target holds that member's loads; the loads are walked once, not once per member. Stops
    // when visit answers false. Answers 1.
    int CopyLoadsSpanBySpan(CVxRecordList* members, CLastKBRec* target,
                            const std::function<bool(CVxRecord*)>& visit);
    // Before a span goes: asks once (2577, Yes/No/Cancel) when *asked is 0 and the case has
    // loads on the span, then sets *asked; Yes sets *answer to 1, and while it is 1 the loads on
    // the span are removed. 0 on No or Cancel (nothing removed: the span stays with its loads),
    // else 1.
    int RemoveLoadsOnMember(CVxRecord* member, int* asked, int* answer);
    // Before the support between the spans `left` and `right` goes and `right` takes over the
    // start of `left` (lengths in mm): every load on either span moves onto `right` and keeps its
    // place along the beam, its position measured from the start of `left`. A uniform load, which
    // always covers its whole span, becomes a trapezoidal load of the same intensity over the
    // stretch its span had. Answers 1.
    int JoinLoadsOfSpans(CVxRecord* left, CVxRecord* right, float leftLength, float rightLength);
    // After a support came in `cut` mm from the start of `whole`, and `left` took the part before
    // it: every load on `whole` keeps its place along the beam. A point or moment load at or
    // before the cut moves to `left`, one after it is measured from the cut; a uniform load is
    // given to both parts; a trapezoidal load moves to the part it starts on, and one that
    // straddles the cut becomes two trapezoidal loads that meet there with the intensity it had
    // at the cut. Answers 1.
    int SplitLoadsOfSpan(CVxRecord* whole, CVxRecord* left, float cut);
    // Before the support between `left` (of length `leftLength` mm) and `right` moves by dx mm:
    // every point, moment and trapezoidal load on either span keeps its place along the beam,
    // going over to the other span when the support passes it (a trapezoidal load goes by its
    // start). A uniform load covers its span as the span becomes. Answers 1.
    int MoveLoadsAcrossSupport(CVxRecord* left, CVxRecord* right, float leftLength, float dx);
    // Whether a load of the case on the member would start past its end were the member `length`
    // mm long (a uniform load never does).
    bool HasLoadPastEnd(CVxRecord* member, float length);
    // The factors of the case in a generated combination of the type, with the dominant case of
    // the combination (or none): 0 when the case takes no part (category 0) or the annex has no
    // factors; else gamma max, gamma min, psi and `variable` (0 for self weight, 1 otherwise).
    int GetGenerationFactors(int combinationType, CLastKBRec* dominant, float* gammaMax,
                             float* gammaMin, float* psi, int* variable);
    // The first message id of the case's loads (1810, 1811, 1812, 1819), 0 when all are sound;
    // `load`, when given, gets the index of that load in the case's list (-1 when all are sound).
    int Validate(int* load = nullptr);
    // Appends a new single load of the kind on the member; null when the case has no load list.
    CEnkLastVxRec* AddLoad(int kind, CVxRecord* member);
    CVxRecordList* GetLoads() { return *GetSubListPtr(kListSingleLoadsOfCase); }

    // The clipboard data of the case: int32 0 (a case with loads; 1 the self-weight case, which
    // writes only its own columns), the name, duration class, category and dominant flag, then
    // for a case with loads the int32 count and per load its kind, span index (-1 none), the two
    // integers and x1, x2, q1, q2.
    std::vector<std::uint8_t> WriteClipboard();
    // Appends the case the data describe to the load-case list, with its loads; the data are read
    // and checked first (kinds 0 to 3, span indices in the span list, finite values, counts
    // bounded), so unsound data change nothing and answer null. One undo action.
    // A second self-weight case is refused the same way.
    static CLastKBRec* PasteClipboard(CVxRecordList* loadCases,
                                      const std::vector<std::uint8_t>& bytes);
    // Appends the case of a checked row (the self-weight case with its loads computed afresh);
    // the caller keeps the undo action.
    // Whether the case and each of its loads hold only numbers within their columns' declared
    // limits (what a paste must give, so that the document opens again once saved).
    bool HasInputsWithinLimits();
    static CLastKBRec* ApplyClipboard(CVxRecordList* loadCases, const CLastKBClip& clip);
    // The list's self-weight case, or null.
    static CLastKBRec* FindSelfWeightCase(const CVxRecordList* loadCases);
    static constexpr std::int32_t kMaxLoads = 100000;

    // psi0 and psi2 of a load category; 1.0 outside 0 to 12.
    static float GetPsi0ByCategory(int category);
    static float GetPsi2ByCategory(int category);
    // A single load of the kind (any kind but 1, 2, 3 is uniform).
    static CEnkLastVxRec* NewLoadOfKind(int kind);

    // The report of the case: its name line, then the table of its single loads.
    void Print(CVxPrintFile& pf);

    std::int32_t m_duration = 0;
    std::int32_t m_category = 0;
    std::int32_t m_dominant = 0;

private:
    static constexpr int kListSingleLoadsOfCase = 118;
    int m_fileVersion = 0;  // of the file being read
    // Calls f(span, record, load) for every load of the case: with the load's record on its own
    // span, or (record null) with each part of a load that runs on past its span on the span the
    // part lies on. A load without span, or one that runs past the beam end, is skipped.
    template <class F>
    void ForEachLoadOnSpans(F f);
    // Calls f(section, record, x) for every section point of the span that has a record of the
    // case.
    template <class F>
    void ForEachSectionRecord(CStavVxElem* span, F f);

    // The x of the point and moment loads on each member, in load order, for one station pass.
    std::unordered_map<const CVxRecord*, std::vector<float>> m_stationLoads;
    unsigned m_stationLoadsPass = 0;
};
