// The load-case list of the beam (list 117): the clipboard of load cases with their loads, the
// computed self-weight case (at most one: inserted and removed on request, kept up to date when
// spans, sections or the material change), and the questions asked before a span or a load case
// goes.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VxRecordList.h"

class CEgenLastKBRec;
class CLastKBRec;
class CVxPrintFile;

class CLasterKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CLasterKBList)
public:
    // A load case may go when the combinations that use it may give it up (question 2578).
    bool CanRemoveRecord(CVxRecord* record) const override;

    CEgenLastKBRec* FindSelfWeightCase() const;
    bool HasSelfWeightCase() const { return FindSelfWeightCase() != nullptr; }
    // Appends the self-weight case named "Beregnet egenvekt" with its loads, in the undo action
    // "Sett inn"; 0 (and no case, no undo entry) when there is one already or its loads cannot be
    // computed.
    int InsertSelfWeightCase();
    // Removes the self-weight case in the undo action "Slett" when the list allows; 1 when there
    // was one.
    int RemoveSelfWeightCase();

    // Keeping the self-weight loads up to date; each does nothing (0) without a self-weight case.
    int UpdateSelfWeight();                         // every span (material density changed)
    int UpdateSelfWeightForGeometry(CVxRecord* g);  // the spans whose section at x 0 is g
    int UpdateSelfWeightForSpan(CVxRecord* member);
    // After a span came in (inserted 1) or is going (inserted 0).
    int UpdateSelfWeightForSpanChange(CVxRecord* member, int inserted);

    // Every load case gives up its loads on the span; the question 2577 is put once for the whole
    // list. 0 when the user cancelled (nothing removed from the cases after the cancel).
    int ReleaseSpan(CVxRecord* member);
    // The same for several spans: one question for the loads on all of them; 0 when the user
    // cancelled (nothing removed after the cancel).
    int ReleaseSpans(const std::vector<CVxRecord*>& members);

    // The clipboard of all load cases: int32 count, then each case's row (CLastKBRec).
    std::vector<std::uint8_t> WriteAll() const;
    // Replaces all load cases by the data / appends one. The data are read and checked whole
    // first; unsound data, or data that would make a second self-weight case, show the failure
    // text and change nothing (false). One undo action.
    bool PasteAll(const std::vector<std::uint8_t>& bytes);
    bool PasteOne(const std::vector<std::uint8_t>& bytes);

    // Run-time class name of the form view that shows one load case; null for the continuous
    // beam's own. A program layer with a form of its own names it.
    virtual const char* GetFormViewClass() const { return nullptr; }

    // Whether the run record finds the load cases sound (1) or not (0).
    int GetStatusFlags() const override;

    // Heading "Lasttilfeller" (level 1), one line feed, then every case's report; the columns are
    // explained once, under the last case.
    void PrintAll(CVxPrintFile& pf);
    // The report of one load case (its title line and loads); program layers add to it.
    virtual void PrintLoadCase(CVxPrintFile& pf, CLastKBRec& loadCase);
    static constexpr std::int32_t kMaxLoadCases = 10000;

private:
    bool Store(const std::vector<std::uint8_t>& bytes, bool wholeList);
};
