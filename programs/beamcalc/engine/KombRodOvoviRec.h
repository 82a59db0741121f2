// A load combination of the timber beam (list 119). For an ultimate combination (type 0) the
// timber model adds the lateral-buckling inputs of every span (Leff/L and zg of the member check
// input each span keeps per combination, bound by CDidArevezVipFaktInfo), the result data groups
// 6 to 8 and a clipboard body of its own: the continuous beam's row, then for type 0 the
// lateral-buckling rows (int32 span count, then per span Leff/L and zg as float32).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "statics/KombKBRec.h"

class CBinaryReader;
class CBinaryWriter;

// A timber combination as its clipboard body holds it, read and checked whole before anything is
// stored.
struct CKombRodOvoviClip {
    CKombKBClip base;
    std::vector<float> lateral;  // per span the binding's columns, row after row

    // Reads one body; false for data that are short or unsound. The lateral rows of an ultimate
    // combination must be one per span of the beam and each value within its column's limits.
    bool Read(CBinaryReader& in, int loadCaseCount, CVxRecord* run);
};

class CKombRodOvoviRec : public CKombKBRec {
    VX_DECLARE_SERIAL(CKombRodOvoviRec)
public:
    // The load-duration class of a combination (0 P, 1 A, 2 B, 3 C, 4 I): the largest class of
    // its entries' load cases (EN 1995-1-1 2.3.1.2: the shortest-acting load governs); a pattern
    // copy answers with the case it was copied from (its column 1), an entry naming a combination
    // with that combination's entries; 0 without entries.
    int GetDurationClass();
    static int DurationClassOf(CVxRecord* combination);

    // The data group's views in the timber model (see TimberInputDataGroups).
    std::optional<InputDataGroup> GetDataGroup(int group) const;
    // The node status of the result groups 6 to 8: 0 for a combination of another type than 0,
    // else 1 while the document's timber-design-valid bit (8) is set; -1 for other groups (the
    // continuous beam's).
    int GetGroupStatus(int group) const;

    // The body: the continuous beam's row, then for type 0 the lateral-buckling rows.
    void WriteClipboardBody(CBinaryWriter& out);
    // Stores a checked body: the continuous beam's columns and entries, then the lateral rows.
    void ApplyClipboardBody(const CKombRodOvoviClip& clip);
    // The clipboard data of the combination: the timber body for type 0, the continuous beam's
    // row otherwise.
    std::vector<std::uint8_t> CreateClipboardData();
    // Under "PXTW RodOvovi En trekombinasjon EU" (type 0) or the continuous beam's format.
    bool CopyToClipboard();
    // The continuous beam's format first (the list's plain paste); else, in the timber model,
    // the timber format through the list's one-combination paste. False when nothing fitting
    // was pasted.
    bool PasteFromClipboard();

    // The continuous beam's report of the combination; for an ultimate combination in the timber
    // model then the table of its lateral-buckling inputs, one row per span ("Felt"): Leff/L and
    // zg.
    void Print(CVxPrintFile& pf, int first) override;

    // ---- the project tree (timber model) ----
    // The groups of CombinationDataGroup take their data when made.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The tree node of a result group: the combination item of the timber results for group 6
    // (CDimTreKombItemNode), plain items for its details and strengths (7 and 8); for an input
    // group the node class CombinationDataGroup names, else the continuous beam's.
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* group) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    // Under "PXTW RodOvovi En trekombinasjon EU" (type 0) or the continuous beam's format.
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    // Goes to the owning list's paste.
    bool PasteFrom(const CVxDataObject& data) override;
};
