// The lists of a connection document under the class names its files carry: the member
// cross-sections (112), the member materials (114), the node's force sets (811; 135 at a section
// point), the per-load-case results (822; 792 at a section point) and the member check results
// (793). The lists that the model tree shows answer its node-status query through the run
// record's input check of their group.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/VxRecordList.h"
#include "timber/TreMaterVxList.h"

namespace jointcalc {

class CTreTveGeomList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreTveGeomList)
};

class CTreTveMaterList : public CTreMaterVxList {
    VX_DECLARE_SERIAL(CTreTveMaterList)
public:
    int GetStatusFlags() const override;
    // Group 0, when made by this call: the material form, taking the material format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;

    // ---- the clipboard of the materials, "PXTW Varevuzevedore Materialdata" ----
    // For part 1 and then part 2 the material kind (int32) and the part's material columns as
    // the material binding copies them (int32 row count 1, then the values, four bytes each);
    // then the fastener kind (int32) and the fastener material's columns the same way.
    std::vector<std::uint8_t> WriteMaterials();
    bool CopyToClipboard();
    // Writes the materials of the data into both parts and the fastener, in one undo action.
    // The data are checked whole first: their size against what the kinds hold, the kinds
    // within their ranges, the strength class within the kind's list, every number finite and
    // within the limits of the column of a record of the pasted kind. A member's kind is written
    // as a user's choice (the list replaces the record; a panel or plate drops the part's table
    // profile), the fastener's through the run record's SetFastenerKind, so that the fastener
    // geometry takes the same kind. Data that fail change nothing, show the paste-failed text and
    // answer false.
    bool PasteMaterials(const std::vector<std::uint8_t>& data);
    bool PasteFromClipboard();
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* node) override;
    bool PasteFrom(const CVxDataObject& data) override;
    bool CanCopy() const override { return true; }
};

class CTTreTverrKapSnittList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTTreTverrKapSnittList)
public:
    // 1651 "Du har ikke gitt inn noen snittkrefter." when the list is empty, else 0.
    int CheckInput() const;
    int GetStatusFlags() const override;
    // Group 0, when made by this call: the force-set form over the load drawing, taking the
    // force-set format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;

    // ---- the clipboard of the force sets, "PXTW Varevuzevedore Snittkrefter" ----
    // The rows of the force-set grid: int32 row count, then per row Fd and alpha (float32) and
    // the load-duration class (int32).
    std::vector<std::uint8_t> WriteRows();
    bool CopyToClipboard();
    // Replaces every force set by the rows of the data, in one undo action (each force set's
    // result record follows it). The data are checked whole first: the row count against the
    // bytes, the forces finite and within the force column's limits, the angle within 0-360,
    // the duration class 0-4. Data that fail change nothing, show the paste-failed text and
    // answer false.
    bool PasteRows(const std::vector<std::uint8_t>& data);
    bool PasteFromClipboard();
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* node) override;
    bool PasteFrom(const CVxDataObject& data) override;
    bool CanCopy() const override { return true; }
};

class CTResTreTverrTverrList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTResTreTverrTverrList)
public:
    int GetStatusFlags() const override;
    // Group 0, when made by this call: the utilisation list over the result drawing.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
};

class CTResTreTverrSnittList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTResTreTverrSnittList)
};

// Text shown when no force set is given.
inline constexpr unsigned kTextNoForceSets = 1651;

}  // namespace jointcalc
