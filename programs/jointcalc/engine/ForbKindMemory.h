// What a fastener record of one kind held in the columns only that kind has, kept through the
// changes of kind that replace the record: a kind chosen back takes its values again (a nail's
// shank after "Udefinert" and back to "Spiker", a bolt's grade after nails and back). The memory
// rides on the records in memory only; a file keeps none of it, and no note promises it.
#pragma once

#include <map>
#include <vector>

class CVxRecord;

namespace jointcalc {

class CForbKindMemory {
public:
    // Keeps what `record` of fastener kind `kind` holds in `columns` (number columns only).
    void Keep(CVxRecord& record, int kind, const std::vector<int>& columns);
    // Gives `record` of fastener kind `kind` what a record of that kind held when it was kept;
    // nothing when none was.
    void GiveBack(CVxRecord& record, int kind) const;

private:
    struct Value {
        int column;
        int type;
        double number;
    };
    std::map<int, std::vector<Value>> m_kinds;
};

}  // namespace jointcalc
