// The material list of the timber beam (list 114). The beam uses its first material; the list
// copies that material to the clipboard and pastes one back over it: the kind first, then the
// columns of the material binding (CRodOvoviMaterInfo) as one binding row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "timber/TreMaterVxList.h"

class CVxPrintFile;
class CVxDataObject;

class CRodOvoviMaterList : public CTreMaterVxList {
    VX_DECLARE_SERIAL(CRodOvoviMaterList)
public:
    // The run record's validation of the material (check 11): 1 sound, 0 not.
    int GetStatusFlags() const override;

    // The clipboard body of the first material: int32 kind, then the binding's row (int32 row
    // count 1, then every bound column); empty without a material.
    std::vector<std::uint8_t> CreateClipboardData();
    bool CopyToClipboard();
    // Pastes a body over the first material (made when the list is empty). The body is checked
    // whole first: kind 0 to 2, exactly the columns the binding of that kind holds, the kind
    // column equal to the kind, a strength class of the kind's table, a service class 0 to 2,
    // every value finite and within its column's limits. Then, in one undo action, the kind is
    // changed (a record of the kind's class takes the material's place) and the values written.
    // Data that fail change nothing, show the paste-failed text and answer false.
    bool PasteData(const std::vector<std::uint8_t>& data);
    // Pastes the materials format when the clipboard holds it; false otherwise or when refused.
    bool PasteFromClipboard();

    // The report group "Materialdata" of the first material: kind, strength class (the names of
    // the kind's classes), service class, gamma_M, k_sys, the characteristic values and, for solid
    // timber, the mean density. 0 without a material.
    int Print(CVxPrintFile& pf);
    // The report's material block: Print.
    void PrintMaterials(CVxPrintFile& pf) override { Print(pf); }

    // ---- the project tree (timber model) ----
    // Group 0, when made: the material form and the materials format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    bool PasteFrom(const CVxDataObject& data) override;

private:
    bool IsTimber() const;
    bool CheckBody(const std::vector<std::uint8_t>& data, std::int32_t* kind);
};
