// The combination list of the beam (list 119): the owning list of CKombKBRec, its positions among
// the active, ultimate and serviceability combinations, the removal of a load case's entries, the
// clipboard of the whole list or one combination, and the generation of combinations to EN 1990
// from the load cases' categories and dominant flags:
//   ultimate: "Ingen dominerende" (6.10a), then one per dominant case (6.10b, the case leading);
//   serviceability: "Tilnærmet permanent", then per dominant case a characteristic and a
//   frequent combination with that case leading.
// Which load cases take part, and with which factors, each load case answers from the run
// record's annex (a case of category 0 takes part in none); the self-weight case enters as
// permanent, every other case as variable.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VxRecordList.h"

class CKombKBRec;
class CLastKBRec;
class CLastVxRec;
class CVxPrintFile;

class CKombinasjonerKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CKombinasjonerKBList)
public:
    // Replaces the generated ultimate combinations; answers how many it made.
    int GenerateUls();
    // Replaces the generated serviceability combinations; answers one more than the number of
    // dominant cases used (each of them makes two combinations).
    int GenerateSls();

    // Position among the combinations whose type is not -2 / of types 1-3 / of types 0 and 8;
    // -1 when the combination is not one of them.
    int GetActiveIndex(const CVxRecord* combination) const;
    int GetSlsIndex(const CVxRecord* combination) const;
    int GetUlsIndex(const CVxRecord* combination) const;
    // Whether some combination has type 0 / one of types 1, 2, 3.
    bool HasUlsCombination() const;
    bool HasSlsCombination() const;

    // Every combination gives up its entries of the load case; the question 2578 is put at most
    // once. 0 when the user cancelled.
    int RemoveEntriesOfLoadCase(CLastVxRec* loadCase);

    // The clipboard of the whole list: int32 count, then every combination's row.
    std::vector<std::uint8_t> WriteAll() const;
    // Replaces the whole list by the data / appends one combination. The data are read and
    // checked whole first: unsound data show the failure text and change nothing (false). The
    // change is one undo action.
    bool PasteAll(const std::vector<std::uint8_t>& bytes);
    bool PasteOne(const std::vector<std::uint8_t>& bytes);

    // Whether the run record finds the combinations sound (1) or not (0).
    int GetStatusFlags() const override;

    // Heading "Lastkombinasjoner" (level 1), then every combination's report.
    void Print(CVxPrintFile& pf);
    static constexpr std::int32_t kMaxCombinations = 10000;

private:
    // Removes the generated combinations whose type the test accepts.
    template <class TypeTest>
    void RemoveGenerated(TypeTest test);
    // Appends a generated combination with the name, type and change flags.
    CKombKBRec* AppendGenerated(const std::string& name, int type, std::uint32_t flags);
    // Gives the combination one entry per load case that takes part.
    void AddEntries(CKombKBRec* combination, int type, CLastKBRec* dominant);
    std::vector<CLastKBRec*> LoadCases() const;
    bool Store(const std::vector<std::uint8_t>& bytes, bool wholeList);
    template <class Test>
    int IndexAmong(const CVxRecord* combination, Test test) const;
};
