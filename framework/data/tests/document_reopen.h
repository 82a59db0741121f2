// Checks that a document of any program comes back from its file as it went in: a file of an
// older version saved again and reopened, and a calculated document reopened with its results.
// Each program's tests call these with a factory for its own document class.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/class_swap.h"
#include "framework/data/tests/saved_document.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

namespace document_reopen {

// The run record of the document as its file stores it.
inline std::vector<std::uint8_t> RunRecordBytes(CPxtDocument& document) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(&document);
        document.GetRunRecord()->Serialize(ar);
        ar.Close();
    }
    return memory.Detach();
}

// Where a record stands below its run record: from the root down, the position of each sub-list
// among its owner's sub-lists and of the record in that list ("" for the root).
inline std::string RecordPlace(const CVxRecord* record) {
    std::string place;
    while (record != nullptr && record->GetOwnerList() != nullptr) {
        const CVxRecordList* list = record->GetOwnerList();
        const CVxRecord* owner = list->GetOwnerRecord();
        const std::vector<CVxRecordList*>& lists =
            owner != nullptr ? owner->GetSubLists() : std::vector<CVxRecordList*>{};
        const auto at = std::find(lists.begin(), lists.end(), list);
        place = "/" + std::to_string(at - lists.begin()) + "." +
                std::to_string(list->IndexOf(record)) + place;
        record = owner;
    }
    return place;
}

// The record tree below the record, one line per record in file order: its place, class, column
// values (numbers exactly, links by the place of their target) and back-references (by the place
// of the linking record and the column). Two trees hold the same when their texts are equal.
inline std::string RecordTreeText(CVxRecord* record) {
    std::string text = RecordPlace(record) + " " + record->GetRuntimeClass()->m_lpszClassName;
    char number[64];
    CVxRecordInfo* info = record->GetRecordInfo();
    for (std::uint16_t id : info->GetFileOrder()) {
        text += " " + std::to_string(id) + "=";
        switch (info->GetColInfo(id)->m_type) {
            case VXCOL_FLOAT:
            case VXCOL_DOUBLE:
                std::snprintf(number, sizeof number, "%a", record->GetDouble(id));
                text += number;
                break;
            case VXCOL_STRING:
                text += "'" + record->GetText(id) + "'";
                break;
            case VXCOL_TIME:
                text += std::to_string(record->GetTime(id));
                break;
            case VXCOL_LINK:
                if (const CVxRecord* target = record->PeekLink(id))
                    text += "->" + RecordPlace(target);
                break;
            case VXCOL_BYTE:
                text += std::to_string(record->GetByte(id));
                break;
            default:
                text += std::to_string(record->GetInt(id));
        }
    }
    for (const CVxRecordRef& ref : record->GetBackReferences())
        if (ref.m_pRecord != nullptr)
            text += " <-" + RecordPlace(ref.m_pRecord) + ":" + std::to_string(ref.m_nColumn);
    text += "\n";
    for (const CVxRecordList* list : record->GetSubLists()) {
        if (list == nullptr) continue;
        text += "list of " + std::to_string(list->GetCount()) + "\n";
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            text += RecordTreeText(list->GetNext(pos));
    }
    return text;
}

// Makes a new, empty document of the program; the pointer may share the ownership of a facade
// that holds the document.
using DocumentFactory = std::function<std::shared_ptr<CPxtDocument>()>;

// The file's bytes with the saved time zeroed: two saves of one document differ only there.
inline std::string WithoutSavedTime(const std::string& bytes, const CPxtDocument&) {
    return saved_document::WithoutSavedTime(bytes);
}

// The file's bytes with both times zeroed, made and saved, which two documents made one after the
// other need not share.
inline std::string WithoutTimes(const std::string& bytes, const CPxtDocument&) {
    return saved_document::WithoutTimes(bytes, true);
}

// Where two files first differ, for a short failure message; npos when they are equal.
inline std::size_t FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? std::string::npos : n;
}

inline int FileVersionOf(const std::string& bytes) {
    std::uint32_t magic = 0;
    for (int i = 3; i >= 0; --i) magic = magic << 8 | static_cast<std::uint8_t>(bytes.at(i));
    return static_cast<int>(static_cast<std::int64_t>(magic) - 1234567890);
}

// Removes one text (its length byte and its characters) from the bytes; false when not found.
inline bool RemoveText(std::string& bytes, const std::string& text) {
    const std::string stored = std::string(1, static_cast<char>(text.size())) + text;
    const std::size_t at = bytes.find(stored);
    if (at == std::string::npos) return false;
    bytes.erase(at, stored.size());
    return true;
}

// Turns the bytes of a current file of the document into a file of an older version.
using OldFileMaker = std::function<void(std::string& bytes, const CPxtDocument& saved)>;

inline void SetFileVersion(std::string& bytes, int version) {
    const std::int32_t magic = 1234567890 + version;
    for (int i = 0; i < 4; ++i)
        bytes.at(static_cast<std::size_t>(i)) = static_cast<char>(magic >> 8 * i);
}

// The project headings the check sets, to be found again in the file.
inline const char* const kHeadings[] = {"Prosjektets topptekst", "Prosjektets forside"};

// Version 604: files before 605 have no project headings.
inline void MakeVersion604(std::string& bytes, const CPxtDocument&) {
    for (const char* heading : kHeadings) ASSERT_TRUE(RemoveText(bytes, heading)) << heading;
    SetFileVersion(bytes, 604);
}

// Version 616 of a beam: the run record's first column (the reliability class, column 15)
// is not in the file yet. It stands right behind the header and the status word.
inline void MakeBeamVersion616(std::string& bytes, const CPxtDocument& saved) {
    const std::size_t header = 4 + 1 + saved.m_ident.size() + 12 + 4 + 1 +
                               saved.m_createdBy.size() + 4 + 1 + saved.m_savedBy.size() + 1 +
                               saved.m_comment.size();
    bytes.erase(header + 4, 4);
    SetFileVersion(bytes, 616);
}

// Makes a file of an older version from the document, opens it, saves it, opens that again:
// the second save gives the bytes of the first, and both are of the current version.
inline void ExpectOldFileSavesAndReopens(CPxtDocument& doc, const DocumentFactory& make,
                                         const OldFileMaker& makeOld, const std::string& folder,
                                         const std::string& what) {
    auto* run = dynamic_cast<CKjoringRecord*>(doc.GetRunRecord());
    ASSERT_NE(run, nullptr) << what;
    run->SetString(kHeadings[0], KJ_PROJHEADER);
    run->SetString(kHeadings[1], KJ_PROJFRONT);
    const std::string current = folder + "/current.doc";
    ASSERT_TRUE(doc.OnSaveDocument(current)) << what;
    std::string old = ReadFileBytes(current);
    makeOld(old, doc);
    const std::string oldPath = folder + "/old.doc";
    WriteFileBytes(oldPath, old);

    std::shared_ptr<CPxtDocument> first = make();
    ASSERT_TRUE(first->OnOpenDocument(oldPath)) << what;
    const std::string resaved = folder + "/resaved.doc";
    ASSERT_TRUE(first->OnSaveDocument(resaved)) << what;
    const std::string resavedBytes = ReadFileBytes(resaved);
    EXPECT_EQ(FileVersionOf(resavedBytes), VxApp().documentVersion) << what;

    std::shared_ptr<CPxtDocument> second = make();
    ASSERT_TRUE(second->OnOpenDocument(resaved)) << what;
    const std::string again = folder + "/again.doc";
    ASSERT_TRUE(second->OnSaveDocument(again)) << what;
    EXPECT_EQ(FirstDifference(WithoutSavedTime(ReadFileBytes(again), *second),
                              WithoutSavedTime(resavedBytes, *first)),
              std::string::npos)
        << what;
}

// Saves the (calculated) document, opens the file: the status word is the saved one, and saving
// the opened document gives the same bytes, results included.
inline void ExpectReopensWithItsResults(CPxtDocument& doc, const DocumentFactory& make,
                                        const std::string& folder, const std::string& what) {
    const std::string path = folder + "/calculated.doc";
    ASSERT_TRUE(doc.OnSaveDocument(path)) << what;
    std::shared_ptr<CPxtDocument> opened = make();
    ASSERT_TRUE(opened->OnOpenDocument(path)) << what;
    EXPECT_EQ(opened->GetStatusFlags(), doc.GetStatusFlags()) << what;
    const std::string again = folder + "/again.doc";
    ASSERT_TRUE(opened->OnSaveDocument(again)) << what;
    EXPECT_EQ(FirstDifference(WithoutSavedTime(ReadFileBytes(again), *opened),
                              WithoutSavedTime(ReadFileBytes(path), doc)),
              std::string::npos)
        << what;
}

// A new document of the program (from `makeNew`) saved and opened again into a document from
// `make`: it opens without a word, saves the bytes it was opened from, and what it saves opens
// again. So every number a new document holds is one its file may hold, and saving an unchanged
// document changes nothing in its file.
inline void ExpectNewDocumentReopens(const DocumentFactory& makeNew, const DocumentFactory& make,
                                     const std::string& folder, const std::string& what) {
    std::shared_ptr<CPxtDocument> doc = makeNew();
    ASSERT_NE(doc, nullptr) << what;
    const std::string path = folder + "/new.doc";
    ASSERT_TRUE(doc->OnSaveDocument(path)) << what;
    CScriptedMessageBox messages;
    std::shared_ptr<CPxtDocument> opened = make();
    ASSERT_TRUE(opened->OnOpenDocument(path)) << what;
    const std::string again = folder + "/new-again.doc";
    ASSERT_TRUE(opened->OnSaveDocument(again)) << what;
    const std::string first = ReadFileBytes(path);
    const std::string resaved = ReadFileBytes(again);
    EXPECT_EQ(FirstDifference(WithoutSavedTime(resaved, *opened), WithoutSavedTime(first, *doc)),
              std::string::npos)
        << what << ": " << first.size() << " bytes saved new, " << resaved.size() << " saved again";
    std::shared_ptr<CPxtDocument> second = make();
    ASSERT_TRUE(second->OnOpenDocument(again)) << what;
    EXPECT_TRUE(messages.Calls().empty()) << what;
}

// One number written into a record of a saved document as no form would let it be typed.
struct StoredNumberCase {
    const char* what;
    int column;
    double value;  // stored as the column's type: float, or int for int and long columns
    bool opens;
};

// Finds the record a case writes into, in a document.
using RecordFinder = std::function<CVxRecord*(CPxtDocument&)>;

// The text a document file refused as damaged shows: it names the file.
inline std::string DamagedFileText(const std::string& path) {
    return "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.";
}

// For each case: a document from `makeFilled` gets the number in the record `find` names, is
// saved, and the file opened into a document from `make`. A number within the column's declared
// limits opens with the value; one outside them, NaN or an infinity is refused with the archive
// error and nothing else is shown.
inline void ExpectStoredNumbersCheckedOnOpen(const DocumentFactory& makeFilled,
                                             const DocumentFactory& make, const RecordFinder& find,
                                             const std::vector<StoredNumberCase>& cases,
                                             const std::string& folder, const std::string& what) {
    for (const StoredNumberCase& c : cases) {
        const std::string label = what + ": " + c.what;
        const std::string path = folder + "/number.doc";
        int type = -1;
        {
            std::shared_ptr<CPxtDocument> doc = makeFilled();
            CVxRecord* record = find(*doc);
            ASSERT_NE(record, nullptr) << label;
            type = record->GetColumnType(c.column);
            if (type == VXCOL_FLOAT)
                record->SetFloat(static_cast<float>(c.value), c.column);
            else if (type == VXCOL_INT || type == VXCOL_LONG)
                record->SetInt(static_cast<std::int32_t>(c.value), c.column);
            else
                FAIL() << label << ": column " << c.column << " is not a float or int column";
            ASSERT_TRUE(doc->OnSaveDocument(path)) << label;
        }
        CScriptedMessageBox messages;
        std::shared_ptr<CPxtDocument> opened = make();
        EXPECT_EQ(opened->OnOpenDocument(path), c.opens) << label;
        if (c.opens) {
            EXPECT_TRUE(messages.Calls().empty()) << label;
            CVxRecord* record = find(*opened);
            ASSERT_NE(record, nullptr) << label;
            if (type == VXCOL_FLOAT)
                EXPECT_EQ(record->GetFloat(c.column), static_cast<float>(c.value)) << label;
            else
                EXPECT_EQ(record->GetInt(c.column), static_cast<std::int32_t>(c.value)) << label;
        } else {
            ASSERT_EQ(messages.Calls().size(), 1u) << label;
            EXPECT_EQ(messages.Calls()[0].text, DamagedFileText(path)) << label;
        }
    }
}

// A record written as one of another class: every record of class `from` in the saved file stands
// there as a record of class `as`.
struct ClassSwapCase {
    std::string what;
    std::string from;
    std::string as;
    // The records of `as` read whole from the bytes of `from`, so that the list refuses them;
    // otherwise the bytes themselves break off first (end of file). The user is told the same
    // either way: the file is no document of the program, or a damaged one.
    bool formatMessage = true;
};

// Each list of the record's tree declares the classes of the records it holds (what a file's list
// is checked against) and of the record its factory makes; a list that holds records declares
// their classes or that it takes any (a list that declares nothing takes none from a file).
inline void ExpectListsDeclareTheirRecords(CVxRecord& record, const std::string& what) {
    for (CVxRecordList* list : record.GetSubLists()) {
        const std::string where = what + ": " + record.GetRuntimeClass()->m_lpszClassName +
                                  " list " + std::to_string(record.GetSubListType(list));
        CVxRecordClasses held;
        list->GetRecordClasses(held);
        if (CVxRecord* made = list->CreateRecord(-1, -1)) {
            EXPECT_TRUE(held.Holds(made->GetRuntimeClass()))
                << where << " makes " << made->GetRuntimeClass()->m_lpszClassName;
            CVxRecord::Delete(made);
        }
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            CVxRecord* r = list->GetNext(pos);
            EXPECT_FALSE(held.IsEmpty())
                << where << " holds " << r->GetRuntimeClass()->m_lpszClassName
                << " and declares no class";
            EXPECT_TRUE(held.Holds(r->GetRuntimeClass()))
                << where << " holds " << r->GetRuntimeClass()->m_lpszClassName;
            ExpectListsDeclareTheirRecords(*r, what);
        }
    }
}

// For each case: a document from `makeFilled` is saved, the class entry of `from` in its file made
// to name `as`, and that file opened into a document from `make`. (First, every list of the filled
// document declares what it holds.) The file is refused with the
// message of a damaged file, and nothing else is shown; the
// document keeps the run record it had, as it was (its bytes).
inline void ExpectClassSwapsRefused(const DocumentFactory& makeFilled, const DocumentFactory& make,
                                    const std::vector<ClassSwapCase>& cases,
                                    const std::string& folder, const std::string& what) {
    const std::string path = folder + "/swapped.doc";
    std::vector<std::uint8_t> saved;
    {
        std::shared_ptr<CPxtDocument> doc = makeFilled();
        ASSERT_TRUE(doc != nullptr) << what;
        ASSERT_NE(doc->GetRunRecord(), nullptr) << what;
        ExpectListsDeclareTheirRecords(*doc->GetRunRecord(), what);
        ASSERT_TRUE(doc->OnSaveDocument(path)) << what;
        std::ifstream in(path, std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const ClassSwapCase& c : cases) {
        const std::string label = what + ": " + c.what;
        const std::vector<std::uint8_t> swapped = class_swap::WithClassSwapped(saved, c.from, c.as);
        ASSERT_FALSE(swapped.empty()) << label << ": no class " << c.from << " in the file";
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(swapped.data()),
                      static_cast<std::streamsize>(swapped.size()));
        }
        std::shared_ptr<CPxtDocument> opened = make();
        ASSERT_TRUE(opened != nullptr) << label;
        CVxRecord* run = opened->GetRunRecord();
        const std::vector<std::uint8_t> before =
            run != nullptr ? RunRecordBytes(*opened) : std::vector<std::uint8_t>{};
        CScriptedMessageBox messages;
        EXPECT_FALSE(opened->OnOpenDocument(path)) << label;
        ASSERT_EQ(messages.Calls().size(), 1u) << label;
        EXPECT_EQ(messages.Calls()[0].text, DamagedFileText(path)) << label;
        EXPECT_EQ(opened->GetRunRecord(), run) << label;
        if (run != nullptr) {
            EXPECT_TRUE(RunRecordBytes(*opened) == before) << label;
        }
    }
}

}  // namespace document_reopen
