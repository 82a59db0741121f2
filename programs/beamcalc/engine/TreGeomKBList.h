// The timber beam's list of cross-section geometries (list 112). A new geometry made without a
// kind is of the model's default section type: 28 "Tretverrsnitt" in the timber model, 0
// "Generell" in the statics model; a new row is one undo action "Sett inn". Timber geometries are
// pasted one at a time from a record's clipboard data.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statics/TverrGeomKBList.h"

class CVxDataObject;

// The whole-list clipboard ("PXTW RodOvovi Alle profiltverrsnitt"): int32 count, then per
// geometry int32 n and n bytes that are exactly the one-geometry data (int32 section type, then
// the geometry's body). The one-geometry body ends with an optional profile body and so cannot
// mark its own end; the length in front of each keeps the entries apart.
class CTreGeomKBList : public CTverrGeomKBList {
    VX_DECLARE_SERIAL(CTreGeomKBList)
public:
    CVxRecord* CreateRecord(int typeValue = -1, int column = -1) override;
    CVxRecord* InsertNewAt(int index, bool before, std::uint32_t flags,
                           CVxDataDestination* sender) override;
    CVxRecord* AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender) override;

    // The section type of a new geometry in the list's model, and of one whose chosen kind has
    // no class here (the beam's slab, rectangular beam, T-beam and arbitrary section): a timber
    // section (28) in a design model, whose profile, chosen next, gives it its final type.
    int GetDefaultSectionType() const;

    // Appends the geometry of a record's clipboard data (int32 section type, then the body of a
    // timber geometry), in one undo action "Skrive data". The data is read and checked whole
    // first: data that does not fit, or is not all used, changes nothing and answers false.
    bool PasteGeometry(const std::vector<std::uint8_t>& data);
    // The whole list in the layout above (the timber geometries; others have no body here).
    std::vector<std::uint8_t> WriteAllGeometries() const;
    // Replaces every geometry by the entries of the data. Every entry is read and checked first
    // (count against the bytes, each as the one-geometry paste checks it); then, in one undo
    // action, the geometries are removed and the new ones appended. Unsound data change nothing
    // and answer false.
    bool PasteAllGeometries(const std::vector<std::uint8_t>& data);

    // ---- the project tree ----
    // Group 0, in the timber model: the whole-list and the one-geometry formats.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    // The whole-list format first, else the one-geometry format; the paste-failed text and false
    // for unsound data.
    bool PasteFrom(const CVxDataObject& data) override;
    // A replaced geometry's group shows the image of its new section type.
    void OnRecordReplaced(CVxRecord* record, POSITION pos, std::uint32_t flags,
                          CVxDataDestination* sender) override;

private:
    struct Entry;
    // One geometry's data read and checked: the record made for its type (not in the list) and
    // its body; nothing when it does not fit.
    std::unique_ptr<Entry> ParseEntry(const std::vector<std::uint8_t>& data);
    bool IsTimber() const;
    // Runs the insert inside its own undo action when none is open.
    template <class Make>
    CVxRecord* InNewRecordAction(Make make);
};
