// The framework's data object. A record class keeps its values in ordinary members and declares
// them as columns; from then on the framework reads, writes, copies, compares, formats, validates,
// saves and undoes them by column id.
//
// Two doors write a value. The set functions store it, record an undo item when it changed and
// run the after-write step (calculation progress, modified flag, status bits); program code,
// results and undo use them. The change functions validate (change flag 0x800), store, ask again
// after storing (0x1000) and notify the bindings; edits that bound views must see use them.
// A column id the class did not declare reads as 0 or empty and ignores writes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/VxDataSource.h"
#include "framework/data/VxRecordClasses.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordPtr.h"

class CVxFileLinks;
class CVxRecordList;

// Change flags passed with every change, notice and list operation.
enum VxChangeFlags : std::uint32_t {
    VXC_TYPE_BYTE = 0x1,
    VXC_TYPE_BOOL = 0x2,
    VXC_TYPE_INT = 0x4,
    VXC_TYPE_LONG = 0x8,
    VXC_TYPE_FLOAT = 0x10,
    VXC_TYPE_DOUBLE = 0x20,
    VXC_TYPE_STRING = 0x40,
    VXC_TYPE_TIME = 0x80,
    VXC_TYPE_LINK = 0x100,
    VXC_VALIDATE = 0x800,            // OnColumnChange may refuse or adjust before storing
    VXC_AFTER = 0x1000,              // OnColumnChange again after storing
    VXC_FROM_CONTROL = 0x2000,       // the displayed value from a bound control
    VXC_FROM_FIGURE = 0x100000,      // written by a figure
    VXC_FROM_DRAWOBJECT = 0x200000,  // written by a draw object of a figure
    VXC_MORE = 0x400000,             // more of the same bulk operation follow
    VXC_SUBLIST_INSERT = 0x800000,
    VXC_SUBLIST_REMOVE = 0x1000000,
    VXC_FROM_OWNED = 0x2000000,  // reached an owner through ValidateThroughOwners
    VXC_PASTED = 0x8000000,
    VXC_UNDO = 0x10000000,  // made by undo or redo
};

class CVxRecord : public CVxDataSource {
    VX_DECLARE_SERIAL(CVxRecord)
public:
    CVxRecord() = default;
    ~CVxRecord() override;

    // ---- declaring columns (called from DeclareColumns) ----
    static void DeclareRecordFlags(CVxDataExchange& dx, std::uint16_t flags);
    static void DeclareByte(CVxDataExchange& dx, std::uint8_t& member, int id, std::uint16_t flags,
                            std::uint16_t mask, const char* format, std::uint8_t def,
                            std::uint8_t min, std::uint8_t max, std::uint8_t userMin,
                            std::uint8_t userMax);
    static void DeclareBool(CVxDataExchange& dx, std::int32_t& member, int id, std::uint16_t flags,
                            std::uint16_t mask, std::int32_t def);
    static void DeclareInt(CVxDataExchange& dx, std::int32_t& member, int id, std::uint16_t flags,
                           std::uint16_t mask, const char* format, std::int32_t def,
                           std::int32_t min, std::int32_t max, std::int32_t userMin,
                           std::int32_t userMax);
    static void RedeclareInt(CVxDataExchange& dx, int id, std::uint16_t flags, std::uint16_t mask,
                             const char* format, std::int32_t def, std::int32_t min,
                             std::int32_t max, std::int32_t userMin, std::int32_t userMax);
    static void DeclareLong(CVxDataExchange& dx, std::int32_t& member, int id, std::uint16_t flags,
                            std::uint16_t mask, const char* format, std::int32_t def,
                            std::int32_t min, std::int32_t max, std::int32_t userMin,
                            std::int32_t userMax);
    static void DeclareFloat(CVxDataExchange& dx, float& member, int id, std::uint16_t flags,
                             std::uint16_t mask, const char* format, float def, float min,
                             float max, float userMin, float userMax);
    static void RedeclareFloat(CVxDataExchange& dx, int id, std::uint16_t flags, std::uint16_t mask,
                               const char* format, float def, float min, float max, float userMin,
                               float userMax);
    // A null default keeps the default declared before.
    static void DeclareString(CVxDataExchange& dx, std::string& member, int id, std::uint16_t flags,
                              std::uint16_t mask, const char* def);
    static void RedeclareString(CVxDataExchange& dx, int id, std::uint16_t flags,
                                std::uint16_t mask, const char* def);
    static void DeclareLink(CVxDataExchange& dx, CVxRecordPtr& member, int id, std::uint16_t flags);

    // ---- class hooks ----
    virtual void DeclareColumns(CVxDataExchange& dx) { (void)dx; }
    virtual void OnRecordInfoBuilt(CVxRecordInfo* info) { (void)info; }
    // Creates the record's sub-lists (overrides do so and then call the base).
    virtual void InitRecord() { m_bInitPending = false; }
    virtual bool CanRemove(int index, std::uint32_t flags, CVxDataDestination* sender);
    // The factory of the records of a sub-list; null in the base.
    virtual CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column);
    // The record classes a sub-list holds: every class CreateListRecord makes for it, for any
    // type value, or a base of them, or that it takes any record (CVxRecordClasses::AcceptAny).
    // A file's record of another class is refused, and so is every record of a list that
    // declares nothing. Nothing in the base.
    virtual void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const;
    // The member that holds the sub-list of a list type (null when the class has none).
    virtual CVxRecordList** GetSubListPtr(int listType);
    virtual int GetSubListType(const CVxRecordList* list) const {
        (void)list;
        return 0;
    }
    // Whether a sub-list holds what a calculation makes or fills anew every time (and nothing
    // else refers to): the document's copy taken before a calculation writes such lists apart
    // (CCalculationCopy).
    virtual bool IsCalculationOutput(const CVxRecordList* list) const {
        (void)list;
        return false;
    }
    // Whether the record lies, at any depth, in such a list.
    bool LiesInCalculationOutput() const;
    // The records of the tree below the record, itself included (what the copy before a
    // calculation writes when it writes the run record whole).
    std::size_t CountTree() const;
    // The status bits that stay valid after a change of the column (-1: an insert or removal).
    virtual int GetKeptStatus(int column) const;
    // Finds the record a link column's stored index names; null in the base.
    virtual CVxRecord* ResolveLink(int column, int storedIndex);
    // Validates (and may adjust) a value; false refuses it. `value` points at the column's type.
    virtual bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                int column);
    virtual void OnReplaced(CVxRecord* replaced) { (void)replaced; }
    // The display text of a column; format flags 0x01 group thousands, 0x02 short date, 0x04 long
    // date, 0x08 time of day, 0x10 the value plus `idBase` is a string-table id. A column that is
    // not available (a result whose status bits are not all valid) shows empty: not calculated is
    // never a number. The no-value marker shows "****" (not applicable). A number the user gave
    // shows the digits that read back as the value held (FormatStoredFloat); a result, and a
    // value the record holds as it derived it (HoldsDerivedValue), show their column's format.
    virtual std::string FormatValue(int column, int formatFlags = 0, int idBase = 0);
    // Whether the column holds exactly the value the record derives from its other columns (a
    // constant the program computed and the user has not typed over): it is shown, like a
    // result, in its column's format. False in the base: every value not a result was given.
    virtual bool HoldsDerivedValue(int column) {
        (void)column;
        return false;
    }
    // "Ikke beregnet": what a form field or a printout says in place of a result that is not
    // available.
    static constexpr unsigned kTextNotCalculated = 27470;

    // ---- data-source answers ----
    bool IsRecord() const override { return true; }
    CVxRecord* GetAt(int index) const override;
    int GetCount() const override { return 1; }
    int GetMaxCount() const override { return 1; }
    POSITION GetPositionAt(int index) const override;
    CVxRecord* GetNextAt(POSITION& pos) const override;
    void ColumnChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                       int column, int row, bool rejected) override;
    void DisconnectChildren() override;
    void RemoveChild(CVxDataSource* child) override;
    CVxDataSource* GetOwner() const override;

    // ---- the dictionary ----
    // Built once per class on first use, then kept by every record of the class.
    CVxRecordInfo* GetRecordInfo() {
        return m_pRecordInfo != nullptr ? m_pRecordInfo : BuildRecordInfo();
    }
    const CVxColInfo* GetColInfo(int column) { return GetRecordInfo()->GetColInfo(column); }
    int GetColumnType(int column);  // -1 for an undeclared id
    std::uint16_t GetColumnFlags(int column);
    std::uint16_t GetStatusMask(int column);
    std::string GetFormat(int column);
    float GetFloatDefault(int column);
    std::string GetTextDefault(int column);
    int GetColumnCount();
    int GetUnmaskedColumnCount();
    std::uint16_t GetRecordFlags();

    // ---- reads ----
    std::uint8_t GetByte(int column);
    std::int32_t GetInt(int column) {  // byte, bool, int and long columns
        const CVxColInfo* c = GetColInfo(column);
        if (c == nullptr) return 0;
        switch (c->m_type) {
            case VXCOL_BYTE:
                return *Member<std::uint8_t>(c);
            case VXCOL_BOOL:
            case VXCOL_INT:
            case VXCOL_LONG:
                return *Member<std::int32_t>(c);
            default:
                return 0;
        }
    }
    float GetFloat(int column) {  // read by the million in a calculation: kept inline
        const CVxColInfo* c = GetColInfo(column);
        return c != nullptr && c->m_type == VXCOL_FLOAT ? *Member<float>(c) : 0.0f;
    }
    double GetDouble(int column);  // double and float columns
    std::int64_t GetTime(int column);
    // Byte and int columns: the string-table text whose id is the value; text columns: the text.
    std::string GetText(int column);
    // The target an empty link column would take when asked for (GetLink), without taking it:
    // what ResolveLink finds from the index the link keeps; null for a link that holds a target,
    // an owned link and a link nothing is found for.
    CVxRecord* FindEmptyLinkTarget(int column);
    // The target of a link column; an empty link is first offered to ResolveLink.
    CVxRecord* GetLink(int column) {
        const CVxColInfo* c = GetColInfo(column);
        if (c != nullptr && c->m_type == VXCOL_LINK)
            if (CVxRecord* target = Member<CVxRecordPtr>(c)->m_pTarget) return target;
        return ResolveEmptyLink(column);
    }

    // ---- set functions ----
    void SetByte(std::uint8_t value, int column);
    void SetBool(std::int32_t value, int column);
    void SetInt(std::int32_t value, int column);
    void SetLong(std::int32_t value, int column);
    void SetFloat(float value, int column);
    void SetDouble(double value, int column);
    void SetString(std::string_view value, int column);
    void SetTime(std::int64_t value, int column);
    void SetLink(CVxRecord* target, int column);

    // ---- change functions: each returns the record now in place (another one after a
    // record-type change) ----
    CVxRecord* ChangeByte(std::uint8_t value, std::uint32_t flags, CVxDataDestination* sender,
                          int column);
    CVxRecord* ChangeInt(std::int32_t value, std::uint32_t flags, CVxDataDestination* sender,
                         int column);
    CVxRecord* ChangeLong(std::int32_t value, std::uint32_t flags, CVxDataDestination* sender,
                          int column);
    CVxRecord* ChangeFloat(float value, std::uint32_t flags, CVxDataDestination* sender,
                           int column);
    CVxRecord* ChangeDouble(double value, std::uint32_t flags, CVxDataDestination* sender,
                            int column);
    CVxRecord* ChangeString(std::string value, std::uint32_t flags, CVxDataDestination* sender,
                            int column);
    CVxRecord* ChangeTime(std::int64_t value, std::uint32_t flags, CVxDataDestination* sender,
                          int column);
    CVxRecord* ChangeLink(CVxRecord* target, std::uint32_t flags, CVxDataDestination* sender,
                          int column);
    // Replaces the record by one of the class the new type value asks for (through the owner
    // list) and returns the record now in place.
    CVxRecord* ChangeRecordType(std::int32_t value, int column);

    // ---- availability ----
    // Whether the column holds a value to show: an input column always, a result column while
    // the document says the kinds of result it shows are valid (CPxtDocument::AreResultsValid).
    bool IsColumnAvailable(int column);
    bool IsOverUtilised(int column);

    // ---- structure ----
    // Puts the record into a list (or takes the list's document): init, dictionary, defaults
    // (not while undoing), OnAttached.
    void AttachToList(CVxRecordList* list);
    CVxRecordList* GetOwnerList() const { return m_pOwnerList; }
    void SetOwnerList(CVxRecordList* list) { m_pOwnerList = list; }
    CVxRecord* GetOwnerRecord() const;
    // The index in the owner list; 0 outside lists.
    int GetIndex() const;
    void AddSubList(CVxRecordList* list);
    const std::vector<CVxRecordList*>& GetSubLists() const { return RelationsOrNone().subLists; }
    // Exchanges a sub-list (with undo); `member` holds it; another owner may give up its list.
    void ReplaceSubList(CVxRecordList* oldList, CVxRecordList* newList, CVxRecordList** member,
                        CVxRecord* otherOwner, CVxRecordList** otherMember);
    // Copies `count` columns (-1: all both have) position by position until the types differ;
    // columns flagged 0x100 are skipped; links go through SetLink.
    void CopyColumnsFrom(CVxRecord* source, int count = -1, bool notify = false);
    bool IsEqual(CVxRecord* other, int count = -1);
    void WriteDefaultValues();
    bool IsInitPending() const { return m_bInitPending; }
    // Runs OnAttached over the record and its sub-lists after a document was read.
    void AttachTree();
    void ResolveAllLinks();

    // ---- links ----
    void AddBackReference(CVxRecord* linking, int column);
    // Room for `more` back-references beyond those held, taken at once.
    void ReserveBackReferences(std::size_t more);
    // Removes the back-reference when there is one; nothing otherwise. Constant time when the
    // link tells where its back-reference is kept (every link set through SetLink or read from a
    // file does); the others keep their order.
    void RemoveBackReference(CVxRecord* linking, int column);
    // The back-references in the order they were added.
    const std::vector<CVxRecordRef>& GetBackReferences() const;
    // Where the target of the link column keeps the link's back-reference, when the link knows
    // and is right; -1 otherwise (the link is empty, or it does not know).
    int BackReferenceSlot(int column);
    // Takes `refs` as the back-references, in their order: each the back-reference of its
    // record's link column to this record, whose link learns where it is kept. For a reader
    // that puts back the back-references a copy wrote apart.
    void SetBackReferences(std::vector<CVxRecordRef> refs);
    // The back-references held now, in their order, as they stand (moves left out in a
    // BackReferenceMoves not made).
    std::vector<CVxRecordRef> HeldBackReferences() const;
    int GetBackReferenceCount() const {
        return m_relations
                   ? static_cast<int>(m_relations->backRefs.size()) - m_relations->removedBackRefs
                   : 0;
    }
    CVxRecord* FindLinkingRecord(const CVxDataSource* source) const;
    // The place of the back-reference of `linking`'s link column among the back-references live
    // now (as a file holds them); -1 when there is none.
    int BackReferencePlace(const CVxRecord* linking, int column) const;
    // Moves the back-reference of `linking`'s link column to `place` among those live now (from
    // a place after it: an undo puts a link back last, then where it was).
    void MoveBackReferenceTo(CVxRecord* linking, int column, int place);
    // Moves the back-reference of a link to the end of its target's list, as unlinking and
    // linking again would.
    static void MoveBackReferenceToEnd(CVxRecord* linking, int column);
    // ---- the scope objects: while one lives, every record on the thread behaves as it says
    // (their state is kept in one place at the top of VxRecord.cpp) ----
    // While one lives (the first of those nested), the records put into lists take the float
    // columns' defaults worked out once for each class: for runs of new records that no change of
    // a column's limits can come between (the results a calculation makes).
    class DefaultsRun {
    public:
        DefaultsRun();
        DefaultsRun(const DefaultsRun&) = delete;
        DefaultsRun& operator=(const DefaultsRun&) = delete;
        ~DefaultsRun();

    private:
        friend class CVxRecord;
        struct OfClass {
            const CVxRecordInfo* info;
            std::vector<float> floats;
        };
        const std::vector<float>& FloatsOf(const CVxRecordInfo& info);
        bool m_active;
        std::vector<OfClass> m_classes;
        std::size_t m_last = 0;  // the class asked for last (new records come in runs of one)
    };
    // While one lives, the moves of MoveBackReferenceToEnd that would give a target's list the
    // order it already has are left out: moving the last references of a list to its end, one
    // after the other in the order they stand, leaves it as it is. A target keeps which of its
    // references were moved so (a run of them); the moves are made after all where the run turns
    // out not to end the list (references after it that went meanwhile do not count), or is
    // broken, or the list is asked for or grows in between.
    class BackReferenceMoves {
    public:
        BackReferenceMoves();
        BackReferenceMoves(const BackReferenceMoves&) = delete;
        BackReferenceMoves& operator=(const BackReferenceMoves&) = delete;
        ~BackReferenceMoves();
    };
    void ClearOwnLinks();
    void ClearIncomingLinks();
    void TakeIncomingLinksFrom(CVxRecord* old);
    bool IsLinkColumn(int column);
    bool IsOwnedLink(int column);

    // Frees what the record holds (sub-lists, links both ways); the destructor's second half,
    // also run on a record that a replacement retires.
    void ReleaseReferences();
    // Releases and deletes a record: the way every owner deletes its records, so that the
    // release runs while the record is still whole.
    static void Delete(CVxRecord* record);
    // Stores a column's effective default into its member, without any notice.
    void StoreDefault(const CVxColInfo& column);
    // Stores every column's effective default of the dictionary (links untouched).
    void StoreDefaults(const CVxRecordInfo& info);

    // ---- file ----
    // Writes or reads the record body: columns in file order, the back-reference list, then the
    // sub-lists in place.
    void Serialize(CArchive& ar) override;
    // The load flags of the file being read (from the document's CheckFileVersion); false refuses
    // the file. Bit 1 old layout, 2 ask IsColumnInFile, 4 call OnColumnLoaded, 0x40 call
    // OnSubListLoaded after reading, 0x100 shift back-reference column ids; others are the
    // program layers'.
    virtual bool GetLoadFlags(CArchive& ar, int& flags);
    virtual bool IsColumnInFile(int column) {
        (void)column;
        return true;
    }
    // Whether every input column holds a number within the limits the program declared for it
    // (a column the record derives need only be a number; results are not inputs): what a file
    // or a paste may give the record.
    bool AreInputsWithinDeclaredLimits();
    // Whether the record computes the column from its other columns or from records it takes
    // them from, so that no user types it: read from a file, such a column must hold a number,
    // but the limits declared for typed values do not bind it.
    virtual bool IsDerivedColumn(int column) const {
        (void)column;
        return false;
    }
    virtual void OnColumnLoaded(int column, CArchive& ar) { (void)column, (void)ar; }
    // Writes a text column as the file holds it; `member` is the column's member. The base
    // writes the member's text; a record whose file keeps more in a column than the column
    // shows (read back in OnColumnLoaded) writes it here, without changing the record.
    virtual void WriteFileText(CArchive& ar, const std::string& member) const;
    virtual bool IsSubListInFile(CVxRecordList* list) {
        (void)list;
        return true;
    }
    virtual void OnSubListLoaded(CVxRecordList* list) { (void)list; }
    virtual int GetColumnIdShift(int column) {
        (void)column;
        return 0;
    }
    // Forgets every pointer to other records without touching them (reading the file failed).
    void OnLoadAborted() override;
    // The target a link column holds now, without resolving an empty one. Asked for the result
    // records a calculation looks up by the hundred thousand: kept inline.
    CVxRecord* PeekLink(int column) {
        const CVxColInfo* c = GetColInfo(column);
        return c != nullptr && c->m_type == VXCOL_LINK ? Member<CVxRecordPtr>(c)->m_pTarget
                                                       : nullptr;
    }
    // Shows 27372 when the file is newer than the program, then throws the archive exception of
    // the bad-schema cause.
    [[noreturn]] static void RefuseFile(CArchive& ar, bool tell);

    // Validates through the owner chain: each owner's OnColumnChange with 0x2000000 added, up
    // the chain while the owner's class validates its owners too.
    static bool ValidateThroughOwners(CVxRecord* record, void* value, std::uint32_t flags,
                                      CVxDataDestination* sender, int column);

    // Whether a value written now would be recorded for undo.
    bool IsRecordingUndo() const;

protected:
    // The after-write step of every stored value.
    void OnValueWritten(int column);
    // Takes a sub-list out of the registry (an embedded list, before its owner's members go).
    void ForgetSubList(CVxRecordList* list);

private:
    // Writes the columns, in file order, the links as `fileLinks` holds them when given (a
    // document file's write), else as they stand.
    void WriteColumns(CArchive& ar, const std::vector<CVxRecordInfo::FileColumn>& columns,
                      const CVxFileLinks* fileLinks);
    // The back-references live now, in their order, as compacting them (moves settled) would
    // leave them, without doing it: the record's own list when it has no empty slot and no move
    // left out, else put into `scratch`.
    const std::vector<CVxRecordRef>& LiveBackReferences(std::vector<CVxRecordRef>& scratch) const;
    CVxRecordInfo* BuildRecordInfo();
    // GetLink past a link that holds its target: an empty link offered to ResolveLink.
    CVxRecord* ResolveEmptyLink(int column);
    template <class T>
    T* Member(const CVxColInfo* c) {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + c->m_offset);
    }
    const CVxColInfo* ColumnOf(int column, std::initializer_list<int> types);
    template <class T, class Item>
    void SetNumber(T value, int column, std::initializer_list<int> types);
    template <class T, class Item>
    void SetNumberAt(const CVxColInfo* c, T value, int column);
    // Records the undo item of a number's change (apart, so that the write itself stays small).
    template <class T, class Item>
    void RecordUndo(int column, T old);
    void OnValueWritten(const CVxColInfo* c, int column);
    // OnValueWritten's mask of the document's status bits.
    void MaskDocumentStatus(int column);
    // ColumnChanged (this record, flags, sender, column, row -1, not rejected) after a stored
    // value: the owner list and the record told without virtual calls when their classes keep
    // the framework's own notices (TellColumnChanged).
    void NotifyWritten(std::uint32_t flags, CVxDataDestination* sender, int column);
    void NotifyWrittenToAll(std::uint32_t flags, CVxDataDestination* sender, int column);
    // The short road's end when the write is recorded for undo.
    CVxRecord* FinishQuietFloat(int column, float old);
    template <class T>
    CVxRecord* ChangeNumber(T value, std::uint32_t flags, CVxDataDestination* sender, int column,
                            std::uint32_t typeBit, void (CVxRecord::*set)(T, int));
    CVxRecord* FinishChange(CVxRecord* record, void* value, std::uint32_t flags,
                            CVxDataDestination* sender, int column, std::uint32_t typeBit);
    bool Validate(void* value, std::uint32_t flags, CVxDataDestination* sender, int column);

    bool m_bInitPending = true;  // first: it fills the bytes the base class leaves over
    int m_loadFlags = 0;         // of the file the record was read from
    CVxRecordList* m_pOwnerList = nullptr;
    CVxRecordInfo* m_pRecordInfo = nullptr;
    // The link member of a link column; null for another column.
    CVxRecordPtr* LinkMember(int column);
    // Where the back-reference of this record's link to `old` stands there, when the undo item
    // of the link's change is to put it back at its place; -1 when no item is or it need not.
    int PlaceForUndo(const CVxRecord* old, int column, const CVxRecordPtr* link) const;
    // BackReferencePlace with the linking record's link member (or null) at hand.
    int BackReferencePlaceOf(const CVxRecord* linking, int column, const CVxRecordPtr* link) const;
    // AddBackReference and RemoveBackReference with the linking record's link member (or null)
    // at hand.
    void AddBackReferenceOf(CVxRecord* linking, int column, CVxRecordPtr* link);
    void RemoveBackReferenceOf(CVxRecord* linking, int column, CVxRecordPtr* link);
    // Drops the removed back-references' empty slots and tells the links where theirs now are.
    void CompactBackReferences() const;
    // Makes the moves left out for this target in a BackReferenceMoves (see there), or forgets
    // them when the list would keep its order.
    void SettleMoves() const;

    // The sub-lists and the back-references, made with the first of them: most records (the
    // results a calculation makes by the thousand) have neither. A removed back-reference leaves
    // an empty slot (null record) until the list is compacted, so that removing one keeps the
    // order of the others without moving them.
    struct Relations {
        std::vector<CVxRecordList*> subLists;
        std::vector<CVxRecordRef> backRefs;
        int removedBackRefs = 0;
        // The slots of the first and last back-reference moved in a BackReferenceMoves whose
        // moves were left out; -1 when none is.
        int movedFirst = -1;
        int movedLast = -1;
    };
    Relations& MakeRelations() const {
        if (!m_relations) m_relations = std::make_unique<Relations>();
        return *m_relations;
    }
    const Relations& RelationsOrNone() const { return m_relations ? *m_relations : kNoRelations; }
    static const Relations kNoRelations;
    mutable std::unique_ptr<Relations> m_relations;
};
