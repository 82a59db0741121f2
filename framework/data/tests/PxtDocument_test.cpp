// Documents and their files: the header, the record tree byte by byte, old versions, foreign
// files, hostile files, atomic saves, closing, and the calculation's cancel and failure roads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "framework/data/AppUserFile.h"
#include "framework/data/ProjectIniFile.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxUtilities.h"
#include "framework/data/tests/class_swap.h"
#include "framework/data/tests/document_reopen.h"
#include "framework/data/tests/record_tree_text.h"
#include "framework/data/tests/test_documents.h"
#include "framework/data/tests/test_records.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/launcher.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class DocumentTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
        VxApp().userId = "OLA";
        CFileItem::failOnStore = false;
        CFileItem::operations.clear();
    }
    void TearDown() override {
        VxApp().userId.clear();
        SettingsSandbox::TearDown();
    }
    // A new document on a CFileRun: 7 in the run record; list A: a1 (1, "a") and a2 (2, "b"),
    // both linking to b1 (3, "c") of list B.
    static void BuildTree(CPxtDocument& doc) {
        doc.SetRunRecord(std::make_unique<CFileRun>());
        doc.OnNewDocument();
        doc.m_created = 946684800;
        auto* run = static_cast<CFileRun*>(doc.GetRunRecord());
        run->SetInt(7, kRunValue);
        auto* a1 = static_cast<CFileItem*>(run->m_a->AddNew(true, 0, nullptr));
        auto* a2 = static_cast<CFileItem*>(run->m_a->AddNew(true, 0, nullptr));
        auto* b1 = static_cast<CFileItem*>(run->m_b->AddNew(true, 0, nullptr));
        a1->SetInt(1, kItemNumber);
        a1->SetString("a", kItemText);
        a2->SetInt(2, kItemNumber);
        a2->SetString("b", kItemText);
        b1->SetInt(3, kItemNumber);
        b1->SetString("c", kItemText);
        a1->SetLink(b1, kItemLink);
        a2->SetLink(b1, kItemLink);
    }
    // The bytes of a document's file after its header and comment, which the save times of the
    // header aside are what a file holds of the document (ContentAsWritten without the comment).
    static Bytes ContentOf(const Bytes& file, const CPxtDocument& doc) {
        const std::size_t header = Header(623, doc.m_saved).size();
        if (file.size() < header) return {};
        Bytes content = ByteWriter().Str("").bytes;  // the empty comment, as the header ends
        content.insert(content.end(), file.begin() + static_cast<long>(header), file.end());
        return content;
    }
    // The record tree of a CFileRun as memory holds it (RecordTreeText), with the index each
    // item's link keeps of its target.
    static std::string DescribeTree(CFileRun& run) {
        std::string text = RecordTreeText(run) + "indexes:";
        for (CVxRecordList* list : {run.m_a, run.m_b})
            for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
                text += " " + std::to_string(
                                  static_cast<CFileItem*>(list->GetNext(pos))->m_link.m_nIndex);
        return text;
    }
    static Bytes Header(int version, std::int64_t saved) {
        ByteWriter w;
        w.I32(1234567890 + version).Str("<This is a K-VERK document>").I32(27).I32(2).I32(1043);
        w.I32(946684800).Str("OLA").I32(saved).Str("OLA").Str("");
        return w.bytes;
    }
};

TEST_F(DocumentTest, NewDocumentHeaderIsByteExact) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string path = TempPath("header.vxr");
    const std::int64_t before = std::time(nullptr);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes file = ReadBytes(path);
    const std::int64_t saved = doc.m_saved;
    EXPECT_GE(saved, before);
    const Bytes header = Header(623, saved);
    ASSERT_GE(file.size(), header.size());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + static_cast<long>(header.size())), header);
    EXPECT_EQ(file[0], 0x41);  // 1234567890 + 623 = 0x49960541
    EXPECT_EQ(file[3], 0x49);
}

TEST_F(DocumentTest, RecordTreeIsWrittenByTheRulesAndReadsBackEqual) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string path = TempPath("tree.vxr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes file = ReadBytes(path);

    ByteWriter w;
    w.bytes = Header(623, doc.m_saved);
    w.I32(0);                          // status flags
    w.I32(7).I16(0);                   // run record in place: column 0; no back-references
    w.I32(0x7FFFFFFF).I32(1).I16(2);   // list A: maximum count, owns, count
    w.NewClass("CFileItem", 510);      // a1: class 1, object 2; columns in file order 2, 1, 0
    w.I16(0x8001);                     //   link to b1: a new CFileItem, object 3
    w.I16(0).I32(-1).Str("c").I32(3);  //     b1: empty link (index -1), "c", 3
    w.NewClass("CObList", 0).I16(2);   //     b1's back-references: class 4, object 5, two
    w.NewClass("CVxRecordRef", 510).I16(2).I16(2);  // class 6, object 7: a1, column 2
    w.I16(0x8006);                           //       object 8, linking record a2 written here
    w.I16(0x8001);                           //       a2: object 9
    w.I16(3).I32(0).Str("b").I32(2).I16(0);  // a2: link b1 (index 0), "b", 2, no back-references
    w.I16(2);                                //       column 2 of a2's back-reference
    w.I32(0).Str("a").I32(1).I16(0);         //   a1: b1's index, "a", 1, no back-references
    w.I16(9);                                // a2 again: a back-reference
    w.I32(0x7FFFFFFF).I32(1).I16(1).I16(3);  // list B: b1
    EXPECT_EQ(file, w.bytes);

    CPxtDocument copy;
    copy.SetRunRecord(std::make_unique<CFileRun>());
    ASSERT_TRUE(copy.OnOpenDocument(path));
    auto* r = static_cast<CFileRun*>(copy.GetRunRecord());
    auto* orig = static_cast<CFileRun*>(doc.GetRunRecord());
    EXPECT_EQ(r->GetInt(kRunValue), 7);
    EXPECT_EQ(r->GetInt(kRunValue), orig->GetInt(kRunValue));
    ASSERT_EQ(r->m_a->GetCount(), 2);
    ASSERT_EQ(r->m_b->GetCount(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r->m_a->GetAt(i)->GetInt(kItemNumber), orig->m_a->GetAt(i)->GetInt(kItemNumber));
        EXPECT_EQ(r->m_a->GetAt(i)->GetText(kItemText), orig->m_a->GetAt(i)->GetText(kItemText));
        EXPECT_EQ(r->m_a->GetAt(i)->GetLink(kItemLink), r->m_b->GetAt(0));
    }
    EXPECT_EQ(r->m_b->GetAt(0)->GetBackReferenceCount(), 2);
    EXPECT_EQ(copy.m_createdBy, "OLA");
    EXPECT_FALSE(copy.IsModified());
    // Saved again it gives the same bytes (but the save time).
    ASSERT_TRUE(copy.OnSaveDocument(path));
    const Bytes again = ReadBytes(path);
    Bytes expected = Header(623, copy.m_saved);
    const std::size_t headerSize = expected.size();
    ASSERT_GE(file.size(), headerSize);
    expected.insert(expected.end(), file.begin() + static_cast<long>(headerSize), file.end());
    EXPECT_EQ(again, expected);
}

// Opening fills the empty links that their records resolve; a save writes them resolved (the
// target, and its back-reference after the target's own), so that a document saved, opened and
// saved again writes the same bytes. The save changes nothing of the document: the link stays
// empty in memory (GetLink resolves it when asked), the document is not modified, its results
// stay valid and there is nothing to undo. A target only such a link reaches, in a list that
// writes its linked records only, is one the file holds.
TEST_F(DocumentTest, AnEmptyLinkItsRecordResolvesIsSavedResolved) {
    for (const bool linkedOnly : {false, true}) {
        SCOPED_TRACE(linkedOnly ? "list B writes its linked records only" : "list B writes all");
        CPxtDocument doc;
        BuildTree(doc);
        auto* run = static_cast<CFileRun*>(doc.GetRunRecord());
        run->m_b->SetWritesLinkedRecordsOnly(linkedOnly);
        CVxRecord* a1 = run->m_a->GetAt(0);
        CVxRecord* b1 = run->m_b->GetAt(0);
        // b0 goes first in list B; a1's link is emptied: it resolves to b0, which nothing else
        // links.
        auto* b0 = static_cast<CFileItem*>(run->m_b->InsertNewAt(0, true, 0, nullptr));
        b0->SetInt(9, kItemNumber);
        a1->SetLink(nullptr, kItemLink);
        doc.SetStatusFlags(2 | 4);
        doc.GetUndoList().Clear();
        doc.SetModifiedFlag(false);
        CFileItem::resolveToFirstB = true;
        struct Reset {
            ~Reset() { CFileItem::resolveToFirstB = false; }
        } reset;
        const std::string before = DescribeTree(*run);

        const std::string path = TempPath("resolved.vxr");
        ASSERT_TRUE(doc.OnSaveDocument(path));
        EXPECT_EQ(DescribeTree(*run), before);
        EXPECT_EQ(a1->PeekLink(kItemLink), nullptr);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetStatusFlags(), 2 | 4);
        EXPECT_EQ(doc.GetUndoList().GetUndoCount(), 0);
        EXPECT_EQ(ContentOf(ReadBytes(path), doc), doc.ContentAsWritten());

        CPxtDocument copy;
        copy.SetRunRecord(std::make_unique<CFileRun>());
        ASSERT_TRUE(copy.OnOpenDocument(path));
        auto* read = static_cast<CFileRun*>(copy.GetRunRecord());
        ASSERT_EQ(read->m_b->GetCount(), 2);
        EXPECT_EQ(read->m_b->GetAt(0)->GetInt(kItemNumber), 9);
        EXPECT_EQ(read->m_a->GetAt(0)->PeekLink(kItemLink), read->m_b->GetAt(0));
        EXPECT_EQ(read->m_a->GetAt(1)->PeekLink(kItemLink), read->m_b->GetAt(1));
        EXPECT_EQ(read->m_b->GetAt(1)->GetBackReferenceCount(), 1);
        const std::string again = TempPath("resolved-again.vxr");
        ASSERT_TRUE(copy.OnSaveDocument(again));
        EXPECT_EQ(ContentOf(ReadBytes(again), copy), ContentOf(ReadBytes(path), doc));
        // Asked for, the link takes the target the file holds.
        EXPECT_EQ(a1->GetLink(kItemLink), b0);
        EXPECT_NE(b1, b0);
    }
}

// A save of a document whose list keeps records nothing links (a list that writes its linked
// records only) and whose record has lost a back-reference from the middle of its list: the
// file holds the linked records only, each link the index of its target among them and the
// back-references left, in their order; it is the file of the document that never had the
// others. The save writes exactly what the comparison with the file writes, and changes nothing
// in memory: the links, their indexes and back-reference slots, the back-references, the lists.
// "Modified?" then answers false, after one edit true, after its undo false again.
TEST_F(DocumentTest, ASaveWritesWhatTheComparisonWritesAndChangesNothing) {
    CPxtDocument plain;
    BuildTree(plain);
    const std::string plainPath = TempPath("plain.vxr");
    ASSERT_TRUE(plain.OnSaveDocument(plainPath));

    CPxtDocument doc;
    BuildTree(doc);
    auto* run = static_cast<CFileRun*>(doc.GetRunRecord());
    run->m_b->SetWritesLinkedRecordsOnly(true);
    CVxRecord* a1 = run->m_a->GetAt(0);
    CVxRecord* b1 = run->m_b->GetAt(0);
    // b0 before b1 and b2 after it, which nothing links; a3 between a1 and a2 at b1's
    // back-references, then unlinked and removed: a slot of b1's left empty.
    run->m_b->InsertNewAt(0, true, 0, nullptr)->SetInt(5, kItemNumber);
    run->m_b->AddNew(true, 0, nullptr)->SetInt(6, kItemNumber);
    CVxRecord* a3 = run->m_a->AddNew(true, 0, nullptr);
    CVxRecord* a2 = run->m_a->GetAt(1);
    a2->SetLink(nullptr, kItemLink);
    a3->SetLink(b1, kItemLink);
    a2->SetLink(b1, kItemLink);
    a3->SetLink(nullptr, kItemLink);
    run->m_a->RemoveAtIndex(2, 0, nullptr);
    ASSERT_EQ(b1->GetBackReferenceCount(), 2);
    ASSERT_EQ(a2->BackReferenceSlot(kItemLink), 2);  // the slot before it is empty
    doc.GetUndoList().Clear();
    const std::string before = DescribeTree(*run);

    const std::string path = TempPath("linked.vxr");
    ASSERT_TRUE(doc.DoSave(path));
    EXPECT_EQ(DescribeTree(*run), before);
    EXPECT_EQ(run->m_b->GetCount(), 3);
    EXPECT_EQ(a2->BackReferenceSlot(kItemLink), 2);
    const Bytes file = ReadBytes(path);
    EXPECT_EQ(ContentOf(file, doc), doc.ContentAsWritten());
    EXPECT_EQ(ContentOf(file, doc), ContentOf(ReadBytes(plainPath), plain));
    EXPECT_EQ(a1->GetLink(kItemLink), b1);

    EXPECT_FALSE(doc.IsModified());
    doc.GetUndoList().BeginAction(27446);
    a1->SetInt(8, kItemNumber);
    doc.GetUndoList().EndAction();
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditUndo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(DescribeTree(*run), before);
    doc.OnEditRedo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, VersionZeroFileReadsItsSixteenBitFields) {
    ByteWriter w;
    w.I32(1234567890).Str("<This is a K-VERK document>").I16(27).I16(2).I16(1043);
    w.I32(0).Str("").I32(0).Str("").Str("");
    w.I16(6);                      // status flags, 16 bits
    w.I16(0xFFFF).I16(0);          // run record: column 0 as 16 bits (-1); no back-references
    w.I16(100).I16(1).I16(1);      // list A: maximum count and owns flag as 16 bits, one item
    w.NewClass("CFileItem", 505);  // an older schema of the class
    w.I16(0).I16(-1).Str("x").I16(0xFFFE).I16(0);  // empty link, 16-bit index; "x"; -2
    w.I16(0).I16(0).I16(0);                        // list B: empty
    const std::string path = TempPath("v0.vxr");
    WriteBytes(path, w.bytes);
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CFileRun>());
    ASSERT_TRUE(doc.OnOpenDocument(path));
    auto* r = static_cast<CFileRun*>(doc.GetRunRecord());
    EXPECT_EQ(doc.GetFileVersion(), 0);
    EXPECT_EQ(doc.GetStatusFlags(), 6);
    EXPECT_EQ(r->GetInt(kRunValue), -1);
    EXPECT_EQ(r->m_a->GetMaxCount(), 100);
    ASSERT_EQ(r->m_a->GetCount(), 1);
    EXPECT_EQ(r->m_a->GetAt(0)->GetInt(kItemNumber), -2);
    EXPECT_EQ(r->m_a->GetAt(0)->GetText(kItemText), "x");
    EXPECT_EQ(r->m_a->GetAt(0)->GetLoadedSchema(), 505);
    // Saved again it is a file of the current version with 32-bit fields.
    doc.StampFileVersion();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes file = ReadBytes(path);
    EXPECT_EQ(file[0], 0x41);
}

TEST_F(DocumentTest, NewerFileIsRefusedByTheRecordThatCannotReadIt) {
    ByteWriter w;
    w.I32(1234567890 + 700).Str("<This is a K-VERK document>").I32(27).I32(2).I32(1043);
    w.I32(0).Str("").I32(0).Str("").Str("").I32(0);
    w.I32(5);                         // run record column 0
    w.NewClass("CObList", 0).I16(0);  // an empty back-reference list, not the null tag
    w.I32(10).I32(1).I16(1);          // list A with one item of a class that refuses
    w.NewClass("CFileItem", 510).I16(0).I32(-1).Str("").I32(0).I16(0);
    w.I32(10).I32(1).I16(0);
    const std::string path = TempPath("v700.vxr");
    WriteBytes(path, w.bytes);
    CScriptedMessageBox box;
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CFileRun>());
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].text,
              "Filen er laget med en nyere programversjon enn den du benytter.");
    EXPECT_EQ(box.Calls()[1].text,
              "Feil har oppstått ved serialisering.\nPrøvde å lese et objekt med en annen versjon "
              "av klassen.");
    // Without the item the same file is read: the empty back-reference list is accepted.
    ByteWriter empty;
    empty.I32(1234567890 + 700).Str("<This is a K-VERK document>").I32(27).I32(2).I32(1043);
    empty.I32(0).Str("").I32(0).Str("").Str("").I32(0);
    empty.I32(5).NewClass("CObList", 0).I16(0);
    empty.I32(10).I32(1).I16(0).I32(10).I32(1).I16(0);
    WriteBytes(path, empty.bytes);
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetRunRecord()->GetInt(kRunValue), 5);
}

TEST_F(DocumentTest, OlderRunRecordWithoutProjectHeadings) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CLayoutRun>());
    doc.OnNewDocument();
    auto* run = static_cast<CLayoutRun*>(doc.GetRunRecord());
    for (int id : {8, 9, 11, 13, 31, 32}) run->SetString("", id);
    const std::string path = TempPath("v604.vxr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    Bytes file = ReadBytes(path);
    // In file order the columns are 13 .. 0 (six empty texts, an int, six floats, a long), then
    // 31 and 32: take those two empty texts out and make the file one of version 604.
    const std::size_t runStart = Header(623, doc.m_saved).size() + 4;
    const std::size_t at = runStart + 6 + 4 + 24 + 4;
    ASSERT_EQ(file[at], 0);
    ASSERT_EQ(file[at + 1], 0);
    file.erase(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at) + 2);
    const std::int32_t magic = 1234567890 + 604;
    for (int i = 0; i < 4; ++i)
        file[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(magic >> (8 * i));
    WriteBytes(path, file);

    CPxtDocument old;
    old.SetRunRecord(std::make_unique<CLayoutRun>());
    static_cast<CKjoringRecord*>(old.GetRunRecord())->m_projFront = "skal bort";
    ASSERT_TRUE(old.OnOpenDocument(path));
    auto* r = static_cast<CLayoutRun*>(old.GetRunRecord());
    EXPECT_EQ(r->m_projFront, "");
    EXPECT_EQ(r->m_reportFlags, CKjoringRecord::kStandardFlags);
    EXPECT_EQ(r->GetFonts().GetCount(), 12);  // the rest of the file did not shift
    EXPECT_EQ(r->GetBlankLines().GetCount(), 7);
}

TEST_F(DocumentTest, ForeignOtherModuleAndOtherStandardFiles) {
    struct Case {
        const char* name;
        const char* ident;
        int module, standard;
        int answer;
        std::vector<std::string> messages;
        int launches;
        VxLaunchResult launchResult;
    };
    const Case cases[] = {
        {"case differs",
         "<This is a k-verk document>",
         27,
         2,
         IDOK,
         {"Dette er ikke en K-VERK fil."},
         0,
         VxLaunchResult::Started},
        {"other module, yes",
         "<This is a K-VERK document>",
         28,
         2,
         IDYES,
         {"Denne filen er generert av Treforbindelse. Vil du starte denne modulen?"},
         1,
         VxLaunchResult::Started},
        {"other module, no",
         "<This is a K-VERK document>",
         28,
         2,
         IDNO,
         {"Denne filen er generert av Treforbindelse. Vil du starte denne modulen?"},
         0,
         VxLaunchResult::Started},
        {"module asked first",
         "<This is a K-VERK document>",
         26,
         1,
         IDNO,
         {"Denne filen er generert av Tretverrsnitt. Vil du starte denne modulen?"},
         0,
         VxLaunchResult::Started},
        {"other standard, no program",
         "<This is a K-VERK document>",
         27,
         1,
         IDYES,
         {"Denne filen inneholder norm NS. Vil du starte aktuell modul?",
          "Ingen installert modul kan åpne denne filen (Trebjelke, norm NS)."},
         1,
         VxLaunchResult::NoProgram},
        {"unknown standard",
         "<This is a K-VERK document>",
         27,
         9,
         IDNO,
         {"Denne filen inneholder norm . Vil du starte aktuell modul?"},
         0,
         VxLaunchResult::Started},
        {"start fails",
         "<This is a K-VERK document>",
         28,
         2,
         IDYES,
         {"Denne filen er generert av Treforbindelse. Vil du starte denne modulen?",
          "Programmet Treforbindelse kunne ikke startes."},
         1,
         VxLaunchResult::Failed},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        w.I32(1234567890 + 623).Str(c.ident).I32(c.module).I32(c.standard).I32(1043);
        w.I32(0).Str("").I32(0).Str("").Str("").I32(0);
        const std::string path = TempPath("foreign.vxr");
        WriteBytes(path, w.bytes);
        CScriptedMessageBox box;
        box.QueueAnswer(c.answer);
        CRecordingLauncher launcher;
        launcher.SetResult(c.launchResult);
        CPxtDocument doc;
        doc.SetRunRecord(std::make_unique<CFileRun>());
        EXPECT_FALSE(doc.OnOpenDocument(path)) << c.name;
        std::vector<std::string> texts;
        for (const auto& call : box.Calls()) texts.push_back(call.text);
        EXPECT_EQ(texts, c.messages) << c.name;
        ASSERT_EQ(static_cast<int>(launcher.Calls().size()), c.launches) << c.name;
        if (c.launches == 1) {
            EXPECT_EQ(launcher.Calls()[0].module, c.module) << c.name;
            EXPECT_EQ(launcher.Calls()[0].standard, c.standard) << c.name;
            EXPECT_EQ(launcher.Calls()[0].path, path) << c.name;
        }
        // The document keeps a usable run record.
        EXPECT_NE(doc.GetRunRecord(), nullptr) << c.name;
    }
}

TEST_F(DocumentTest, HeaderCheckOfAnotherModulesFile) {
    ByteWriter w;
    w.I32(1234567890 + 623).Str("<This is a K-VERK document>").I32(28).I32(2).I32(1043);
    w.I32(0).Str("").I32(0).Str("").Str("").I32(0);
    const std::string path = TempPath("other.vxs");
    WriteBytes(path, w.bytes);
    CScriptedMessageBox box;
    box.QueueAnswer(IDNO);
    CPxtDocument doc;
    EXPECT_FALSE(doc.CheckFileHeader(path, true));
    EXPECT_EQ(box.Calls().size(), 1u);
    EXPECT_TRUE(doc.m_check);
    EXPECT_FALSE(doc.m_headerOnly);
}

// Damaged and hostile variants of the tree file: each is refused, nothing crashes or leaks, and
// the document keeps its run record.
TEST_F(DocumentTest, HostileFilesAreRefused) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string path = TempPath("good.vxr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes good = ReadBytes(path);
    const std::size_t body = Header(623, doc.m_saved).size() + 4;
    auto patched = [&](std::size_t offset, std::initializer_list<int> bytes) {
        Bytes b = good;
        std::size_t i = offset;
        for (int v : bytes) b[i++] = static_cast<std::uint8_t>(v);
        return b;
    };
    // Offsets inside the run body, from the layout checked byte by byte above.
    const std::size_t listA = body + 4 + 2;
    const std::size_t a1Class = listA + 10;
    const std::size_t b1Tag = a1Class + 6 + 9;
    const std::size_t listB = good.size() - 12;
    // Whatever breaks in the file, the user is told it is no document or a damaged one.
    const std::string damaged =
        "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.";
    struct Case {
        std::string name;
        Bytes bytes;
        std::string message;
    };
    std::vector<Case> cases = {
        {"list B holds a2 of list A: a record in two lists", patched(listB + 10, {0x09, 0x00}),
         damaged},
        {"list B holds b1's back-reference list", patched(listB + 10, {0x05, 0x00}), damaged},
        {"a1 links to an object not read yet", patched(b1Tag, {0x05, 0x00}), damaged},
        {"list count far beyond the bytes",
         patched(listA + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), damaged},
        {"back-reference naming a text column", patched(b1Tag + 49, {0x01, 0x00}), damaged},
    };
    for (std::size_t n = 0; n < good.size(); n += 7)
        cases.push_back({"truncated to " + std::to_string(n),
                         Bytes(good.begin(), good.begin() + static_cast<long>(n)), damaged});
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        CScriptedMessageBox box;
        CPxtDocument reader;
        reader.SetRunRecord(std::make_unique<CFileRun>());
        CVxRecord* before = reader.GetRunRecord();
        EXPECT_FALSE(reader.OnOpenDocument(path)) << c.name;
        EXPECT_EQ(reader.GetRunRecord(), before) << c.name;
        ASSERT_EQ(box.Calls().size(), 1u) << c.name;
        EXPECT_EQ(box.Calls()[0].text, c.message) << c.name;
    }
}

// The items of the tree file written as records of other classes. A list takes the class its owner
// declares (an item, what its factory makes) and classes derived from it; a record of another
// class, even one whose bytes read as an item's, is refused with the format message, and the
// document keeps its run record. Reading makes no record through the factory, either way.
TEST_F(DocumentTest, AListTakesOnlyTheRecordClassesItsFactoryMakes) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string path = TempPath("classes.vxr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes good = ReadBytes(path);
    struct Case {
        const char* as;
        bool opens;
    } const cases[] = {
        {"CFileItem", true},
        {"CFileItemKind", true},
        {"CFileNote", false},
    };
    for (const Case& c : cases) {
        const Bytes swapped = class_swap::WithClassSwapped(good, "CFileItem", c.as);
        ASSERT_FALSE(swapped.empty());
        WriteBytes(path, swapped);
        CScriptedMessageBox box;
        CPxtDocument reader;
        reader.SetRunRecord(std::make_unique<CFileRun>());
        CVxRecord* before = reader.GetRunRecord();
        CFileRun::factoryCalls = 0;
        EXPECT_EQ(reader.OnOpenDocument(path), c.opens) << c.as;
        EXPECT_EQ(CFileRun::factoryCalls, 0) << c.as;
        if (c.opens) {
            auto* run = dynamic_cast<CFileRun*>(reader.GetRunRecord());
            ASSERT_NE(run, nullptr) << c.as;
            ASSERT_EQ(run->m_a->GetCount(), 2) << c.as;
            EXPECT_STREQ(run->m_a->GetAt(1)->GetRuntimeClass()->m_lpszClassName, c.as);
            EXPECT_EQ(run->m_a->GetAt(1)->GetText(kItemText), "b") << c.as;
            EXPECT_TRUE(box.Calls().empty()) << c.as;
            continue;
        }
        EXPECT_EQ(reader.GetRunRecord(), before) << c.as;
        EXPECT_EQ(reader.GetRunRecord()->GetSubLists()[0]->GetCount(), 0) << c.as;
        ASSERT_EQ(box.Calls().size(), 1u) << c.as;
        EXPECT_EQ(
            box.Calls()[0].text,
            "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.")
            << c.as;
    }
}

TEST_F(DocumentTest, SaveIsAtomic) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string path = TempPath("atomic.vxr");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes before = ReadBytes(path);
    CFileItem::failOnStore = true;
    CScriptedMessageBox box;
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path), before);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Feil har oppstått ved fil I/O.\nDisken er full.");
    const std::string fresh = TempPath("never-made.vxr");
    std::remove(fresh.c_str());
    EXPECT_FALSE(doc.OnSaveDocument(fresh));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".atomic.vxr."), std::string::npos)
            << entry.path();
}

// Saving to a symbolic link writes the file it points at, and the link stays a link.
TEST_F(DocumentTest, SaveThroughALinkWritesItsTarget) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string target = Root() + "/target.vxr", link = Root() + "/link.vxr";
    ASSERT_TRUE(doc.OnSaveDocument(target));
    ASSERT_EQ(symlink("target.vxr", link.c_str()), 0);
    doc.GetRunRecord()->SetInt(8, kRunValue);
    ASSERT_TRUE(doc.OnSaveDocument(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    CPxtDocument opened;
    opened.SetRunRecord(std::make_unique<CFileRun>());
    ASSERT_TRUE(opened.OnOpenDocument(target));
    EXPECT_EQ(opened.GetRunRecord()->GetInt(kRunValue), 8);
}

// A read-only document is not overwritten, and the I/O message names the cause.
TEST_F(DocumentTest, AFailedSaveNamesItsCause) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string readOnly = Root() + "/locked.vxr";
    ASSERT_TRUE(doc.OnSaveDocument(readOnly));
    const Bytes before = ReadBytes(readOnly);
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    struct Case {
        std::string path, shown;
    };
    const Case cases[] = {
        {readOnly, "Feil har oppstått ved fil I/O.\nHar ikke adgang til filen."},
        {Root() + "/missing/doc.vxr", "Feil har oppstått ved fil I/O.\nFilen ble ikke funnet."},
    };
    doc.GetRunRecord()->SetInt(8, kRunValue);
    for (const Case& c : cases) {
        CScriptedMessageBox box;
        EXPECT_FALSE(doc.OnSaveDocument(c.path)) << c.path;
        ASSERT_EQ(box.Calls().size(), 1u) << c.path;
        EXPECT_EQ(box.Calls()[0].text, c.shown) << c.path;
    }
    EXPECT_EQ(ReadBytes(readOnly), before);
}

// A temporary left by a save that was killed goes at the next save of the same document; another
// document's temporary stays.
TEST_F(DocumentTest, TheNextSaveRemovesAStaleTemporary) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string stale = Root() + "/.stale.vxr.a1B2c3", other = Root() + "/.other.vxr.a1B2c3";
    WriteBytes(stale, Bytes{1, 2, 3});
    WriteBytes(other, Bytes{1, 2, 3});
    ASSERT_TRUE(doc.OnSaveDocument(Root() + "/stale.vxr"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(DocumentTest, SaveCommandNestsTheOperationCodes) {
    CPxtDocument doc;
    BuildTree(doc);
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.DoSave(TempPath("codes.vxr")));
    ASSERT_FALSE(CFileItem::operations.empty());
    for (int code : CFileItem::operations) EXPECT_EQ(code, VXOP_SAVING);
    EXPECT_EQ(CurrentOperationCode, VXOP_NORMAL);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), TempPath("codes.vxr"));
}

TEST_F(DocumentTest, ClosingAskAndTheHistory) {
    struct Case {
        int answer;
        bool closes;
        int historyAfter;
    };
    const Case cases[] = {{IDCANCEL, false, 1}, {IDNO, true, 0}, {IDYES, true, 0}};
    for (const Case& c : cases) {
        CPxtDocument doc;
        BuildTree(doc);
        doc.SetPathName(TempPath("close.vxr"));
        doc.GetUndoList().BeginAction(27446);
        doc.GetRunRecord()->SetInt(8, kRunValue);
        doc.GetUndoList().EndAction();
        ASSERT_TRUE(doc.IsModified());
        CScriptedMessageBox box;
        box.QueueAnswer(c.answer);
        EXPECT_EQ(doc.SaveModified(), c.closes) << c.answer;
        EXPECT_EQ(doc.GetUndoList().GetUndoCount(), c.historyAfter) << c.answer;
        ASSERT_EQ(box.Calls().size(), 1u);
        EXPECT_EQ(box.Calls()[0].text, "Vil du lagre endringene i " + TempPath("close.vxr") + "?");
    }
}

class CalculationTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        SetApplicationProfileKey("Software\\KMR\\KVERK\\Revira\\TEST\\calc");
        BuildTree(doc);
        doc.SetStatusFlags(2 | 4 | 8 | 64);
        doc.AddView(&view);
    }
    void TearDown() override {
        doc.RemoveView(&view);
        SetApplicationProfileKey({});
        DocumentTest::TearDown();
    }
    CFileRun* Run() { return static_cast<CFileRun*>(doc.GetRunRecord()); }
    void SetMode(int mode) {
        CAppUserFile user;
        user.WriteInt("Oppsett", "AvbrytBeregning", mode);
    }
    struct ViewLog : CVxMessageTarget {
        LRESULT OnMessage(unsigned message, WPARAM, LPARAM) override {
            messages.push_back(message);
            return 0;
        }
        std::vector<unsigned> messages;
    } view;
    CTestCalcDocument doc;
    CRecordingShell shell;
};

TEST_F(CalculationTest, SuccessAddsTheResultBits) {
    SetMode(0);
    int statusSeen = -1;
    doc.calculate = [&] {
        statusSeen = doc.GetStatusFlags();
        EXPECT_EQ(doc.GetStatusBeforeCalculation(), 2 | 4 | 8 | 64);
        return 2;
    };
    doc.OnCalculate();
    EXPECT_EQ(statusSeen, 64);                // the program's result bits cleared first
    EXPECT_EQ(doc.GetStatusFlags(), 64 | 2);  // then the new one added
    EXPECT_EQ(shell.statusTexts, (std::vector<unsigned>{27456, 27457}));
    EXPECT_EQ(doc.calculated, (std::vector<int>{2}));
    EXPECT_EQ(shell.progressWindows, 0);
    EXPECT_FALSE(doc.m_calculating);
    EXPECT_EQ(shell.waitCursor, 0);
    EXPECT_FALSE(doc.GetUndoList().IsSuspended());
    EXPECT_FALSE(doc.GetUndoList().IsDisabled());
    EXPECT_NE(std::find(view.messages.begin(), view.messages.end(), WM_VX_CALCSTART),
              view.messages.end());
    EXPECT_EQ(view.messages.back(), WM_VX_REFRESH);
}

// A program says once where it keeps each kind of result (GetStatusBit); the bits a calculation
// clears, the kinds a status word makes valid and the bits of a set of kinds all follow from it.
// Here the design alone, kept in bit 1 (as the programs of one member or one joint keep it): a
// calculation clears bit 1 only and leaves bit 2, which means nothing to this program.
TEST_F(CalculationTest, TheResultBitsFollowFromTheKindsAProgramGives) {
    struct CDesignInBitOne : CTestCalcDocument {
        int GetStatusBit(EResultKind kind) const override { return kind == kResultDesign ? 1 : 0; }
    };
    struct CNoDesign : CTestCalcDocument {
        int GetStatusBit(EResultKind kind) const override {
            return kind == kResultDesign ? 0 : kind;
        }
    };
    CTestCalcDocument everyKind;
    CDesignInBitOne designOnly;
    CNoDesign noDesign;
    const struct {
        const char* name;
        const CPxtDocument& doc;
        int mask;             // the bits of every kind the program gives
        int wordOfAll;        // the bits of statics, deflections and design
        int kindsOfEveryBit;  // the kinds a word with every bit set makes valid
    } cases[] = {
        {"every kind in its own bit", everyKind, 2 | 4 | 8, 2 | 4 | 8, kAllResultKinds},
        {"the design in bit 1", designOnly, 1, 1, kResultDesign},
        {"no design", noDesign, 2 | 4, 2 | 4, kResultStatics | kResultDeflections},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.doc.GetResultStatusMask(), c.mask) << c.name;
        EXPECT_EQ(c.doc.GetStatusBits(kAllResultKinds), c.wordOfAll) << c.name;
        EXPECT_EQ(c.doc.GetResultKinds(0xFF), c.kindsOfEveryBit) << c.name;
        EXPECT_EQ(c.doc.GetResultKinds(0), 0) << c.name;
    }

    SetMode(0);
    BuildTree(designOnly);
    int statusSeen = -1;
    designOnly.calculate = [&] {
        statusSeen = designOnly.GetStatusFlags();
        EXPECT_EQ(designOnly.GetValidResultsBeforeCalculation(), kResultDesign);
        return designOnly.GetStatusBits(kResultDesign);
    };
    designOnly.SetStatusFlags(1 | 2);
    designOnly.OnCalculate();
    EXPECT_EQ(statusSeen, 2);
    EXPECT_EQ(designOnly.GetStatusFlags(), 1 | 2);
    EXPECT_EQ(designOnly.GetValidResults(), kResultDesign);
}

TEST_F(CalculationTest, CancelPutsTheDocumentBack) {
    SetMode(2);
    shell.cancelAfterPumps = 3;
    doc.calculate = [&] {
        for (int i = 0; i < 10; ++i) Run()->m_a->GetAt(0)->SetInt(100 + i, kItemNumber);
        return 2;
    };
    doc.OnCalculate();
    EXPECT_EQ(Run()->m_a->GetAt(0)->GetInt(kItemNumber), 1);  // as before the calculation
    EXPECT_EQ(Run()->m_a->GetAt(1)->GetLink(kItemLink), Run()->m_b->GetAt(0));
    EXPECT_EQ(Run()->m_b->GetAt(0)->GetBackReferenceCount(), 2);
    EXPECT_EQ(doc.GetStatusFlags(), 64);  // no result bit survives
    EXPECT_EQ(shell.statusTexts, (std::vector<unsigned>{27456, 27461}));
    EXPECT_EQ(doc.calculated, (std::vector<int>{0}));
    EXPECT_EQ(shell.progressWindows, 1);
    EXPECT_TRUE(shell.mainEnabled);
    EXPECT_EQ(CalculationProgress, nullptr);
    EXPECT_FALSE(CalculationCancelled);
    EXPECT_FALSE(doc.m_calculating);
}

TEST_F(CalculationTest, ExceptionIsReportedAndTheDocumentPutBackInEveryMode) {
    for (int mode : {0, 1}) {
        SetMode(mode);
        CScriptedMessageBox box;
        doc.SetStatusFlags(2 | 64);
        doc.calculate = [&]() -> int {
            Run()->m_b->GetAt(0)->SetString("midt i", kItemText);
            throw CFileException(CFileException::hardIO);
        };
        doc.OnCalculate();
        EXPECT_EQ(Run()->m_b->GetAt(0)->GetText(kItemText), "c") << mode;
        EXPECT_EQ(doc.GetStatusFlags(), 64) << mode;
        ASSERT_EQ(box.Calls().size(), 1u) << mode;
        EXPECT_EQ(box.Calls()[0].text, "Feil har oppstått ved fil I/O.\nHardware feil.") << mode;
        EXPECT_EQ(shell.statusTexts.back(), 27461u) << mode;
        EXPECT_FALSE(doc.m_calculating) << mode;
        EXPECT_EQ(shell.waitCursor, 0) << mode;
        EXPECT_FALSE(doc.GetUndoList().IsDisabled()) << mode;
    }
}

// Each calculation puts back the document as it stood before that calculation, whatever an
// earlier one copied: the copies follow one another in the same room.
TEST_F(CalculationTest, AFailureAfterOtherCalculationsPutsBackTheLatestState) {
    SetMode(0);
    CScriptedMessageBox box;
    for (int value : {5, 6}) {
        doc.calculate = [&] {
            Run()->m_a->GetAt(0)->SetInt(value, kItemNumber);
            return 2;
        };
        doc.OnCalculate();
        EXPECT_EQ(Run()->m_a->GetAt(0)->GetInt(kItemNumber), value);
    }
    doc.calculate = [&]() -> int {
        Run()->m_a->GetAt(0)->SetInt(7, kItemNumber);
        throw std::runtime_error("stopp");
    };
    doc.OnCalculate();
    EXPECT_EQ(Run()->m_a->GetAt(0)->GetInt(kItemNumber), 6);
    EXPECT_EQ(Run()->m_a->GetAt(1)->GetLink(kItemLink), Run()->m_b->GetAt(0));
    EXPECT_EQ(box.Calls().size(), 1u);
}

// A run record whose list A holds calculation output is copied in two parts, or whole when a
// record outside the output links into it; either way a failed calculation that changed, removed
// and added output records, and changed the records they link to, leaves the tree, each record's
// back-references in their order, and the saved file as they were. b1 keeps the back-references
// of a1, b2 and a2 in that order: an input's between two of the output's.
TEST_F(CalculationTest, AFailureGivesBackTheOutputAndTheBackReferencesInTheirOrder) {
    struct Case {
        const char* what;
        bool inputLinksIntoOutput;
        bool inParts;
    };
    const Case cases[] = {
        {"output apart", false, true},
        {"whole, since b2 links to a1", true, false},
    };
    SetMode(0);
    CFileRun::aIsOutput = true;
    struct OutputOff {
        ~OutputOff() { CFileRun::aIsOutput = false; }
    } outputOff;
    for (const Case& c : cases) {
        BuildTree(doc);
        CFileRun* run = Run();
        CVxRecord* b1 = run->m_b->GetAt(0);
        auto* b2 = static_cast<CFileItem*>(run->m_b->AddNew(true, 0, nullptr));
        b2->SetInt(4, kItemNumber);
        run->m_a->GetAt(1)->SetLink(nullptr, kItemLink);
        b2->SetLink(c.inputLinksIntoOutput ? run->m_a->GetAt(0) : b1, kItemLink);
        if (c.inputLinksIntoOutput) run->m_a->GetAt(0)->SetLink(b1, kItemLink);
        run->m_a->GetAt(1)->SetLink(b1, kItemLink);
        const std::string tree = document_reopen::RecordTreeText(run);
        const std::vector<std::uint8_t> bytes = document_reopen::RunRecordBytes(doc);
        CScriptedMessageBox box;
        doc.calculate = [&]() -> int {
            Run()->m_a->GetAt(0)->SetInt(10, kItemNumber);
            Run()->m_a->RemoveAt(1, 0, nullptr);
            Run()->m_a->AddNew(true, 0, nullptr)->SetLink(b1, kItemLink);
            b1->SetString("endret", kItemText);
            Run()->m_b->GetAt(1)->SetInt(40, kItemNumber);
            throw std::runtime_error("stopp");
        };
        doc.OnCalculate();
        EXPECT_EQ(doc.GetCalculationCopy().WasTakenInParts(), c.inParts) << c.what;
        EXPECT_EQ(document_reopen::RecordTreeText(Run()), tree) << c.what;
        EXPECT_EQ(document_reopen::RunRecordBytes(doc), bytes) << c.what;
        ASSERT_EQ(box.Calls().size(), 1u) << c.what;
    }
}

// A calculation refused for its input once it has written, removed and added records and changed
// what they link to leaves the document as it was before the calculation, with the setting its
// dialog's OK wrote, as the user gave it: the run record's bytes and tree, the status word as the
// dialog left it and the undo history with its label; the document is modified by the setting
// the dialog changed (outside the history, as page setup). With the journal the records are
// taken back in place, so the history stays and still undoes; without one the copy gives the run
// record back and the history, which referred to the records it replaced, is cleared. The
// refusal has told the user already: no further box.
TEST_F(CalculationTest, ARefusedCalculationLeavesTheDocumentAsItWas) {
    struct Case {
        const char* what;
        bool journals;
        int mode;
    };
    const Case cases[] = {
        {"journal", true, 0},
        {"journal, progress dialog", true, 2},
        {"copy", false, 0},
    };
    for (const Case& c : cases) {
        SetMode(c.mode);
        BuildTree(doc);
        CFileRun* run = Run();
        CVxRecord* a1 = run->m_a->GetAt(0);
        CVxRecord* a2 = run->m_a->GetAt(1);
        CVxRecord* b1 = run->m_b->GetAt(0);
        {
            CVxUndoActionScope edit(&doc.GetUndoList(), 27446);
            b1->SetInt(30, kItemNumber);
        }
        // Results valid (the edit was of a kind that keeps them), the document saved.
        doc.SetStatusFlags(2 | 4 | 64);
        doc.SetModifiedFlag(false);
        std::string tree;
        std::vector<std::uint8_t> bytes;
        int status = -1;
        doc.journals = c.journals;
        // The dialog's OK writes a setting, which stays (an input write here, which clears the
        // results; a program's settings record may keep them).
        doc.askSettings = [&] {
            Run()->SetInt(70, kRunValue);
            tree = document_reopen::RecordTreeText(Run());
            bytes = document_reopen::RunRecordBytes(doc);
            status = doc.GetStatusFlags();
            return true;
        };
        doc.calculate = [&]() -> int {
            a1->SetInt(10, kItemNumber);
            Run()->m_a->RemoveAt(1, 0, nullptr);
            Run()->m_a->AddNew(true, 0, nullptr)->SetLink(b1, kItemLink);
            a1->SetLink(nullptr, kItemLink);
            b1->SetString("endret", kItemText);
            throw CCalculationRefused();
        };
        CScriptedMessageBox box;
        doc.OnCalculate();
        doc.askSettings = nullptr;
        EXPECT_EQ(document_reopen::RecordTreeText(Run()), tree) << c.what;
        EXPECT_EQ(document_reopen::RunRecordBytes(doc), bytes) << c.what;
        EXPECT_EQ(Run()->GetInt(kRunValue), 70) << c.what;
        EXPECT_EQ(doc.GetStatusFlags(), status) << c.what;
        EXPECT_TRUE(doc.IsModified()) << c.what;
        EXPECT_TRUE(box.Calls().empty()) << c.what;
        EXPECT_EQ(doc.calculated.back(), 0) << c.what;
        EXPECT_EQ(shell.statusTexts.back(), 27461u) << c.what;
        EXPECT_FALSE(doc.GetUndoList().IsSuspended()) << c.what;
        EXPECT_FALSE(doc.GetUndoList().HasJournal()) << c.what;
        if (c.journals) {
            // The same records, and the user's edit still to undo.
            EXPECT_EQ(Run(), run) << c.what;
            EXPECT_EQ(Run()->m_a->GetAt(0), a1) << c.what;
            EXPECT_EQ(Run()->m_a->GetAt(1), a2) << c.what;
            ASSERT_EQ(doc.GetUndoList().GetUndoCount(), 1) << c.what;
            EXPECT_EQ(doc.GetUndoMenuText(), "Angre Skrive data\tCtrl+Z") << c.what;
            doc.OnEditUndo();
            EXPECT_EQ(Run()->m_b->GetAt(0)->GetInt(kItemNumber), 3) << c.what;
        } else {
            EXPECT_EQ(doc.GetUndoList().GetUndoCount(), 0) << c.what;
        }
    }
}

// The journal of a calculation that runs through leaves its changes, and the calculation's own
// answer decides the result bits as before.
TEST_F(CalculationTest, AJournalledCalculationThatRunsThroughKeepsItsChanges) {
    SetMode(0);
    doc.journals = true;
    doc.calculate = [&] {
        Run()->m_a->GetAt(0)->SetInt(11, kItemNumber);
        Run()->m_a->RemoveAt(1, 0, nullptr);
        return 2;
    };
    doc.OnCalculate();
    EXPECT_EQ(Run()->m_a->GetAt(0)->GetInt(kItemNumber), 11);
    EXPECT_EQ(Run()->m_a->GetCount(), 1);
    EXPECT_EQ(doc.GetStatusFlags(), 2);  // the writes cleared bit 64 as any input write does
    EXPECT_FALSE(doc.GetUndoList().HasJournal());
    EXPECT_TRUE(doc.IsModified());
}

// A failure that ExceptionMessage has no text for still tells the user: "Beregningen ble ikke
// fullført." and, when the failure has a text of its own, that text below it.
TEST_F(CalculationTest, EveryFailureShowsAMessage) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string shown;
    };
    const std::string failed = "Beregningen ble ikke fullført.";
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("matrisen er singulær"); },
         failed + "\nmatrisen er singulær"},
        {"not an exception class", [] { throw 42; }, failed},
    };
    SetMode(0);
    for (const Case& c : cases) {
        CScriptedMessageBox box;
        doc.calculate = [&]() -> int {
            c.fail();
            return 2;
        };
        doc.OnCalculate();
        ASSERT_EQ(box.Calls().size(), 1u) << c.what;
        EXPECT_EQ(box.Calls()[0].text, c.shown) << c.what;
        EXPECT_EQ(box.Calls()[0].type, unsigned{MB_OK | MB_ICONSTOP}) << c.what;
    }
}

// What a calculation changed on its own is told when it has ended: one line per kind of value
// ("Tverrsnitt endret: %s"), each value once from its first to its last, in a message box and as
// the status bar's lasting text, and kept until the user's next change of the document. A value
// that ended as it began, and notes made outside a calculation, are not told.
TEST_F(CalculationTest, ChangesTheCalculationMadeAreToldAndStayUntilTheUsersChange) {
    SetMode(0);
    const int section1 = 0, section2 = 0, section3 = 0, program = 0;
    doc.NoteCalculationChange(&program, 22418, "", "før", "utenfor");  // not in a calculation
    EXPECT_TRUE(doc.GetCalculationChanges().empty());
    doc.calculate = [&] {
        doc.NoteCalculationChange(&section1, 22418, "Felt 1", "45x145", "45x170");
        doc.NoteCalculationChange(&section2, 22418, "Felt 2", "45x170", "45x195");
        doc.NoteCalculationChange(&program, 27462, "", "a", "b");
        doc.NoteCalculationChange(&section1, 22418, "Felt 1", "45x170", "45x195");
        doc.NoteCalculationChange(&section2, 22418, "Felt 2", "45x195", "45x170");
        doc.NoteCalculationChange(&section3, 22418, "Felt 3", "45x195", "45x220");
        // Stepped back to where it began.
        doc.NoteCalculationChange(&section2, 22418, "Felt 2", "45x170", "45x170");
        return 2;
    };
    CScriptedMessageBox box;
    doc.OnCalculate();
    const std::string sections =
        "Tverrsnitt endret: Felt 1: 45x145 -> 45x195, Felt 3: 45x195 -> 45x220";
    const std::string other = "Programmet a -> b kunne ikke startes.";
    EXPECT_EQ(doc.GetCalculationChanges(), (std::vector<std::string>{sections, other}));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, sections + "\n" + other);
    EXPECT_EQ(box.Calls()[0].type, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(shell.lasting, sections + "; " + other);
    EXPECT_EQ(shell.statusTexts, (std::vector<unsigned>{27456, 27457}));
    EXPECT_EQ(doc.calculated, (std::vector<int>{2}));

    // An action of the user that changed nothing is not a change. (A value written again as it
    // was makes the results it feeds invalid: that action is kept, and it is a change.)
    doc.GetUndoList().BeginAction(27446);
    doc.GetUndoList().EndAction();
    EXPECT_EQ(shell.lasting, sections + "; " + other);
    // The user's change takes them away.
    doc.GetUndoList().BeginAction(27446);
    Run()->m_a->GetAt(0)->SetInt(Run()->m_a->GetAt(0)->GetInt(kItemNumber) + 1, kItemNumber);
    doc.GetUndoList().EndAction();
    ASSERT_EQ(doc.GetUndoList().GetUndoCount(), 1);
    EXPECT_TRUE(doc.GetCalculationChanges().empty());
    EXPECT_EQ(shell.lasting, "");
    EXPECT_EQ(box.Calls().size(), 1u);
}

// A calculation that changed nothing tells nothing and takes the last one's changes away; a
// calculation that failed, whose document was put back, tells only its failure; closing the
// document takes its changes out of the status bar; another document's change leaves them.
TEST_F(CalculationTest, OnlyChangesThatStandAreTold) {
    SetMode(0);
    const int section = 0;
    const auto change = [&] {
        doc.NoteCalculationChange(&section, 22418, "", "45x145", "45x195");
        return 2;
    };
    struct Case {
        const char* what;
        std::function<int()> calculate;
        std::vector<std::string> box;
    };
    const std::string told = "Tverrsnitt endret: 45x145 -> 45x195";
    const Case cases[] = {
        {"a change", change, {told}},
        {"nothing changed", [] { return 2; }, {}},
        {"a change", change, {told}},
        {"a change, then a failure",
         [&]() -> int {
             change();
             throw std::runtime_error("stopp");
         },
         {"Beregningen ble ikke fullført.\nstopp"}},
        {"a change, and no result", [&] { return change() * 0; }, {told}},
    };
    for (const Case& c : cases) {
        CScriptedMessageBox box;
        doc.calculate = c.calculate;
        doc.OnCalculate();
        std::vector<std::string> shown;
        for (const auto& call : box.Calls()) shown.push_back(call.text);
        EXPECT_EQ(shown, c.box) << c.what;
        const bool changed = c.box.size() == 1 && c.box[0] == told;
        EXPECT_EQ(shell.lasting, changed ? told : "") << c.what;
        EXPECT_EQ(doc.GetCalculationChanges().size(), changed ? 1u : 0u) << c.what;
    }
    CTestCalcDocument other;
    BuildTree(other);
    other.GetUndoList().BeginAction(27446);
    other.GetRunRecord()->SetInt(8, kRunValue);
    other.GetUndoList().EndAction();
    EXPECT_EQ(shell.lasting, told);
    doc.OnCloseDocument();
    EXPECT_EQ(shell.lasting, "");
}

TEST_F(DocumentTest, WarningShownOncePerBitAndIndex) {
    CTestCalcDocument doc;
    CScriptedMessageBox box;
    doc.WarnOnce(4, true, 3);
    doc.WarnOnce(4, true, 3);
    doc.WarnOnce(4, false, 2);
    doc.WarnOnce(2, false, 2);  // no text for bit 2
    ASSERT_EQ(box.Calls().size(), 2u);
    EXPECT_EQ(box.Calls()[0].type, unsigned{MB_OK | MB_ICONSTOP});
    EXPECT_EQ(box.Calls()[1].type, unsigned{MB_OK | MB_ICONINFORMATION});
    doc.EnableWarnings(false);
    doc.WarnOnce(8, true, 0);
    EXPECT_EQ(box.Calls().size(), 2u);
}

TEST_F(DocumentTest, NewRunRecordTakesTheStandardLayout) {
    struct Case {
        const char* name;
        const char* fontCount;
        const char* userId;
        const char* signature;
    };
    const Case cases[] = {{"five fonts stored", "5", "", "Initials"},
                          {"twenty fonts stored", "20", "KNU", "KNU"}};
    for (const Case& c : cases) {
        VxApp().userId = c.userId;
        CProjectIniFile store;
        store.WriteString("Fonts", "Count", c.fontCount);
        LOGFONT mine;
        InitDefaultLogFont(mine);
        mine.lfFaceName = "Liberation Serif";
        for (int i = 0; i < 20; ++i) store.WriteFont(i, mine, 77, 0);
        store.WriteBlankLines(6, 3);
        CPxtDocument doc;
        doc.SetRunRecord(std::make_unique<CLayoutRun>());
        doc.OnNewDocument();
        auto* run = static_cast<CKjoringRecord*>(doc.GetRunRecord());
        EXPECT_EQ(run->m_signature, c.signature) << c.name;
        EXPECT_EQ(run->m_reportFlags, CKjoringRecord::kStandardFlags) << c.name;
        EXPECT_EQ(run->m_prefix, "Side:  ") << c.name;
        EXPECT_EQ(run->m_pen, 0.1f) << c.name;
        EXPECT_EQ(run->m_pen2, 0.1f) << c.name;
        ASSERT_EQ(run->GetFonts().GetCount(), 12) << c.name;
        const int stored = std::string(c.fontCount) == "5" ? 5 : 12;
        for (int i = 0; i < 12; ++i) {
            LOGFONT f;
            int size = 0;
            long flags = 0;
            static_cast<CSkriftRecord*>(run->GetFonts().GetAt(i))->GetFont(f, size, flags);
            EXPECT_EQ(f.lfFaceName, i < stored ? "Liberation Serif" : "Arial")
                << c.name << " font " << i;
        }
        ASSERT_EQ(run->GetBlankLines().GetCount(), 7);
        EXPECT_EQ(run->GetBlankLines().GetAt(6)->GetInt(BLANKE_LINES), 3);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(DocumentTest, UndoMenuTexts) {
    CPxtDocument doc;
    BuildTree(doc);
    EXPECT_EQ(doc.GetUndoMenuText(), "Kan ikke Angre\tCtrl+Z");
    doc.GetUndoList().BeginAction(27446);
    doc.GetRunRecord()->SetInt(9, kRunValue);
    doc.GetUndoList().EndAction();
    EXPECT_EQ(doc.GetUndoMenuText(), "Angre Skrive data\tCtrl+Z");
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetRunRecord()->GetInt(kRunValue), 7);
    EXPECT_EQ(doc.GetRedoMenuText(), "Gjenopprett Skrive data\tCtrl+Y");
}

}  // namespace

TEST(DocumentClass, OnlyDocumentsAreTakenForDocuments) {
    // The archive carries its document as a plain object; records read from it must be able to
    // tell a document from anything else put there.
    CTestCalcDocument doc;
    CTestRec record;
    CVxDocument plain;
    EXPECT_EQ(DynamicDowncast<CVxDocument>(static_cast<CObject*>(&doc)), &doc);
    EXPECT_EQ(DynamicDowncast<CPxtDocument>(static_cast<CObject*>(&doc)), &doc);
    EXPECT_EQ(DynamicDowncast<CVxDocument>(static_cast<CObject*>(&plain)), &plain);
    EXPECT_EQ(DynamicDowncast<CPxtDocument>(static_cast<CObject*>(&plain)), nullptr);
    EXPECT_EQ(DynamicDowncast<CVxDocument>(static_cast<CObject*>(&record)), nullptr);
    EXPECT_EQ(DynamicDowncast<CPxtDocument>(static_cast<CObject*>(&record)), nullptr);
}

namespace {

class DocumentCopyTest : public DocumentTest {};

// A copy to hand on holds the document as it stands; the document keeps its own file, path and
// modified flag.
TEST_F(DocumentCopyTest, ACopyIsTheDocumentAsItStandsAndLeavesItsOwnFileAlone) {
    CPxtDocument doc;
    BuildTree(doc);
    const std::string path = TempPath("own.vxr");
    ASSERT_TRUE(doc.DoSave(path));
    const Bytes saved = ReadBytes(path);
    auto* run = static_cast<CFileRun*>(doc.GetRunRecord());
    run->m_a->GetAt(1)->SetInt(5, kItemNumber);
    doc.SetModifiedFlag(true);

    const std::string copyPath = TempPath("copy.vxr");
    ASSERT_TRUE(doc.SaveCopy(copyPath));
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadBytes(path), saved);

    CPxtDocument copy;
    copy.SetRunRecord(std::make_unique<CFileRun>());
    ASSERT_TRUE(copy.OnOpenDocument(copyPath));
    auto* r = static_cast<CFileRun*>(copy.GetRunRecord());
    ASSERT_EQ(r->m_a->GetCount(), 2);
    EXPECT_EQ(r->m_a->GetAt(1)->GetInt(kItemNumber), 5);
    EXPECT_EQ(r->m_a->GetAt(0)->GetInt(kItemNumber), 1);

    // A copy that cannot be written is reported, and nothing else changes.
    CScriptedMessageBox box;
    EXPECT_FALSE(doc.SaveCopy(TempPath("no-such-folder/copy.vxr")));
    EXPECT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
