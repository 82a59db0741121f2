/*
 * Keeps one column dictionary per record class and works out from the declared columns the tables
 * used for storing records and filling in defaults. Adopt enters a dictionary in a process-wide
 * map, where Find looks it up. AddColumn takes a column and has Recount rebuild the tables over
 * all columns, while the file layout is dropped and made again when next asked for. User limits go
 * to and from the per-user settings, one section per class.
 */
#include "framework/data/VxRecordInfo.h"

#include <algorithm>
#include <unordered_map>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxRecord.h"

namespace {

std::unordered_map<const CRuntimeClass*, std::unique_ptr<CVxRecordInfo>>& Dictionaries() {
    static std::unordered_map<const CRuntimeClass*, std::unique_ptr<CVxRecordInfo>> map;
    return map;
}

// The class found last, looked at first: new records come in runs of one class.
struct FoundLast {
    const CRuntimeClass* recordClass = nullptr;
    CVxRecordInfo* info = nullptr;
};
FoundLast foundLast;

}  // namespace

CVxRecordInfo* CVxRecordInfo::Find(const CRuntimeClass* recordClass) {
    if (recordClass != nullptr && recordClass == foundLast.recordClass) return foundLast.info;
    auto& map = Dictionaries();
    auto it = map.find(recordClass);
    // A miss is not remembered, so a class asked for too early is found once its dictionary is
    // adopted.
    if (it == map.end()) return nullptr;
    foundLast = {recordClass, it->second.get()};
    return foundLast.info;
}

CVxRecordInfo* CVxRecordInfo::Adopt(std::unique_ptr<CVxRecordInfo> info) {
    CVxRecordInfo* raw = info.get();
    foundLast = {};  // it may be the one this replaces
    // A dictionary already held for the class is destroyed here with its columns, so pointers to
    // either end with it.
    Dictionaries()[raw->m_pClass] = std::move(info);
    return raw;
}

CVxColInfo* CVxRecordInfo::AddColumn(std::uint16_t id, std::unique_ptr<CVxColInfo> kind) {
    CVxColInfo* raw = kind.get();
    // Must be asked before SetAt, after which every id is known.
    const bool known = m_map.Find(id) != nullptr;
    m_map.SetAt(id, std::move(kind));
    if (id < kDirectIds) {
        // The table reaches only to the highest small id declared: a first column 5 makes six
        // entries, with null in 0 to 4 for undeclared ids.
        if (m_byId.size() <= id) m_byId.resize(std::size_t{id} + 1, nullptr);
        m_byId[id] = raw;
    }
    if (!known) {
        m_order.push_back(id);
        if (raw->m_type == VXCOL_LINK) m_links.push_back(id);
    }
    // Clearing is needed when a known id gets a new kind: the column count stays the same, so
    // GetFileColumns would keep entries pointing to the replaced kind.
    m_fileColumns.clear();
    Recount();
    return raw;
}

void CVxRecordInfo::MakeFileColumns() const {
    m_fileColumns.clear();
    std::size_t runStart = 0;
    for (std::uint16_t id : GetFileOrder()) {
        const CVxColInfo* c = GetColInfo(id);
        std::uint16_t bytes = 0;
        switch (c->m_type) {
            case VXCOL_BYTE:
                bytes = 1;
                break;
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
            case VXCOL_FLOAT:
            case VXCOL_TIME:
                bytes = 4;
                break;
            case VXCOL_DOUBLE:
                bytes = 8;
                break;
            default:
                break;
        }
        m_fileColumns.push_back({c, c->m_offset, c->m_type, bytes, bytes});
        const std::size_t last = m_fileColumns.size() - 1;
        FileColumn& first = m_fileColumns[runStart];
        // Columns of 4, 4, 8, 0 and 4 bytes get runBytes 16, 0, 0, 0 and 4: the text or link ends
        // the run, and the column after it starts another. A run may reach exactly 1024 bytes.
        if (bytes == 0 || first.bytes == 0 || first.runBytes + bytes > kMaxFileRun) {
            runStart = last;  // a column of its own, or the first of a new run
        } else if (last != runStart) {
            first.runBytes += bytes;
            m_fileColumns[last].runBytes = 0;
        }
    }
}

// Starts afresh from m_order each time, so no table keeps a pointer to a kind AddColumn has
// replaced.
void CVxRecordInfo::Recount() {
    m_statusMasks = 0;
    m_maskedCount = 0;
    m_kinds.clear();
    for (std::uint16_t id : m_order) {
        const CVxColInfo* c = GetColInfo(id);
        m_kinds.push_back(c);
        m_statusMasks |= c->m_statusMask;
        if (c->m_statusMask != 0) ++m_maskedCount;
    }
    m_floatKinds.clear();
    m_otherKinds.clear();
    std::vector<int> offsets;
    for (const CVxColInfo* c : m_kinds) {
        if (c->m_type == VXCOL_LINK) continue;
        offsets.push_back(c->m_offset);
        if (c->m_type == VXCOL_FLOAT)
            m_floatKinds.push_back(static_cast<const CVxFloatColInfo*>(c));
        else
            m_otherKinds.push_back(c);
    }
    std::sort(offsets.begin(), offsets.end());
    // One shared offset, as in 8, 12, 12, moves every column but the links to m_otherKinds, not
    // just the two that share it. Storing floats apart from the rest would lose the declaration
    // order that decides which default stays.
    if (std::adjacent_find(offsets.begin(), offsets.end()) != offsets.end()) {
        m_floatKinds.clear();
        m_otherKinds.clear();
        for (const CVxColInfo* c : m_kinds)
            if (c->m_type != VXCOL_LINK) m_otherKinds.push_back(c);
    }
    std::sort(m_floatKinds.begin(), m_floatKinds.end(),
              [](const CVxColInfo* a, const CVxColInfo* b) { return a->m_offset < b->m_offset; });
    m_floatRuns.clear();
    for (std::size_t i = 0; i < m_floatKinds.size(); ++i) {
        const int offset = m_floatKinds[i]->m_offset;
        FloatRun* last = m_floatRuns.empty() ? nullptr : &m_floatRuns.back();
        // Needs the sort by offset above. Floats at 16, 20, 24 and 40 give the runs {16, 0, 3} and
        // {40, 3, 1}.
        if (last != nullptr &&
            offset == last->offset + last->count * static_cast<int>(sizeof(float)))
            ++last->count;
        else
            m_floatRuns.push_back({offset, static_cast<int>(i), 1});
    }
}

// Entry i belongs to m_floatKinds[i], which is what lets a run's first index this list.
std::vector<float> CVxRecordInfo::FloatDefaults() const {
    std::vector<float> defaults;
    defaults.reserve(m_floatKinds.size());
    for (const CVxFloatColInfo* c : m_floatKinds) defaults.push_back(c->EffectiveDefault());
    return defaults;
}

CVxColInfo* CVxRecordInfo::FindColInfo(int id) const {
    // Checked before the cast to 16 bits, which would turn 65537 into 1 and find another column.
    if (id < 0 || id > 0xFFFF) return nullptr;
    const std::unique_ptr<CVxColInfo>* kind = m_map.Find(static_cast<std::uint16_t>(id));
    return kind != nullptr ? kind->get() : nullptr;
}

void CVxRecordInfo::WriteDefaults(CVxRecord* record) const {
    record->StoreDefaults(*this);
}

std::string CVxRecordInfo::GetLimitsSection() const {
    return std::string("Grenser:") + m_pClass->m_lpszClassName;
}

void CVxRecordInfo::ReadUserLimits() {
    const CAppUserFile user;
    const std::string section = GetLimitsSection();
    for (std::uint16_t id : m_order) {
        CVxColInfo* c = GetColInfo(id);
        if (c->m_type == VXCOL_LINK) continue;
        std::string text;
        user.GetStringToBuffer(section, GetNumberedKey("Felt", id, true), "", text, 100);
        c->SetLimitsText(text);
    }
}

void CVxRecordInfo::ReadAllUserLimits() {
    for (const auto& [recordClass, info] : Dictionaries()) {
        (void)recordClass;
        // Goes back to the declared limits first, so that the stored text is applied over the
        // declaration and not over limits set earlier in the process.
        for (std::uint16_t id : info->m_order) info->GetColInfo(id)->RestoreDeclaredLimits();
        info->ReadUserLimits();
    }
}

bool CVxRecordInfo::WriteUserLimits(int id) const {
    const CVxColInfo* c = GetColInfo(id);
    if (c == nullptr) return false;
    CAppUserFile user;
    // Section and key must stay the same as in ReadUserLimits, or stored limits are not found
    // again.
    return user.WriteString(GetLimitsSection(), GetNumberedKey("Felt", id, true),
                            c->GetLimitsText());
}

// Counts bytes from the start of the CVxRecord part, so the member must lie within m_pRecord's own
// object.
int CVxDataExchange::OffsetOf(const void* member) const {
    return static_cast<int>(static_cast<const char*>(member) -
                            reinterpret_cast<const char*>(m_pRecord));
}
