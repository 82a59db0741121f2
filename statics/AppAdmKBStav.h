// The administrator of the beam's spans (list 111): the span columns (length and first length
// factor shown without decimals), the span's sub-lists and their records, and the upkeep when a
// span comes or goes: a new span gets one prismatic segment with a cross-section geometry, the
// first material, its statics object and presentation record, and the node on its right; a
// span that goes takes that node along.
#pragma once

#include "statics/AppAdministrator.h"

class CStavVxElem;

class CAppAdmKBStav : public CAppAdministrator {
    VX_DECLARE_DYNAMIC(CAppAdmKBStav)
public:
    void OnAttach(CVxRecord* element, bool openingOrUndoing) override;
    void OnDetach(CVxRecord* element, bool closingOrUndoing) override;
    void DeclareColumns(CVxRecord* element, CVxDataExchange& dx) override;
    CVxRecord* CreateListRecord(int listType) override;
    void GetListRecordClasses(int listType, CVxRecordClasses& classes) const override;
    CVxRecordList* CreateSubList(int listType) override;
    // A length stored by the user or by pasting moves the nodes from this span on.
    int OnColumnChange(CVxRecord* element, void* value, std::uint32_t flags,
                       CVxDataDestination* sender, int column) override;

    // The geometry a new span gets: the geometry marked current (column 8), else (for a span
    // that is not the first) the first span's, else the first geometry; one of the span's
    // section type (its column 1) is preferred when the found one has another. Null without
    // geometries.
    static CVxRecord* GeometryForNewSpan(CStavVxElem* member);
};
