// The beam's span list (list 111): the spans from left to right, the span that holds a position
// along the beam, the geometry given to a span, the questions before a span or a geometry that
// spans use goes, and the span filter of the printed tables.
#pragma once

#include "framework/data/VxRecordList.h"

class CStavVxElem;
class CVxPrintFile;

class CStavKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CStavKBList)
public:
    // The index of the span whose range holds x (mm from the beam start; the first span at a
    // shared end) and in `local` the distance from that span's start; -1 with `local` = x for
    // x < 0 or no spans, -1 with x minus the beam length beyond the last span.
    int FindFelt(double x, double& local) const;

    // A span that comes gets its self-weight load, one that goes loses it (not while undoing,
    // which restores the loads itself, nor while a span only changes its section type).
    void OnBeforeChange(CVxRecord* record, bool inserting, std::uint32_t flags,
                        CVxDataDestination* sender) override;
    // A span goes only when the load cases may let its loads go (the run record asks them).
    bool CanRemoveRecord(CVxRecord* record) const override;
    // Several spans deleted together: the load cases are asked once for all their loads; a
    // refusal keeps every span of the set.
    std::vector<int> RemovableRecordsAt(const std::vector<int>& indices) const override;
    // While a span filter is set, a table over this list prints the span at a row only when the
    // filter's record at the same row has its column 0 set.
    bool IncludeRowInTable(int row, CVxSpreadInfo* info) const override;
    void SetSpanFilter(CVxRecordList* filter) { m_pSpanFilter = filter; }

    // Before the geometry goes: the first span that uses it asks 2576 (Yes, No, Cancel); Yes
    // deletes every span that uses it, No keeps them, Cancel answers 0 (the geometry stays).
    int ReleaseSectionGeometry(CVxRecord* geometry);
    // The span takes the geometry along its whole length; when the geometry is of another
    // section type the span's type (column 1) changes first, which may replace the span by a
    // record of another class, so the span is looked up again by its index. Answers what the
    // segment answers, 0 without span.
    int AssignGeometry(CStavVxElem* member, CVxRecord* geometry);
    int AssignGeometryAt(int index, CVxRecord* geometry);

    // Result tables over the spans; `first` marks the first table of the report (column
    // explanations) and is cleared afterwards. Kind -1 is the combination, 0 the extremes of the
    // ultimate and 1 of the serviceability combinations.
    // Displacements of the serviceability combination, or of all of them (null).
    void PrintDisplacements(CVxPrintFile& pf, bool& first, CVxRecord* combination);
    void PrintSpanForceSummary(CVxPrintFile& pf, CVxRecord* combination, int kind, bool& first);
    // The section forces of every span whose record in the filter list has column 0 set, under
    // one heading.
    void PrintSectionForces(CVxPrintFile& pf, CVxRecord* combination, int kind,
                            CVxRecordList* spanFilter, bool& first);

private:
    CVxRecordList* m_pSpanFilter = nullptr;  // not owned
};
