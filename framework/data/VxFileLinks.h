// How a document's file holds the links of its record tree, learnt from the tree without changing
// it: an empty link its record resolves (CVxRecord::ResolveLink, from the index the link keeps or
// from the record's place) is held resolved, as opening the file makes it, with its back-reference
// after the target's own; a list that writes its linked records only
// (CVxRecordList::WritesLinkedRecordsOnly) holds those, and a link to one of them holds its place
// among them. A save and the document's comparison with its file both write through it, so that
// what is compared is what is saved.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/VxRecordPtr.h"

class CVxColInfo;
class CVxRecord;
class CVxRecordList;

class CVxFileLinks {
public:
    // Learns the empty links of the tree below `root` (itself included; none for null) that
    // their records resolve, in the order CVxRecord::ResolveAllLinks resolves them.
    explicit CVxFileLinks(CVxRecord* root);

    // The target the file holds for a link of `record` (its column `kind`): the link's own, or
    // the one its record resolves an empty link to; null for none.
    CVxRecord* TargetOf(const CVxRecord& record, const CVxColInfo* kind,
                        const CVxRecordPtr& link) const {
        if (link.m_pTarget != nullptr || m_targets.empty()) return link.m_pTarget;
        const auto found = m_targets.find({&record, kind});
        return found != m_targets.end() ? found->second : nullptr;
    }
    // The back-references the file holds for `record`: `live` (its own, in their order), then
    // those of the links resolved to it; `scratch` holds them when they are more.
    const std::vector<CVxRecordRef>& BackReferencesOf(const CVxRecord& record,
                                                      const std::vector<CVxRecordRef>& live,
                                                      std::vector<CVxRecordRef>& scratch) const;
    // Whether the file holds the record of `list`: every record, or for a list that writes its
    // linked records only, one that a link (its own or one resolved) reaches.
    bool Holds(const CVxRecordList& list, const CVxRecord& record) const;
    // The index the file holds for a link to `target`: its place among the records the file
    // holds of its list (0 for a record in no list).
    int IndexOf(const CVxRecord& target) const;

private:
    void Learn(CVxRecord& record);

    // The targets of the resolved links, by linking record and column.
    std::map<std::pair<const CVxRecord*, const CVxColInfo*>, CVxRecord*> m_targets;
    // The back-references of the resolved links, by target, in the order they are resolved.
    std::unordered_map<const CVxRecord*, std::vector<CVxRecordRef>> m_added;
};
