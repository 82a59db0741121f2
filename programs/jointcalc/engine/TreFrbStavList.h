// The two connected members of a connection (run-record list 111). The list carries the
// clipboard body of the whole geometry, "PXTW Varevuzevedore En geometri": for member 0 and then
// member 1 the section type of its cross-section (int32), the cross-section's name (text), width
// and thickness (float32), the member's overhang (float32), oblique cut (int32) and angle
// (float32), the table kind of the cross-section's profile (int32, -1 without one) and, when it
// is not -1, the profile (its table's key and row); then the fastener kind (int32) and the
// fastener columns: the number of shear planes (run-record column 16), geometry columns 9-14 and
// the kind's own columns, four bytes each. Pasting takes the fastener columns only when the kind
// is the one the connection has now.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxRecordList.h"

class CVxDrawing;
class CVxLabelPlacer;
class CVxPrintFile;

namespace jointcalc {

// What a drawing of the connection shows besides the members and the section through the joint.
enum ForbDrawKind : int {
    kDrawMembersOnly = -1,  // any kind not named below draws as this one
    kDrawGeometry = 0,      // one fastener in the section and the dimension lines
    kDrawLoads = 1,         // the force of one force set
    kDrawResults = 2,       // after a calculation the fasteners, the grid and the positions
    kDrawJointArea = 3,     // the overlap alone, enlarged, with the grid and the positions
};

// The clipboard format of the geometry of both members and of the fastener.
inline constexpr const char* kFormatGeometry = "PXTW Varevuzevedore En geometri";
// Text shown when pasted data cannot be used.
inline constexpr const char* kTextPasteFailed = "Dette gikk til @&* @@\xC2\xA3$!";

class CTreFrbStavList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreFrbStavList)
public:
    // The run record's geometry check: 1 when the cross-sections and the fastener are complete.
    int GetStatusFlags() const override;
    // Group 0, when made by this call: the geometry form over the geometry drawing, taking the
    // geometry format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;

    // The clipboard body of the geometry; empty when the connection is incomplete.
    std::vector<std::uint8_t> WriteGeometry();
    bool CopyToClipboard();
    // Writes the geometry of the data into both members, their cross-sections and (same kind)
    // the fastener, in one undo action. The data are checked whole first: their size against
    // what they hold, every number finite and within its column's limits, the section types,
    // flags and kinds within their ranges. Data that fail change nothing (no profile is made
    // anywhere), show the paste-failed text and answer false.
    bool PasteGeometry(const std::vector<std::uint8_t>& data);
    // Pastes the geometry the clipboard holds; false when it holds none or it failed.
    bool PasteFromClipboard();
    // The model tree's copy, drag and paste of the geometry group.
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* node) override;
    bool PasteFrom(const CVxDataObject& data) override;
    bool CanCopy() const override { return true; }

    // Draws the connection in member 1's axes (m) as one figure of 150 x 150 mm: both members in
    // plan, the section through the joint beside them and what the view kind adds; the record is
    // the force set of kDrawLoads (or null) and is not read by the other kinds. A connection
    // whose members have no size yet draws nothing. Answers 1.
    virtual int Draw(CVxDrawing* drawing, int viewKind, CVxRecord* record);
    // The printout's drawing of the connection: the same figure in the report; false when the
    // connection has nothing to draw yet (no figure is written then).
    bool Print(CVxPrintFile& pf, int viewKind, CVxRecord* record);
    // Whether the printout adds the overlap of the members enlarged (kDrawJointArea): after a
    // calculation, when the overlap stands smaller than 60 mm in the whole connection's figure,
    // too small to read the fastener positions.
    bool NeedsJointArea();
    // Draws and answers whether a figure was drawn; with `labels`, that is given the placer that
    // placed the figure's texts (their boxes, and the lines and symbols they keep off).
    bool DrawConnection(CVxDrawing& drawing, int viewKind, CVxRecord* record,
                        CVxLabelPlacer* labels = nullptr);
};

}  // namespace jointcalc
