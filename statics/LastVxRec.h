// A load case (list 117) at the level the element model needs: the pattern combination it
// carries during a calculation (link column 0, into list 119), the case it was copied from (link
// column 1, into list 117) and its name. It announces its appearance and removal to the model
// through the run record, and adds stations beside its point loads when a member builds its
// section points. The single loads and their formulas belong to the program layers.
#pragma once

#include <string>

#include "framework/data/VxSubListTable.h"

class CKombVxRec;
class CStavVxElem;

enum LastColumn {
    LAST_PATTERN = 0,
    LAST_SOURCE = 1,
    LAST_NAME = 2,
};

class CLastVxRec : public CVxRecord {
    VX_DECLARE_SERIAL(CLastVxRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    // Node loads (125) are CKnutLastVxRec; the single loads are the program layer's.
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    void OnAttached(bool openingOrUndoing) override;
    void OnDetached(bool closingOrUndoing) override;

    // Adds the stations of this case's point loads on the member (InsertSectionsAroundPoint with
    // the width w, mm); nothing at this level.
    virtual void AddSectionPositions(CStavVxElem* member, float w, int arg);

    // While one lives, every member is given its stations in one pass and no load changes: a
    // case may then sort its loads by member once for the whole pass.
    class StationPass {
    public:
        StationPass() { ++s_generation, s_active = true; }
        ~StationPass() { s_active = false; }
        StationPass(const StationPass&) = delete;
        StationPass& operator=(const StationPass&) = delete;
        // The pass running now; 0 when none does.
        static unsigned Current() { return s_active ? s_generation : 0; }

    private:
        static inline unsigned s_generation = 0;
        static inline bool s_active = false;
    };

    // The pattern-loading combination of the case, or null.
    CKombVxRec* GetPatternCombination();

    CVxRecordPtr m_pattern;
    CVxRecordPtr m_source;
    std::string m_name;

private:
    static const CVxSubListTable<CLastVxRec> kSubLists;

    CVxRecordList* m_pLoads = nullptr;      // 118
    CVxRecordList* m_pSplit = nullptr;      // 151
    CVxRecordList* m_pNodeLoads = nullptr;  // 125
};
