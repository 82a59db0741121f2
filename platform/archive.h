// The archive through which documents, tables and clipboard data are written and read.
//
// Byte for byte the class-library archive format of the product family's files: little-endian
// numbers, texts in Windows-1252 with 1-, 3- or 7-byte length prefixes, counts of 2 or 6 bytes,
// and object references with tags (0 null; 0xFFFF a new class: schema, name, then the object's
// data; 0x8000|n a new object of the class with index n; n an object written before; 0x7FFF and a
// 32-bit index from index 0x7FFF on, with 0x80000000 set for a class). Classes and objects share
// one index counter that starts at 1.
//
// Reading never trusts the stream: every length is checked against the bytes left, every index
// and class against what was read, nesting is bounded, and every failure is a CArchiveException.
// The archive owns each object it creates while reading until a caller claims it; when reading
// fails, every created object is told (OnLoadAborted) and the unclaimed ones are deleted. Claimed
// objects must therefore outlive the archive: their owners go away after it does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/address_map.h"
#include "platform/object.h"

class CFile;

// What a writer other than a file's own asks the objects it writes to leave out or write another
// way. It is given to a storing archive for the archive's whole life; the objects ask the archive
// for it (CArchive::GetWriteFilter), so what they write depends on nothing but the archive.
class CArchiveWriteFilter {
public:
    virtual ~CArchiveWriteFilter() = default;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* file, Mode mode);
    // A storing archive whose objects ask `filter` what to write; it outlives the archive.
    CArchive(CFile* file, CArchiveWriteFilter& filter);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    // Storing: what was written so far has reached the file when it is asked for.
    CFile* GetFile() {
        FlushBuffer();
        return m_file;
    }
    // The file's name for exceptions; empty for memory.
    std::string FileName() const;

    // The document being written or read; the objects in the stream take theirs from here.
    CObject* GetDocument() const { return m_pDocument; }
    void SetDocument(CObject* document) { m_pDocument = document; }

    // The filter of a storing archive made with one, as the filter class the caller knows; null
    // without one or when it is of another class.
    template <class Filter>
    Filter* GetWriteFilter() const {
        if (m_writeFilter == nullptr) return nullptr;
        // Asked for every object written: the answer for the last class asked is kept.
        if (m_filterAs == nullptr || *m_filterAs != typeid(Filter)) {
            m_filterAsFilter = dynamic_cast<Filter*>(m_writeFilter);
            m_filterAs = &typeid(Filter);
        }
        return static_cast<Filter*>(m_filterAsFilter);
    }

    // The class scope in which the class names of the stream are looked up (see object.h); a
    // document sets the one of its module. kAnyClassScope until set.
    int GetClassScope() const { return m_classScope; }
    void SetClassScope(int scope) { m_classScope = scope; }

    // Storing: writes out what is held and flushes the file. Loading: marks the reading as
    // complete, so that the objects read stay alive when the archive goes away.
    void Close();

    // Raw bytes. Reading fewer bytes than asked throws endOfFile.
    void Write(const void* data, std::size_t count) {
        // Every value of a document passes here: kept inline, so that a value's few bytes are
        // copied without a call.
        if (m_mode == store && count <= kBufferSize - m_buffered) {
            std::memcpy(m_buffer.get() + m_buffered, data, count);
            m_buffered += count;
            return;
        }
        WriteThrough(data, count);
    }
    void Read(void* data, std::size_t count);
    // Storing: the place of the next `count` bytes (at most kMaxInPlace) in the archive's block,
    // for the caller to fill at once, before it writes anything else: a run of values is copied
    // there in one step instead of value by value.
    static constexpr std::size_t kMaxInPlace = 4096;
    std::uint8_t* WriteInPlace(std::size_t count) {
        if (m_mode == store && count <= kBufferSize - m_buffered) {
            std::uint8_t* place = m_buffer.get() + m_buffered;
            m_buffered += count;
            return place;
        }
        return WriteInPlaceThrough(count);
    }

    void WriteByte(std::uint8_t v);
    void WriteInt16(std::int16_t v) { WriteUInt16(static_cast<std::uint16_t>(v)); }
    void WriteUInt16(std::uint16_t v);
    void WriteInt32(std::int32_t v) { WriteUInt32(static_cast<std::uint32_t>(v)); }
    void WriteUInt32(std::uint32_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // Seconds since 1970-01-01 UTC as 32 bits; read back as unsigned, so dates up to 2106 hold.
    void WriteTime(std::int64_t secondsSince1970);
    // A UTF-8 text, stored in Windows-1252 behind its length prefix.
    void WriteString(std::string_view utf8);
    // A count of elements: 16 bits below 0xFFFF, else 0xFFFF and 32 bits.
    void WriteCount(std::uint32_t count);

    std::uint8_t ReadByte();
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint32_t ReadUInt32();
    float ReadFloat();
    double ReadDouble();
    std::int64_t ReadTime();
    std::string ReadString();
    std::uint32_t ReadCount();

    // Writes a reference to the object: the null tag, a back-reference to an object written
    // before, or (the first time) its class and its data through its Serialize.
    void WriteObject(const CObject* ob);

    // Reads an object reference. `requested` (or null for any class) is the class the object must
    // be of. A new object is created by its registered class name and reads its data; it belongs
    // to the archive until claimed. Throws badClass for an unknown or unexpected class, badIndex
    // for an index that names nothing or names a class where an object belongs, badSchema for a
    // non-versionable class of another schema, endOfFile for a short stream.
    CObject* ReadObject(const CRuntimeClass* requested);
    template <class T>
    T* ReadObjectOf() {
        return static_cast<T*>(ReadObject(T::ThisClass()));
    }
    // Ownership of an object this archive created passes to the caller. Claiming an object twice
    // (two owners in one file) or one that is still reading its own data (it would own itself)
    // throws badIndex. Null and objects the archive did not create are ignored.
    void Claim(CObject* ob);
    // ReadObjectOf and Claim in one.
    template <class T>
    T* ReadOwned() {
        T* ob = ReadObjectOf<T>();
        Claim(ob);
        return ob;
    }
    // Enters an object written or read in place (without a reference) in the archive's map, so
    // that later references to it are back-references.
    void MapObject(const CObject* ob);
    // Writes an object that nothing refers to again (a temporary made only to be written): its
    // class tag and data, taking an index as any object does, without entering its address.
    void WriteUnsharedObject(const CObject& ob);
    // The same without the data: the class tag and the index only; the caller writes the data.
    void WriteUnsharedHeader(const CRuntimeClass* cls);
    // Takes an object it created as its own: it lives until the archive goes away (later
    // references to it stay valid) and is then deleted. For objects read only to be converted.
    void DeleteWithArchive(CObject* ob);

    // The schema read for the object now loading, once: afterwards -1 until the next object.
    int GetObjectSchema();
    void SetObjectSchema(int schema) { m_objectSchema = schema; }

    // Bytes between the read position and the end of the stream.
    std::uint64_t BytesLeft() const;
    // Throws endOfFile unless at least `count` bytes are left to read.
    void CheckAvailable(std::uint64_t count) const;

    // Storing: whether the object was written (or mapped) before, so that writing it again
    // writes a back-reference.
    bool IsWritten(const CObject* ob) const { return m_storeMap->Find(ob) != nullptr; }
    // Storing: room for `count` classes and objects in the map of those written, so that
    // writing that many moves nothing.
    void ReserveObjects(std::size_t count) { m_storeMap->Reserve(count); }
    // Storing, before anything is written (later it does nothing): the map of the classes and
    // objects written is kept in `map` (emptied here, its room kept) instead of the archive's
    // own, for an owner that writes copies again and again and should not take that room from
    // the system each time.
    void UseObjectMap(CAddressMap& map);

    // Deepest nesting of objects read inside objects (default 2000).
    void SetMaxDepth(int depth) { m_maxDepth = depth; }

    // Whether an object this archive created has no owner.
    bool HasUnclaimed() const;
    // The objects this archive created that nobody claimed; the caller owns them afterwards.
    std::vector<std::unique_ptr<CObject>> TakeUnclaimed();

private:
    struct LoadEntry {
        const CRuntimeClass* cls;  // a class entry, or null for an object entry
        CObject* ob;
        bool created;  // made by this archive while reading
        bool claimed;
        bool reading;  // its Serialize has not returned yet
        bool scratch;  // deleted with the archive
    };

    [[noreturn]] void Throw(int cause) const;
    void CheckLoading() const;
    void CheckStoring() const;
    std::uint32_t ReadStringLength();
    void WriteClass(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested, std::uint16_t& wTag,
                                   std::uint32_t& obTag, int& schema);
    std::uint32_t NextIndex();
    // Storing: the bytes held are handed to the file.
    void FlushBuffer();
    // Write where the bytes do not fit in what is left of the block (or the archive reads).
    void WriteThrough(const void* data, std::size_t count);
    // WriteInPlace where the bytes do not fit in what is left of the block.
    std::uint8_t* WriteInPlaceThrough(std::size_t count);

    CFile* m_file;
    Mode m_mode;
    CObject* m_pDocument = nullptr;
    CArchiveWriteFilter* const m_writeFilter = nullptr;
    mutable const std::type_info* m_filterAs = nullptr;  // GetWriteFilter's last class asked
    mutable void* m_filterAsFilter = nullptr;            // and its answer
    int m_classScope = kAnyClassScope;
    bool m_closed = false;
    int m_objectSchema = -1;
    int m_depth = 0;
    int m_maxDepth = 2000;
    std::uint32_t m_mapCount = 1;

    // Storing: the bytes written are held here and handed to the file a block at a time (a
    // document is written value by value).
    static constexpr std::size_t kBufferSize = kMaxInPlace;
    std::unique_ptr<std::uint8_t[]> m_buffer;
    std::size_t m_buffered = 0;

    // Storing: the class written last and its index, so that a run of objects of one class
    // writes its tags without asking the map.
    const CRuntimeClass* m_lastClass = nullptr;
    std::uint32_t m_lastClassIndex = 0;
    CAddressMap m_ownStoreMap;
    CAddressMap* m_storeMap = &m_ownStoreMap;                     // classes and objects written
    std::vector<LoadEntry> m_loadArray;                           // index -> class or object read
    std::unordered_map<const CObject*, std::size_t> m_loadIndex;  // object -> its load entry
    std::unordered_map<const CRuntimeClass*, int> m_schemaMap;    // schema read per class
};
