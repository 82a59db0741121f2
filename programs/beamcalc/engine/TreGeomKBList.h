// The timber beam's list of cross-section geometries (list 112). A new geometry made without a
// kind is of the model's default section type: 28 "Tretverrsnitt" in the timber model, 0
// "Generell" in the statics model; a new row is one undo action "Sett inn". Timber geometries are
// pasted one at a time from a record's clipboard data.
#pragma once

#include <cstdint>
#include <vector>

#include "statics/TverrGeomKBList.h"

class CTreGeomKBList : public CTverrGeomKBList {
    VX_DECLARE_SERIAL(CTreGeomKBList)
public:
    CVxRecord* CreateRecord(int typeValue = -1, int column = -1) override;
    CVxRecord* InsertNewAt(int index, bool before, std::uint32_t flags,
                           CVxDataDestination* sender) override;
    CVxRecord* AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender) override;

    // The section type of a new geometry in the list's model.
    int GetDefaultSectionType() const;

    // Appends the geometry of a record's clipboard data (int32 section type, then the body of a
    // timber geometry), in one undo action "Skrive data". The data is read and checked whole
    // first: data that does not fit, or is not all used, changes nothing and answers false.
    bool PasteGeometry(const std::vector<std::uint8_t>& data);

private:
    // Runs the insert inside its own undo action when none is open.
    template <class Make>
    CVxRecord* InNewRecordAction(Make make);
};
