// The column dictionary of one record class: every column's id, kind, flags and limits, in the
// order the class declared them and in the order files store them.
//
// A dictionary is built the first time a record of its class needs it: the class declares its
// columns (base classes first), then the user limits stored in the per-user settings under
// "Grenser:" + class name, key "Felt" + column id, are applied. It lives until the program ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxColInfo.h"
#include "platform/object.h"
#include "platform/wordmap.h"

class CVxRecord;

// Record-class flags.
enum VxRecordFlags : std::uint16_t {
    VXR_VALIDATE_OWNERS = 1,  // changes are also validated by the owner records
    VXR_KEEP_STATUS = 2,      // changes never clear the document's status bits
};

class CVxRecordInfo : public CObject {
public:
    explicit CVxRecordInfo(const CRuntimeClass* recordClass) : m_pClass(recordClass) {}

    // The dictionary of a record class, or null before one was built.
    static CVxRecordInfo* Find(const CRuntimeClass* recordClass);
    // Enters a dictionary in the program's list of dictionaries, which owns it.
    static CVxRecordInfo* Adopt(std::unique_ptr<CVxRecordInfo> info);

    const CRuntimeClass* GetRecordClass() const { return m_pClass; }
    int GetColumnCount() const { return static_cast<int>(m_order.size()); }
    int GetMaskedCount() const { return m_maskedCount; }
    std::uint16_t GetStatusMasks() const { return m_statusMasks; }
    std::uint16_t GetRecordFlags() const { return m_recordFlags; }
    void SetRecordFlags(std::uint16_t flags) { m_recordFlags = flags; }

    // Enters a column. A new id is appended to the declaration order; an id declared before is
    // given the new kind in place and keeps its place in both orders.
    CVxColInfo* AddColumn(std::uint16_t id, std::unique_ptr<CVxColInfo> kind);
    // The kind of a column, or null for an id the class did not declare. Asked for every value
    // read or written, so small ids are answered from a table by id.
    CVxColInfo* GetColInfo(int id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < m_byId.size())
            return m_byId[static_cast<std::size_t>(id)];
        return id < kDirectIds ? nullptr : FindColInfo(id);
    }
    // The kind of a column of a small id from the table; null for others (GetColInfo finds them).
    CVxColInfo* GetDirectColInfo(int id) const {
        return static_cast<unsigned>(id) < m_byId.size() ? m_byId[static_cast<unsigned>(id)]
                                                         : nullptr;
    }
    // Column ids in the order first declared.
    const std::vector<std::uint16_t>& GetDeclarationOrder() const { return m_order; }
    // The kinds of the columns in declaration order (every new record takes each one's default).
    const std::vector<const CVxColInfo*>& GetDeclaredKinds() const { return m_kinds; }
    // The same split for the defaults a new record takes: the float columns (every result
    // column) by the place of their members, and the others but the links in declaration order.
    // Columns sharing a member are all among the others, so that the last declared one's default
    // stays in it.
    const std::vector<const CVxFloatColInfo*>& GetFloatKinds() const { return m_floatKinds; }
    const std::vector<const CVxColInfo*>& GetOtherKinds() const { return m_otherKinds; }
    // The float columns' members in runs of members one after the other: a run of `count`
    // floats from `offset` takes the defaults from `first` of FloatDefaults().
    struct FloatRun {
        int offset;
        int first;
        int count;
    };
    const std::vector<FloatRun>& GetFloatRuns() const { return m_floatRuns; }
    // The effective default of every float column, in the order of GetFloatKinds.
    std::vector<float> FloatDefaults() const;
    // Ids of the link columns in declaration order.
    const std::vector<std::uint16_t>& GetLinkColumns() const { return m_links; }
    // Column ids in the order files store them (the 17-bucket map order).
    // (Kept once made: every record written asks for it.)
    const std::vector<std::uint16_t>& GetFileOrder() const {
        if (m_fileOrder.size() != m_order.size()) m_fileOrder = m_map.Keys();
        return m_fileOrder;
    }

    // A column as a file holds it, in file order: its kind, its member's offset and the bytes of
    // its value, 0 for the texts and links, which are written their own way. The first column of
    // a run of columns of fixed size carries the run's bytes in all (at most kMaxFileRun), so that
    // a record writes a run in one step.
    struct FileColumn {
        const CVxColInfo* kind;
        int offset;
        std::uint16_t type;
        std::uint16_t bytes;
        std::uint32_t runBytes;
    };
    static constexpr std::uint32_t kMaxFileRun = 1024;
    // (Kept once made, as the file order: every record written asks for it.)
    const std::vector<FileColumn>& GetFileColumns() const {
        if (m_fileColumns.size() != m_order.size()) MakeFileColumns();
        return m_fileColumns;
    }

    // Stores every column's effective default into the record's members, without notices (links
    // untouched).
    void WriteDefaults(CVxRecord* record) const;
    // Applies the user limits stored for every column but the links, in declaration order.
    void ReadUserLimits();
    // What a program start gives every dictionary built so far: the limits its class declared,
    // then the ones stored for this user (the program's settings may have changed since it was
    // built, as when a program is started again in the same process).
    static void ReadAllUserLimits();
    // Stores a column's current limits text in the per-user settings.
    bool WriteUserLimits(int id) const;
    // "Grenser:" + the class name.
    std::string GetLimitsSection() const;

private:
    // Ids below this are kept in the table by id as well as in the map.
    static constexpr int kDirectIds = 1024;
    CVxColInfo* FindColInfo(int id) const;
    void MakeFileColumns() const;
    void Recount();

    const CRuntimeClass* m_pClass;
    std::uint16_t m_recordFlags = 0;
    std::uint16_t m_statusMasks = 0;
    int m_maskedCount = 0;
    CMapWordTo<std::unique_ptr<CVxColInfo>> m_map;
    mutable std::vector<std::uint16_t> m_fileOrder;  // the map's keys, made on first use
    mutable std::vector<FileColumn> m_fileColumns;   // made from them on first use
    std::vector<CVxColInfo*> m_byId;                 // the map's kinds of the ids below kDirectIds
    std::vector<std::uint16_t> m_order;
    std::vector<const CVxColInfo*> m_kinds;  // the kinds of m_order's ids
    std::vector<const CVxFloatColInfo*> m_floatKinds;
    std::vector<FloatRun> m_floatRuns;
    std::vector<const CVxColInfo*> m_otherKinds;
    std::vector<std::uint16_t> m_links;
};

// What a record class declares its columns into: the dictionary being built and the record whose
// members give the columns' places.
class CVxDataExchange : public CObject {
public:
    CVxDataExchange(CVxRecordInfo* info, CVxRecord* record) : m_pInfo(info), m_pRecord(record) {}
    CVxRecordInfo* m_pInfo;
    CVxRecord* m_pRecord;

    // The place of a member of the record being declared.
    int OffsetOf(const void* member) const;
};
