// A load combination of the continuous beam (list 119): the calculation type (column 0: -2 not
// calculated, 0 ultimate, 1 characteristic, 2 frequent, 3 quasi-permanent, 8 ultimate as well; 4
// the temporary pattern combinations), a name unique in the list (column 1) and the generated
// mark (column 2, from file version 617): 1 for combinations the generation made and replaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "statics/KombVxRec.h"

class CBinaryReader;
class CBinaryWriter;
class CLastVxRec;
class CVxPrintFile;

enum KombKBColumn {
    KOMB_GENERATED = 2,
};

// A combination as its clipboard row holds it: read and checked whole before anything is stored.
struct CKombKBClip {
    struct Entry {
        std::int32_t loadCase = -1;  // index in the load-case list, -1 none
        float gammaMax = 0;
        std::int32_t kind = 0;
        float gammaMin = 0;
        float psi = 0;
    };
    std::string name;
    std::int32_t type = 0;
    std::int32_t generated = 0;
    std::vector<Entry> entries;

    // Reads one combination; false for data that are short, out of range or not finite. Load-case
    // indices must lie in 0..loadCaseCount-1 (or be -1).
    bool Read(CBinaryReader& in, int loadCaseCount);
    static constexpr std::int32_t kMaxEntries = 10000;
};

class CKombKBRec : public CKombVxRec {
    VX_DECLARE_SERIAL(CKombKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsColumnInFile(int column) override;

    // The node class of the combination's groups in the model tree belongs to the user
    // interface, which registers a maker by group index (null from the maker: the plain node).
    using GroupNodeMaker = CVxDisplayingNode* (*)(int groupIndex);
    static void SetGroupNodeMaker(GroupNodeMaker maker);
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* group) override;

    // 0 when every entry is sound; otherwise 1159 (an entry without a load case or with gamma min
    // above gamma max), reported for the last entry that gave one.
    int Validate() override;
    // The text of a calculation type: string 1170 + t, with t = -1 for -2, type - 5 above 6, 4
    // ("Bruks") for type 1 (the beam run records keep no support details), else the type.
    static std::string GetTypeText(int type);
    std::string GetOwnTypeText() { return GetTypeText(m_type); }

    // Removes the entries of the load case after asking 2578 once for all calls that share
    // asked/answer; 0 when the user cancelled.
    int RemoveEntriesOfLoadCase(CLastVxRec* loadCase, int* asked, int* answer);

    // The clipboard row: name, type, generated mark, entry count, per entry the load-case index
    // (-1 none), gamma max, kind, gamma min and psi.
    void WriteClipboard(CBinaryWriter& out);
    // Takes the columns and rebuilds the entries from a checked row.
    void ApplyClipboard(const CKombKBClip& clip);
    std::vector<std::uint8_t> WriteClipboard();

    // Appends one entry with its factors (change flags 0).
    CEnkKombVxRec* AddEntry(CLastVxRec* loadCase, float gammaMax, int kind, float gammaMin,
                            float psi);
    // The report of the combination: the heading "name (type)", then the table of its entries;
    // with `first` 0 the table is not kept on one page with its head.
    virtual void Print(CVxPrintFile& pf, int first);

    std::int32_t m_generated = 0;

private:
    int m_pendingType = -1;  // the type a change of column 0 is about to replace
    int m_fileVersion = 0;
};
