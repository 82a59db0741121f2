// The transaction of a calculation: begun before the settings are asked, started when the
// calculation writes, then committed or taken back. A document whose calculation may refuse after
// it has begun to write is taken back in place from a journal, any other from a copy of its run
// record.
#include "framework/data/CalculationTransaction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/document_reopen.h"
#include "framework/data/tests/test_documents.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class CalculationTransactionTest : public SettingsSandbox {
protected:
    static constexpr int kItems = 400;

    // A new document on a CFileRun: 7 in the run record; list A: items 0 .. kItems - 1 with
    // their index as number, the first three linking to b1 of list B, which also holds b2. The
    // user has changed b1's number from 100 to 101 (one action in the history); the results are
    // valid (2), the document is saved.
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
        Build();
    }
    void Build() {
        doc.SetRunRecord(std::make_unique<CFileRun>());
        doc.OnNewDocument();
        CFileRun* run = Run();
        run->SetInt(7, kRunValue);
        b1 = run->m_b->AddNew(true, 0, nullptr);
        b2 = run->m_b->AddNew(true, 0, nullptr);
        b1->SetInt(100, kItemNumber);
        for (int i = 0; i < kItems; ++i) {
            CVxRecord* item = run->m_a->AddNew(true, 0, nullptr);
            item->SetInt(i, kItemNumber);
            if (i < 3) item->SetLink(b1, kItemLink);
        }
        doc.GetUndoList().Clear();
        {
            CVxUndoActionScope edit(&doc.GetUndoList(), 27446);
            b1->SetInt(101, kItemNumber);
        }
        doc.SetStatusFlags(2);
        doc.SetModifiedFlag(false);
        CFileItem::undoApplied = 0;
        CFileItem::undoAppliedWhileRecording = 0;
    }
    CFileRun* Run() { return static_cast<CFileRun*>(doc.GetRunRecord()); }
    CVxRecord* A(int i) { return Run()->m_a->GetAt(i); }
    std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (int i = 0; i < Run()->m_a->GetCount(); ++i)
            numbers.push_back(A(i)->GetInt(kItemNumber));
        return numbers;
    }
    // The records that link to the record, in the order it keeps them.
    static std::vector<CVxRecord*> Linking(const CVxRecord* record) {
        std::vector<CVxRecord*> linking;
        for (const CVxRecordRef& ref : record->GetBackReferences())
            linking.push_back(ref.m_pRecord);
        return linking;
    }
    // What a calculation writes: every item's number three times over (3 x kItems changes).
    void WriteNumbers() {
        for (int round = 1; round <= 3; ++round)
            for (int i = 0; i < Run()->m_a->GetCount(); ++i)
                A(i)->SetInt(1000 * round + i, kItemNumber);
    }

    CTestCalcDocument doc;
    CVxRecord* b1 = nullptr;
    CVxRecord* b2 = nullptr;
};

// The journal's take-back of a refusal after 3 x 400 writes puts each change back once and
// records none of it: no undo item is made while it runs (the 14 s a pasted connection took
// were each value taken back recorded and registered anew). The document is as before the
// calculation: values, bytes, the status word and the history, which still undoes. The setting
// the dialog gave stays as the user gave it; the document is modified only when its content is
// no longer the file's.
TEST_F(CalculationTransactionTest, ARefusalTakesBackEachWriteOnceAndRecordsNothing) {
    for (const int setting : {70, 7}) {
        Build();
        doc.journals = true;
        const std::vector<std::uint8_t> saved = doc.ContentAsWritten();
        const std::vector<int> numbers = Numbers();
        std::vector<std::uint8_t> bytes;
        int status = -1;
        {
            CVxUndoPause pause(doc.GetUndoList());  // as the calculation command runs
            const auto transaction = CCalculationTransaction::Begin(doc);
            Run()->SetInt(setting, kRunValue);  // the settings dialog's OK
            bytes = document_reopen::RunRecordBytes(doc);
            // A setting written clears the results as any input does (a program's settings
            // record may keep them).
            status = doc.GetStatusFlags();
            transaction->Start();
            WriteNumbers();
            doc.MaskStatusFlags(0);
            EXPECT_TRUE(doc.IsModified()) << setting;
            transaction->TakeBackRefused();
        }
        EXPECT_EQ(CFileItem::undoApplied, 3 * kItems) << setting;
        EXPECT_EQ(CFileItem::undoAppliedWhileRecording, 0) << setting;
        EXPECT_EQ(Numbers(), numbers) << setting;
        EXPECT_EQ(Run()->GetInt(kRunValue), setting);
        EXPECT_TRUE(document_reopen::RunRecordBytes(doc) == bytes) << setting;
        EXPECT_EQ(doc.GetStatusFlags(), status) << setting;
        // Modified exactly when the content is no longer the file's: a setting changed, or the
        // results its write cleared (the status word).
        EXPECT_EQ(doc.IsModified(), doc.ContentAsWritten() != saved) << setting;
        EXPECT_FALSE(doc.GetUndoList().HasJournal()) << setting;
        ASSERT_EQ(doc.GetUndoList().GetUndoCount(), 1) << setting;
        EXPECT_EQ(doc.GetUndoList().GetUndoLabel(), 27446u) << setting;
        EXPECT_EQ(doc.GetUndoList().GetRedoCount(), 0) << setting;
        doc.OnEditUndo();
        EXPECT_EQ(b1->GetInt(kItemNumber), 100) << setting;
    }
}

// Taken back in place, a refusal and a failure alike give back what the calculation wrote and keep
// what the settings dialog wrote (the settings as the user gave them); either way the same
// records, the history kept, and the links with their back-references in the order of that
// moment. The dialog moves a0's link from b1 to b2;
// the calculation lets a1's link go and takes it again (b1 then keeps a2 before a1), removes
// the last item, adds one, links a2 to a record it makes (which goes again) and changes numbers.
TEST_F(CalculationTransactionTest, TakenBackInPlaceToBeforeTheSettingsOrToTheStart) {
    struct Case {
        const char* what;
        bool refused;
        int runValue;
        bool a0OnB2;
        std::vector<int> b1Linking;  // indexes in list A
        bool modified;
    };
    const Case cases[] = {
        {"refused", true, 70, true, {1, 2}, true},
        {"failed", false, 70, true, {1, 2}, true},
    };
    for (const Case& c : cases) {
        Build();
        doc.journals = true;
        CVxRecord* a0 = A(0);
        CVxRecord* last = A(kItems - 1);
        std::string atStart;
        {
            CVxUndoPause pause(doc.GetUndoList());
            const auto transaction = CCalculationTransaction::Begin(doc);
            Run()->SetInt(70, kRunValue);
            a0->SetLink(b2, kItemLink);
            transaction->Start();
            atStart = document_reopen::RecordTreeText(Run());
            A(1)->SetLink(nullptr, kItemLink);
            A(1)->SetLink(b1, kItemLink);
            ASSERT_EQ(Linking(b1), (std::vector<CVxRecord*>{A(2), A(1)}));
            Run()->m_a->RemoveAt(kItems - 1, 0, nullptr);
            Run()->m_a->AddNew(true, 0, nullptr)->SetLink(b2, kItemLink);
            A(2)->SetLink(Run()->m_b->AddNew(true, 0, nullptr), kItemLink);
            WriteNumbers();
            c.refused ? transaction->TakeBackRefused() : transaction->TakeBackFailed();
        }
        EXPECT_EQ(A(0), a0) << c.what;
        EXPECT_EQ(A(kItems - 1), last) << c.what;
        EXPECT_EQ(Run()->m_a->GetCount(), kItems) << c.what;
        EXPECT_EQ(Run()->m_b->GetCount(), 2) << c.what;
        EXPECT_EQ(Run()->GetInt(kRunValue), c.runValue) << c.what;
        EXPECT_EQ(a0->GetLink(kItemLink), c.a0OnB2 ? b2 : b1) << c.what;
        std::vector<CVxRecord*> b1Linking;
        for (int i : c.b1Linking) b1Linking.push_back(A(i));
        EXPECT_EQ(Linking(b1), b1Linking) << c.what;
        EXPECT_EQ(document_reopen::RecordTreeText(Run()), atStart) << c.what;
        EXPECT_EQ(doc.IsModified(), c.modified) << c.what;
        EXPECT_EQ(CFileItem::undoAppliedWhileRecording, 0) << c.what;
        ASSERT_EQ(doc.GetUndoList().GetUndoCount(), 1) << c.what;
        doc.OnEditUndo();
        EXPECT_EQ(b1->GetInt(kItemNumber), 100) << c.what;
    }
}

// A document whose calculation refuses before it writes keeps no journal: the run record comes
// back from the copy taken when the calculation started (new records, the settings written
// before kept), and the history, which referred to the records replaced, is cleared. A refusal
// also gives back the status word and the modified flag of the start.
TEST_F(CalculationTransactionTest, TheCopyGivesBackTheRunRecordOfTheStart) {
    for (const bool refused : {false, true}) {
        Build();
        doc.journals = false;
        CFileRun* run = Run();
        std::string atStart;
        int statusAtStart = 0;
        {
            CVxUndoPause pause(doc.GetUndoList());
            const auto transaction = CCalculationTransaction::Begin(doc);
            EXPECT_FALSE(doc.GetUndoList().HasJournal());
            Run()->SetInt(70, kRunValue);
            doc.SetModifiedFlag(false);
            doc.SetStatusFlags(2 | 64);
            statusAtStart = doc.GetStatusFlags();
            transaction->Start();
            atStart = document_reopen::RecordTreeText(Run());
            Run()->m_a->RemoveAt(0, 0, nullptr);
            WriteNumbers();
            doc.MaskStatusFlags(0);
            refused ? transaction->TakeBackRefused() : transaction->TakeBackFailed();
        }
        EXPECT_NE(Run(), run) << refused;
        EXPECT_EQ(document_reopen::RecordTreeText(Run()), atStart) << refused;
        EXPECT_EQ(Run()->GetInt(kRunValue), 70) << refused;
        EXPECT_EQ(doc.GetUndoList().GetUndoCount(), 0) << refused;
        if (refused) {
            EXPECT_EQ(doc.GetStatusFlags(), statusAtStart);
            EXPECT_FALSE(doc.IsModified());
        }
    }
}

// A committed transaction, and one ended without a word (the settings dialog said no), leave
// what was written, of either kind, and the journal closed.
TEST_F(CalculationTransactionTest, ACommitLeavesWhatWasWritten) {
    for (const bool journals : {false, true}) {
        for (const bool commit : {false, true}) {
            Build();
            doc.journals = journals;
            CFileRun* run = Run();
            {
                CVxUndoPause pause(doc.GetUndoList());
                const auto transaction = CCalculationTransaction::Begin(doc);
                EXPECT_EQ(doc.GetUndoList().HasJournal(), journals);
                Run()->SetInt(70, kRunValue);
                if (commit) {
                    transaction->Start();
                    WriteNumbers();
                    transaction->Commit();
                }
            }
            const std::string what = std::string(journals ? "journal" : "copy") +
                                     (commit ? ", committed" : ", settings only");
            EXPECT_EQ(Run(), run) << what;
            EXPECT_EQ(Run()->GetInt(kRunValue), 70) << what;
            EXPECT_EQ(A(0)->GetInt(kItemNumber), commit ? 3000 : 0) << what;
            EXPECT_FALSE(doc.GetUndoList().HasJournal()) << what;
            EXPECT_EQ(CFileItem::undoApplied, 0) << what;
            EXPECT_TRUE(doc.IsModified()) << what;
        }
    }
}

}  // namespace
