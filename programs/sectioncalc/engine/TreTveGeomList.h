// The list of cross-section geometries of the cross-section program (list 112; the first one is
// used). It copies the first geometry to the clipboard ("PXTW Rezadiduru En geometri": int32
// section type, then the geometry's body) and pastes one back over it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VxRecordList.h"

namespace sectioncalc {

// The clipboard format of one geometry.
inline constexpr const char* kFormatGeometry = "PXTW Rezadiduru En geometri";

class CTreTveGeomList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreTveGeomList)
public:
    // Group 0, when made by this call: the geometry form over the section drawing, the geometry
    // clipboard format, the image of the first geometry's section type.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The first geometry as clipboard data; empty without one.
    std::vector<std::uint8_t> WriteClipboardData();
    bool CopyToClipboard();
    // Replaces the first geometry's section type, name, member lengths and buckling checks and
    // links the pasted profile (the project's copy of it, added when the project has none), in one
    // undo action. The data are checked whole first: a section type 28 to 31, one row of finite
    // values within their columns' limits, and a rectangular profile of positive height and width
    // whose constants are those of its sizes, with nothing left over. Data that fail change
    // nothing, show the paste-failed text and answer false.
    bool PasteData(const std::vector<std::uint8_t>& data);
    // Pastes the geometry the clipboard holds; false when it holds none or it failed.
    bool PasteFromClipboard();
    // The run record's geometry validation (kind 14).
    int GetStatusFlags() const override;
    // After an undone or redone replacement of a geometry (kind 11) the first geometry shows its
    // image again and announces its profile link as changed, so every view of the profile redraws.
    void OnUndoApplied(CVxUndoItem* item, int kind) override;

private:
    bool CheckData(const std::vector<std::uint8_t>& data);
};

}  // namespace sectioncalc
