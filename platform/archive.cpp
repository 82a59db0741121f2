/*
 * Moves single values and whole object graphs between memory and a CFile, in one direction per
 * archive. When storing, the typed writers break values into bytes for Write, which gathers them
 * in one block that FlushBuffer hands to the file. Loading has no such block: the typed readers go
 * through Read straight to the file. WriteObject and ReadObject recurse through Serialize, and
 * both sides must use up indices in the same order, because a new class or object is stored
 * without its number. The writer looks up address to index in m_storeMap, the reader index to
 * entry in m_loadArray.
 */
#include "platform/archive.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/text1252.h"

namespace {

constexpr std::uint16_t wNullTag = 0;
constexpr std::uint16_t wNewClassTag = 0xFFFF;
constexpr std::uint16_t wClassTag = 0x8000;
// Short tags carry indices below this value. 0x7FFF cannot be a short index itself: with the class
// bit added it would read as 0xFFFF, the new-class tag.
constexpr std::uint16_t wBigObjectTag = 0x7FFF;
constexpr std::uint32_t dwBigClassTag = 0x80000000u;
// Keeps bit 31 of every index free, since the 32-bit form uses that bit to mark a class.
constexpr std::uint32_t nMaxMapCount = 0x3FFFFFFE;
constexpr std::size_t kMaxClassName = 63;

}  // namespace

CArchive::CArchive(CFile* file, Mode mode) : m_file(file), m_mode(mode) {
    // The null entry fills position 0, so that position and index agree from then on: m_mapCount
    // starts at 1, and each NextIndex while loading goes with one push_back.
    if (mode == load)
        m_loadArray.push_back({nullptr, nullptr, false, true, false, false});  // index 0: null
    else
        m_buffer = std::make_unique<std::uint8_t[]>(kBufferSize);
}

CArchive::CArchive(CFile* file, CArchiveWriteFilter& filter)
    : m_file(file), m_mode(store), m_writeFilter(&filter) {
    m_buffer = std::make_unique<std::uint8_t[]>(kBufferSize);
}

CArchive::~CArchive() {
    if (m_mode != load) {
        // Without Close (a writing given up half way): what was written reaches the file all the
        // same, as it would have value by value; a failure here has nobody to tell.
        try {
            // Has nothing left to do after a successful Close. The catch is needed because an
            // exception leaving a destructor ends the program.
            FlushBuffer();
        } catch (...) {
        }
        return;
    }
    if (!m_closed) {
        // Reading failed: first let every created object forget the others, then free the
        // ones no owner took.
        for (auto& e : m_loadArray)
            if (e.created) e.ob->OnLoadAborted();
    }
    // Runs after a completed reading too, so an object nobody claimed does not outlive the
    // archive. Scratch objects count as claimed and need their own test here.
    for (auto& e : m_loadArray)
        if (e.created && (!e.claimed || e.scratch)) delete e.ob;
}

std::string CArchive::FileName() const {
    return m_file ? m_file->GetFilePath() : std::string();
}

void CArchive::Throw(int cause) const {
    throw CArchiveException(cause, FileName());
}

void CArchive::CheckLoading() const {
    if (m_mode != load) Throw(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const {
    if (m_mode != store) Throw(CArchiveException::readOnly);
}

void CArchive::Close() {
    if (m_mode == store && m_file != nullptr) {
        FlushBuffer();
        m_file->Flush();
    }
    m_closed = true;
}

void CArchive::FlushBuffer() {
    if (m_buffered == 0) return;
    // The count is zeroed before the write, so if Write throws, the destructor's flush does not
    // send the same block again.
    const std::size_t count = std::exchange(m_buffered, 0);
    m_file->Write(m_buffer.get(), count);
}

std::uint64_t CArchive::BytesLeft() const {
    const std::uint64_t length = m_file->GetLength();
    const std::uint64_t pos = m_file->GetPosition();
    // A position at or past the end gives 0; the plain subtraction would wrap around to a huge
    // unsigned number.
    return pos < length ? length - pos : 0;
}

void CArchive::CheckAvailable(std::uint64_t count) const {
    if (count > BytesLeft()) Throw(CArchiveException::endOfFile);
}

// ---- raw bytes and numbers ----

void CArchive::WriteThrough(const void* data, std::size_t count) {
    // A loading archive also lands here from the inline Write, and this check turns it into a
    // readOnly exception.
    CheckStoring();
    // The held bytes must go first to keep the stream in order. With 4090 bytes held and 10 to
    // write, the 4090 reach the file and the 10 start the emptied block; 4096 or more bypass the
    // block.
    FlushBuffer();
    if (count < kBufferSize) {
        std::memcpy(m_buffer.get(), data, count);
        m_buffered = count;
    } else {
        m_file->Write(data, count);
    }
}

std::uint8_t* CArchive::WriteInPlaceThrough(std::size_t count) {
    CheckStoring();
    if (count > kBufferSize) throw std::length_error("CArchive::WriteInPlace: too many bytes");
    FlushBuffer();
    // The bytes count as written before the caller has filled them, so any flush before that would
    // send the block's old contents.
    m_buffered = count;
    return m_buffer.get();
}

void CArchive::Read(void* data, std::size_t count) {
    CheckLoading();
    if (m_file->Read(data, count) != count) Throw(CArchiveException::endOfFile);
}

void CArchive::WriteByte(std::uint8_t v) {
    Write(&v, 1);
}

void CArchive::WriteUInt16(std::uint16_t v) {
    // Shifts fix the byte order whatever the machine's own: 0x1234 is stored as 34 12.
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    Write(b, 2);
}

void CArchive::WriteUInt32(std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 24)};
    Write(b, 4);
}

void CArchive::WriteFloat(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    WriteUInt32(bits);
}

void CArchive::WriteDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    WriteUInt32(static_cast<std::uint32_t>(bits));
    WriteUInt32(static_cast<std::uint32_t>(bits >> 32));
}

void CArchive::WriteTime(std::int64_t secondsSince1970) {
    WriteUInt32(static_cast<std::uint32_t>(secondsSince1970));
}

std::uint8_t CArchive::ReadByte() {
    std::uint8_t v;
    Read(&v, 1);
    return v;
}

std::uint16_t CArchive::ReadUInt16() {
    std::uint8_t b[2];
    Read(b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t CArchive::ReadUInt32() {
    std::uint8_t b[4];
    Read(b, 4);
    // Each byte is widened to unsigned before its shift; a plain int would have b[3] << 24 run
    // into the sign bit.
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
           (std::uint32_t{b[3]} << 24);
}

float CArchive::ReadFloat() {
    const std::uint32_t bits = ReadUInt32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double CArchive::ReadDouble() {
    // The low half is read in a statement of its own, because the operands of | have no fixed
    // order of evaluation and the two reads could swap.
    const std::uint64_t lo = ReadUInt32();
    const std::uint64_t bits = lo | (std::uint64_t{ReadUInt32()} << 32);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::int64_t CArchive::ReadTime() {
    return ReadUInt32();
}

// ---- texts and counts ----

void CArchive::WriteString(std::string_view utf8) {
    const std::string bytes = Utf8To1252(utf8);
    const std::size_t n = bytes.size();
    // Length 254 is the last to fit in one byte, as 0xFF announces a longer form. A text of 300
    // bytes starts FF 2C 01.
    if (n < 255) {
        WriteByte(static_cast<std::uint8_t>(n));
    } else {
        WriteByte(0xFF);
        // 0xFFFE is kept out of the 16-bit form because the reader takes it for the UTF-16 marker;
        // a text of exactly that length gets the 32-bit form.
        if (n < 0xFFFE) {
            WriteUInt16(static_cast<std::uint16_t>(n));
        } else {
            WriteUInt16(0xFFFF);
            WriteUInt32(static_cast<std::uint32_t>(n));
        }
    }
    Write(bytes.data(), n);
}

// The length of a text, or 0xFFFFFFFF for the marker of a UTF-16 text that follows.
std::uint32_t CArchive::ReadStringLength() {
    const std::uint8_t b = ReadByte();
    if (b < 0xFF) return b;
    const std::uint16_t w = ReadUInt16();
    if (w == 0xFFFE) return 0xFFFFFFFFu;
    if (w < 0xFFFF) return w;
    return ReadUInt32();
}

std::string CArchive::ReadString() {
    std::uint32_t n = ReadStringLength();
    bool utf16 = false;
    if (n == 0xFFFFFFFFu) {
        // Texts written by a wide-character build: the marker, then a length in characters.
        utf16 = true;
        n = ReadStringLength();
        if (n == 0xFFFFFFFFu) Throw(CArchiveException::badIndex);
    }
    // Computed in 64 bits, since twice a 32-bit character count can exceed 32 bits.
    const std::uint64_t bytes = utf16 ? 2ull * n : n;
    // Checked before the string is allocated, so a damaged length throws endOfFile instead of
    // asking for gigabytes.
    CheckAvailable(bytes);
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    Read(raw.data(), raw.size());
    return utf16 ? Utf8FromUtf16Le(raw) : Utf8From1252(raw);
}

void CArchive::WriteCount(std::uint32_t count) {
    // 65534 still takes two bytes; 65535 equals the escape value and so takes six.
    if (count < 0xFFFF) {
        WriteUInt16(static_cast<std::uint16_t>(count));
    } else {
        WriteUInt16(0xFFFF);
        WriteUInt32(count);
    }
}

std::uint32_t CArchive::ReadCount() {
    const std::uint16_t w = ReadUInt16();
    return w != 0xFFFF ? w : ReadUInt32();
}

// ---- objects ----

std::uint32_t CArchive::NextIndex() {
    if (m_mapCount >= nMaxMapCount) Throw(CArchiveException::badIndex);
    return m_mapCount++;
}

void CArchive::UseObjectMap(CAddressMap& map) {
    CheckStoring();
    // Indices already handed out live in the current map; switching now would lose them and break
    // later back-references.
    if (m_storeMap->Size() != 0) return;  // too late: the archive keeps its own
    map.Clear();
    m_storeMap = &map;
}

void CArchive::MapObject(const CObject* ob) {
    if (ob == nullptr) return;
    if (m_mode == store) {
        if (m_storeMap->Find(ob) == nullptr) m_storeMap->Insert(ob, NextIndex());
    } else if (m_loadIndex.count(ob) == 0) {
        // The entry is marked as not created and already claimed, so neither Claim nor the
        // destructor touches an object that belongs to someone else.
        NextIndex();
        m_loadIndex[ob] = m_loadArray.size();
        m_loadArray.push_back({nullptr, const_cast<CObject*>(ob), false, true, false, false});
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
    // Classes and objects share one map keyed by address; the class used last skips the lookup.
    const std::uint32_t* found = cls == m_lastClass ? &m_lastClassIndex : m_storeMap->Find(cls);
    if (found != nullptr) {
        const std::uint32_t index = *found;
        m_lastClass = cls;
        m_lastClassIndex = index;
        // Index 5 gives the tag 0x8005; index 0x7FFF gives 0x7FFF followed by 0x80007FFF.
        if (index < wBigObjectTag) {
            WriteUInt16(static_cast<std::uint16_t>(wClassTag | index));
        } else {
            WriteUInt16(wBigObjectTag);
            WriteUInt32(dwBigClassTag | index);
        }
        return;
    }
    const std::size_t len = std::strlen(cls->m_lpszClassName);
    WriteUInt16(wNewClassTag);
    WriteUInt16(cls->GetSchema());
    WriteUInt16(static_cast<std::uint16_t>(len));
    Write(cls->m_lpszClassName, len);
    // The class takes its index before the object does. The first object of a first class gets 2
    // and its class 1; a second object of that class is written as 0x8001 and gets 3.
    m_storeMap->Insert(cls, NextIndex());
}

void CArchive::WriteObject(const CObject* ob) {
    CheckStoring();
    if (ob == nullptr) {
        WriteUInt16(wNullTag);
        return;
    }
    if (const std::uint32_t* found = m_storeMap->Find(ob)) {
        const std::uint32_t index = *found;
        if (index < wBigObjectTag) {
            WriteUInt16(static_cast<std::uint16_t>(index));
        } else {
            WriteUInt16(wBigObjectTag);
            WriteUInt32(index);
        }
        return;
    }
    WriteClass(ob->GetRuntimeClass());
    // Entered before Serialize runs, so an object that refers back to itself, directly or through
    // others, writes a back-reference instead of recursing without end.
    m_storeMap->Insert(ob, NextIndex());
    const_cast<CObject*>(ob)->Serialize(*this);
}

// Reads a tag. Returns the class of a new object (with its schema), or null for a reference to
// an object read before (its index in obTag; 0 for the null tag).
const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, std::uint16_t& wTag,
                                         std::uint32_t& obTag, int& schema) {
    wTag = ReadUInt16();
    // Both forms are brought to one: 0x8003 becomes 0x80000003, and 0x0003 stays 3. The new-class
    // tag also ends up with the class bit set and so passes the test below.
    if (wTag == wBigObjectTag)
        obTag = ReadUInt32();
    else
        obTag = (static_cast<std::uint32_t>(wTag & wClassTag) << 16) | (wTag & ~wClassTag & 0xFFFF);
    if ((obTag & dwBigClassTag) == 0) return nullptr;

    const CRuntimeClass* cls;
    if (wTag == wNewClassTag) {
        const std::uint16_t fileSchema = ReadUInt16();
        const std::uint16_t len = ReadUInt16();
        // Bounds the read into the fixed buffer. The name gets no terminator; the string_view
        // carries its length.
        if (len > kMaxClassName) Throw(CArchiveException::badClass);
        char name[kMaxClassName + 1];
        Read(name, len);
        cls = CRuntimeClass::FromName(std::string_view(name, len), m_classScope);
        if (cls == nullptr) Throw(CArchiveException::badClass);
        schema = fileSchema;
        if (cls->GetSchema() != fileSchema) {
            if (!cls->IsVersionable()) Throw(CArchiveException::badSchema);
            // The stream gives the schema only with the first object of a class, so a differing
            // one is remembered for the later short tags.
            m_schemaMap[cls] = fileSchema;
        }
        NextIndex();
        m_loadArray.push_back({cls, nullptr, false, true, false, false});
    } else {
        const std::uint32_t classIndex = obTag & ~dwBigClassTag;
        // Rejects index 0, indices not yet reached and entries that hold an object.
        if (classIndex == 0 || classIndex >= m_loadArray.size() ||
            m_loadArray[classIndex].cls == nullptr)
            Throw(CArchiveException::badIndex);
        cls = m_loadArray[classIndex].cls;
        auto it = m_schemaMap.find(cls);
        schema = it != m_schemaMap.end() ? it->second : cls->GetSchema();
    }
    if (requested != nullptr && !cls->IsDerivedFrom(requested)) Throw(CArchiveException::badClass);
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
    CheckLoading();
    std::uint16_t wTag;
    std::uint32_t obTag;
    int schema = -1;
    const CRuntimeClass* cls = ReadClass(requested, wTag, obTag, schema);

    if (cls == nullptr) {
        // A reference to an object read before (or the null tag, index 0).
        if (obTag >= m_loadArray.size()) Throw(CArchiveException::badIndex);
        const LoadEntry& e = m_loadArray[obTag];
        // The entry at index 0 has neither class nor object, so the null tag passes these checks
        // and returns null.
        if (e.cls != nullptr) Throw(CArchiveException::badIndex);  // names a class
        if (e.ob != nullptr && requested != nullptr && !e.ob->IsKindOf(requested))
            Throw(CArchiveException::badClass);
        return e.ob;
    }

    // Each nested object uses stack through Serialize, so the depth is limited before another one
    // is created.
    if (m_depth >= m_maxDepth) Throw(CArchiveException::badIndex);
    std::unique_ptr<CObject> made(cls->CreateObject());
    if (!made) Throw(CArchiveException::badClass);
    NextIndex();
    CObject* ob = made.release();
    const std::size_t entry = m_loadArray.size();
    m_loadIndex[ob] = entry;
    // Entered before its data is read, matching WriteObject, so that references inside the data
    // can already find it.
    m_loadArray.push_back({nullptr, ob, true, false, true, false});

    // Objects read inside this one set their own schema; saving and restoring gives the outer
    // object its value back.
    const int savedSchema = m_objectSchema;
    m_objectSchema = schema;
    ++m_depth;
    try {
        ob->Serialize(*this);
    } catch (...) {
        --m_depth;
        m_objectSchema = savedSchema;
        throw;
    }
    --m_depth;
    m_objectSchema = savedSchema;
    // Reached through the index, because nested reads may have grown the vector and moved its
    // entries. After an exception the flag stays set.
    m_loadArray[entry].reading = false;
    return ob;
}

void CArchive::WriteUnsharedObject(const CObject& ob) {
    WriteUnsharedHeader(ob.GetRuntimeClass());
    const_cast<CObject&>(ob).Serialize(*this);
}

void CArchive::WriteUnsharedHeader(const CRuntimeClass* cls) {
    CheckStoring();
    WriteClass(cls);
    // The index is used up though no address is recorded, because the reader adds an entry for
    // this object as well.
    NextIndex();
}

void CArchive::DeleteWithArchive(CObject* ob) {
    // Claiming first means that a later owner's Claim throws, so the object is not deleted twice.
    Claim(ob);
    auto it = m_loadIndex.find(ob);
    if (it != m_loadIndex.end() && m_loadArray[it->second].created)
        m_loadArray[it->second].scratch = true;
}

void CArchive::Claim(CObject* ob) {
    if (ob == nullptr) return;
    auto it = m_loadIndex.find(ob);
    if (it == m_loadIndex.end()) return;
    LoadEntry& e = m_loadArray[it->second];
    if (!e.created) return;
    if (e.claimed || e.reading) Throw(CArchiveException::badIndex);
    e.claimed = true;
}

int CArchive::GetObjectSchema() {
    const int schema = m_objectSchema;
    m_objectSchema = -1;
    return schema;
}

std::vector<std::unique_ptr<CObject>> CArchive::TakeUnclaimed() {
    std::vector<std::unique_ptr<CObject>> out;
    for (auto& e : m_loadArray) {
        if (e.created && !e.claimed) {
            // Marked as claimed so that the destructor leaves the object to its new owner.
            e.claimed = true;
            out.emplace_back(e.ob);
        }
    }
    return out;
}

bool CArchive::HasUnclaimed() const {
    for (const auto& e : m_loadArray)
        if (e.created && !e.claimed) return true;
    return false;
}
