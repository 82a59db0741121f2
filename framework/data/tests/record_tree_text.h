// A record tree as memory holds it, as text to compare: for a test that an operation (a save, a
// comparison with the file) changes nothing of it.
#pragma once

#include <map>
#include <string>

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"

// One line a record, named by its path from the root ("2.0/1.3": record 3 of the second list of
// record 0 of the third list of the root): its class, its lists' counts, each link's target and
// the slot its back-reference takes at the target, and its back-references (linking record and
// column) in their order. The links' order of back-references, their slots and the lists' records
// are what compacting, dropping or resolving while writing would change.
inline std::string RecordTreeText(CVxRecord& root) {
    std::map<const CVxRecord*, std::string> names;
    std::vector<CVxRecord*> order;
    const auto collect = [&](auto&& self, CVxRecord& record, const std::string& name) -> void {
        names[&record] = name;
        order.push_back(&record);
        int listIndex = 0;
        for (CVxRecordList* list : record.GetSubLists()) {
            if (list == nullptr) continue;
            int index = 0;
            for (POSITION pos = list->GetHeadPosition(); pos != nullptr; ++index)
                self(self, *list->GetNext(pos),
                     name + (name.empty() ? "" : ".") + std::to_string(listIndex) + "/" +
                         std::to_string(index));
            ++listIndex;
        }
    };
    collect(collect, root, "");
    const auto nameOf = [&](const CVxRecord* record) -> std::string {
        if (record == nullptr) return "-";
        const auto found = names.find(record);
        return found != names.end() ? "[" + found->second + "]" : "(outside)";
    };
    std::string text;
    for (CVxRecord* record : order) {
        text += nameOf(record) + " " + record->GetRuntimeClass()->m_lpszClassName + " lists";
        for (CVxRecordList* list : record->GetSubLists())
            text += " " + std::to_string(list != nullptr ? list->GetCount() : -1);
        text += "; links";
        for (std::uint16_t id : record->GetRecordInfo()->GetLinkColumns())
            text += " " + std::to_string(id) + ":" + nameOf(record->PeekLink(id)) + "@" +
                    std::to_string(record->BackReferenceSlot(id));
        text += "; back";
        for (const CVxRecordRef& ref : record->HeldBackReferences())
            text += " " + nameOf(ref.m_pRecord) + ":" + std::to_string(ref.m_nColumn);
        text += "\n";
    }
    return text;
}
