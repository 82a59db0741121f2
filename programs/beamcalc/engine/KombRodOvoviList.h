// The combination list of the timber beam (list 119). In the timber model it copies all
// combinations under "PXTW RodOvovi Alle trekombinasjoner EU" (int32 count, then every
// combination's timber body) and pastes them back, replacing the existing combinations, or
// appends one combination from "PXTW RodOvovi En trekombinasjon EU"; the statics model keeps the
// continuous beam's clipboard.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "statics/KombinasjonerKBList.h"

class CVxDataObject;

class CKombRodOvoviList : public CKombinasjonerKBList {
    VX_DECLARE_SERIAL(CKombRodOvoviList)
public:
    // The data group's views in the timber model; nothing in the statics model.
    std::optional<InputDataGroup> GetDataGroup(int group) const;

    // All combinations: the timber bodies in the timber model, else the continuous beam's rows.
    std::vector<std::uint8_t> CreateClipboardData() const;
    bool CopyToClipboard() const;
    // Replaces every combination by the bodies of the data / appends one combination. The data
    // are read and checked whole first (count, rows, load-case indices, lateral rows one per span
    // and within their limits, nothing left over); unsound data, or a list outside the timber
    // model, show the paste-failed text and change nothing (false). The change is one undo
    // action.
    bool PasteAllTimber(const std::vector<std::uint8_t>& bytes);
    bool PasteOneTimber(const std::vector<std::uint8_t>& bytes);
    // In the timber model, when the clipboard holds neither continuous-beam format, the timber
    // formats (all first); then the continuous beam's paste of its own formats. True when
    // something was pasted.
    bool PasteFromClipboard();

    // ---- the project tree (timber model) ----
    // Groups 0, 2 and 6 take the data of CombinationListDataGroup when made.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    // All combinations under the whole-list timber format.
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    // The data's formats as PasteFromClipboard takes the clipboard's.
    bool PasteFrom(const CVxDataObject& data) override;

private:
    bool IsTimber() const;
    bool StoreTimber(const std::vector<std::uint8_t>& bytes, bool wholeList);
};
