// The common base of records and record lists: the bindings through which grids, controls, tree
// nodes and figures hear that a column changed, the data-group nodes that show the source, the
// owning document, and a small state byte.
//
// Every value write ends in ColumnChanged: the sending control first (when the change came from a
// control), then every binding of the column, then every binding of all columns (0xFFFF), then
// OnDataChanged. A rejected change reaches only the sender.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/data/VxDataDestination.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/fixed_pool.h"
#include "platform/list.h"
#include "platform/object.h"

class CPxtDocument;
class CVxChangeView;
class CVxDataObject;
class CVxDisplayingNode;
class CVxRecord;
class CVxUndoItem;

// Column id of the bindings that want every column.
inline constexpr std::uint16_t VX_ALL_COLUMNS = 0xFFFF;

class CVxDataSource : public CObject {
    VX_DECLARE_SERIAL(CVxDataSource)
public:
    enum StateBits : std::uint8_t {
        stateNoUndo = 1,        // records no undo items (set while tearing down)
        stateDisconnected = 2,  // Disconnect has run
        stateReplacing = 4,     // taking part in a replacement
    };

    CVxDataSource() = default;
    ~CVxDataSource() override;

    // Records and lists come and go by the hundred thousand in a calculation: from pools by
    // size, so that taking one is cheap and those made together lie together.
    static void* operator new(std::size_t size) { return CSizedPools::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { CSizedPools::Free(p, size); }

    // ---- what records and lists answer ----
    virtual bool IsRecord() const { return false; }
    virtual bool IsList() const { return false; }
    virtual CVxRecord* GetAt(int index) const;
    virtual int GetCount() const { return 0; }
    virtual int GetMaxCount() const { return 1; }
    virtual bool CanInsertAt(int index) const;
    virtual bool CanRemoveAt(int index) const;
    virtual bool CanRemoveRecordAt(int index) const;
    virtual bool CanRemoveRecord(CVxRecord* record) const;
    // Of the records at these indices (ascending), those that may be removed together. A source
    // whose records take others with them asks the user once for the whole set; the base asks
    // each record alone.
    virtual std::vector<int> RemovableRecordsAt(const std::vector<int>& indices) const;
    virtual bool CanDeleteAt(int index) const { return CanRemoveAt(index); }
    virtual POSITION GetPositionAt(int index) const;
    virtual CVxRecord* GetNextAt(POSITION& pos) const;
    virtual CVxRecord* InsertNewAt(int index, bool before, std::uint32_t flags,
                                   CVxDataDestination* sender);
    virtual CVxRecord* AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender);
    virtual void RemoveAt(int index, std::uint32_t flags, CVxDataDestination* sender);
    virtual void RemoveRange(int index, int count, std::uint32_t flags, CVxDataDestination* sender);
    virtual void NotifySelection(int first, int count, std::uint16_t flags, CVxSpreadInfo* sender);
    // The notification path of every value write (see the file comment).
    // Most sources have no bindings: they go straight to OnDataChanged.
    virtual void ColumnChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                               int column, int row, bool rejected) {
        if (HasColumnBindings())
            NotifyBindings(record, flags, sender, column, row, rejected);
        else
            OnDataChanged(record, flags, sender, column, row);
    }
    virtual void OnDataChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                               int column, int row);
    // ColumnChanged of a change that was not rejected (row -1). A source whose class keeps the
    // framework's own ColumnChanged and OnDataChanged (see ClassTraits) is told without the
    // virtual calls: without bindings it has nothing to do.
    void TellColumnChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                           int column) {
        if (!HasPlainNotices())
            ColumnChanged(record, flags, sender, column, -1, false);
        else if (HasColumnBindings())
            NotifyBindings(record, flags, sender, column, -1, false);
    }
    // Whether a change told to the source is known to do nothing: its class has the trait
    // kPlainNotices (already learnt) and nothing is bound to it.
    bool IsQuiet() const { return m_noticeKind == kNoticesPlain && !HasColumnBindings(); }
    // Whether the source's class has the trait kPlainNotices; learnt on first use (a source is
    // told of changes only once it is made) and kept.
    bool HasPlainNotices() const {
        return m_noticeKind == kNoticesPlain || (m_noticeKind == kNoticesUnknown && LearnNotices());
    }

    // Class trait: the class overrides neither OnDataChanged nor ColumnChanged (a record's
    // ColumnChanged being the record's own, which tells its owner list too).
    static constexpr std::uint32_t kPlainNotices = 1;
    template <class T>
    static constexpr std::uint32_t ClassTraits() {
        using Changed =
            void (CVxDataSource::*)(CVxRecord*, std::uint32_t, CVxDataDestination*, int, int, bool);
        using RecordChanged =
            void (CVxRecord::*)(CVxRecord*, std::uint32_t, CVxDataDestination*, int, int, bool);
        using DataChanged =
            void (CVxDataSource::*)(CVxRecord*, std::uint32_t, CVxDataDestination*, int, int);
        // A member pointer's type names the class that declares the member: an override
        // anywhere between here and T gives another type (and one that T keeps out of reach
        // gives none, which counts as an override too).
        constexpr bool ownData = requires {
            requires std::is_same_v<decltype(&T::OnDataChanged), DataChanged>;
        };
        constexpr bool ownChanged = requires {
            requires std::is_same_v<decltype(&T::ColumnChanged), Changed> ||
                std::is_same_v<decltype(&T::ColumnChanged), RecordChanged>;
        };
        return ownData && ownChanged ? kPlainNotices : 0;
    }
    virtual bool UpdatesTreeOnChange() const { return false; }
    virtual bool IncludeRowInTable(int row, CVxSpreadInfo* info) const;
    // Marks the source disconnected once and tells the subclass (OnDetached).
    virtual void Disconnect();
    virtual void DisconnectChildren() {}
    virtual void OnAttached(bool openingOrUndoing);
    virtual void OnDetached(bool closingOrUndoing);
    // The data-group node of that number; created (filling the gaps with empty slots) unless only
    // existing nodes are asked for.
    virtual CVxChangeView* GetChangeView(int number, bool existingOnly);
    virtual CVxRecord* GetRunRecord() const;
    virtual CPxtDocument* GetDocument() const { return m_pDocument; }
    // ---- the model tree's questions about one of this source's groups ----
    virtual bool CanCopyNode(CVxChangeView* node) {
        (void)node;
        return CanCopy();
    }
    virtual bool CanCopy() const { return false; }
    virtual bool CanCutNode(CVxChangeView* node) {
        (void)node;
        return CanCut();
    }
    virtual bool CanCut() const { return false; }
    // The tree node an item shows for the group; the plain node by default. The caller owns it.
    virtual CVxDisplayingNode* CreateTreeNode(CVxChangeView* node);
    virtual bool CanPasteNode(CVxChangeView* node) { return CanCopyNode(node); }
    virtual bool CanCopyAny() const { return CanCopy(); }
    virtual bool IsNodeSelectable(CVxChangeView* node) {
        (void)node;
        return true;
    }
    virtual void RemoveChild(CVxDataSource* child) { (void)child; }
    // The data of the group for the clipboard or a drag (named formats); null when it has none.
    // (It names the group, as the other questions do, so that it stays apart from the records'
    // own clipboard writers of the same name.)
    virtual std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* node);
    // Inserts the data; false when nothing was taken. Data that does not fit changes nothing
    // (the source may throw the archive's exceptions for it).
    virtual bool PasteFrom(const CVxDataObject& data) {
        (void)data;
        return false;
    }
    virtual CVxDataSource* GetOwner() const { return nullptr; }
    virtual int GetStatusFlags() const;
    virtual int GetNodeStatus(CVxChangeView* node) const;
    virtual void OnUndoApplied(CVxUndoItem* item, int kind) { (void)item, (void)kind; }

    // ---- state ----
    std::uint8_t GetState() const { return m_state; }
    bool HasState(std::uint8_t bits) const { return (m_state & bits) != 0; }
    void SetState(std::uint8_t bits) { m_state |= bits; }
    void ClearState(std::uint8_t bits) { m_state &= static_cast<std::uint8_t>(~bits); }
    void SetDocument(CPxtDocument* document) { m_pDocument = document; }
    int GetLoadedSchema() const { return m_loadedSchema; }
    void SetLoadedSchema(int schema) { m_loadedSchema = schema; }

    // ---- bindings ----
    void AddSpreadInfo(CVxSpreadInfo* info);
    void RemoveSpreadInfo(CVxSpreadInfo* info);
    bool HasBindingOf(const CVxSpreadInfo* info) const;
    const std::vector<CVxSpreadInfo*>& GetSpreadInfos() const { return Attached().infos; }
    // The bindings of a column, or null when it has none.
    const std::vector<CVxSpreadInfoCol>* FindColumnBindings(int column) const;
    void AddBinding(int column, CVxSpreadInfo* info, int spreadColumn);
    void AddBindingOnce(int column, CVxSpreadInfo* info, int spreadColumn);
    void RemoveBinding(int column, CVxSpreadInfo* info);
    // Removes the bindings of one spreadsheet column of the info only.
    void RemoveBinding(int column, CVxSpreadInfo* info, int spreadColumn);
    void DeleteColumnBindings();
    bool HasColumnBindings() const { return m_attached && !m_attached->bindings.empty(); }
    // Tells every bound spread info that this source goes away, and forgets them.
    void UnbindSpreadInfos();
    // Moves every binding of the info to the other source (or drops them with null).
    void MoveBindings(CVxSpreadInfo* info, CVxDataSource* other);
    // Forgets the info unless it still has a binding here, uses this source as its main source
    // or maps a column to it.
    void ForgetUnusedSpreadInfo(CVxSpreadInfo* info);

    // ---- data-group nodes (owned: the destructor deletes them, see VxChangeView.h) ----
    // Stores the node under the number (-1 or the size appends); gives it this source when it
    // has none.
    void SetChangeView(CVxChangeView* node, int number);
    int FindChangeView(const CVxChangeView* node) const;
    void DetachChangeView(CVxChangeView* node, bool deleteNode);
    void DetachAllChangeViews(bool deleteNodes);
    void MoveChangeViewsTo(CVxDataSource* other);
    // Every group shows its status image again (and its ancestors' with `withParents`).
    void RefreshNodeImages(bool withParents);
    const std::vector<CVxChangeView*>& GetChangeViews() const { return Attached().nodes; }

protected:
    CPxtDocument* m_pDocument = nullptr;

private:
    // Removes the column's bindings of the info: all of them, or those of one spreadsheet column.
    void RemoveBindings(int column, CVxSpreadInfo* info, std::optional<int> spreadColumn);
    void Notify(CVxDataCell& cell, int column, CVxDataDestination* skip);

protected:
    // ColumnChanged of a source with bindings: the sender's cell and, unless the change was
    // rejected, every binding of the column and of all columns, then OnDataChanged.
    void NotifyBindings(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                        int column, int row, bool rejected);

private:
    // What only shown sources have: column bindings, spread infos and data-group nodes. Most
    // records (a calculation's results) are never shown; they carry no room for these.
    struct Attachments {
        std::unordered_map<std::uint16_t, std::vector<CVxSpreadInfoCol>> bindings;
        std::vector<CVxSpreadInfo*> infos;
        std::vector<CVxChangeView*> nodes;
    };
    // The source's attachments, made on first use / none (an empty set) before that.
    Attachments& Attach();
    const Attachments& Attached() const;

    std::unique_ptr<Attachments> m_attached;
    int m_loadedSchema = -1;
    // HasPlainNotices: not learnt yet, plain, or told through the virtual calls.
    enum : std::uint8_t { kNoticesUnknown, kNoticesPlain, kNoticesVirtual };
    bool LearnNotices() const;

protected:
    // Last, beside the schema: records come by the hundred thousand, and the bytes count.
    std::uint8_t m_state = 0;

private:
    mutable std::uint8_t m_noticeKind = kNoticesUnknown;
};
