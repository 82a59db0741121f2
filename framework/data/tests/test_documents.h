// Record classes, documents and a shell for the document and file tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"

// Columns of CFileItem and CFileNote.
enum FileItemColumn {
    kItemNumber = 0,
    kItemText = 1,
    kItemLink = 2,
};

// Columns of CFileRun.
enum FileRunColumn {
    kRunValue = 0,
};

// An item with an int, a text and a link.
class CFileItem : public CVxRecord {
    VX_DECLARE_SERIAL(CFileItem)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void Serialize(CArchive& ar) override;
    // Refuses files written by a program newer than version 650 (a class that changed its layout).
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    // An empty link of an item of list A resolves to the first item of list B while
    // `resolveToFirstB` is set.
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    // Counts the undo items applied to items, and those of them applied while the document's
    // undo list took changes (recorded what the item's putting back wrote).
    void OnUndoApplied(CVxUndoItem* item, int kind) override;
    std::int32_t m_n = 0;
    std::string m_text;
    CVxRecordPtr m_link;
    static bool failOnStore;             // writing any item throws a file exception
    static std::vector<int> operations;  // CurrentOperationCode at each write
    static bool resolveToFirstB;
    static int undoApplied;
    static int undoAppliedWhileRecording;
};

// A kind of item its lists' factory never makes, but one derived from the kind it makes: a list
// of items takes it from a file.
class CFileItemKind : public CFileItem {
    VX_DECLARE_SERIAL(CFileItemKind)
};

// A record with an item's columns that is no item: the record of some other list. A list of items
// refuses it from a file, although its bytes read as an item's do.
class CFileNote : public CVxRecord {
    VX_DECLARE_SERIAL(CFileNote)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    std::int32_t m_n = 0;
    std::string m_text;
    CVxRecordPtr m_link;
};

// A run record with an int column and two lists of items; list A holds calculation output
// while `aIsOutput` is set.
class CFileRun : public CVxRecord {
    VX_DECLARE_SERIAL(CFileRun)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int type, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    bool IsCalculationOutput(const CVxRecordList* list) const override {
        return aIsOutput && list == m_a;
    }
    std::int32_t m_value = 0;
    CVxRecordList* m_a = nullptr;
    CVxRecordList* m_b = nullptr;
    static bool aIsOutput;
    static int factoryCalls;  // records CreateListRecord made
};

// A run record with the report layout and one list of items.
class CLayoutRun : public CKjoringRecord {
    VX_DECLARE_SERIAL(CLayoutRun)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int type, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList* m_items = nullptr;
};

// A document whose calculation runs a given function, after settings a given function asks for
// (none: the settings are taken), with a journal of the calculation's changes when asked.
class CTestCalcDocument : public CPxtDocument {
public:
    bool AskCalculationSettings() override { return askSettings ? askSettings() : true; }
    int Calculate() override { return calculate ? calculate() : 0; }
    bool MayRefuseAfterWriting() const override { return journals; }
    std::function<bool()> askSettings;
    bool journals = false;
    void OnCalculated(int result) override { calculated.push_back(result); }
    int GetWarningText(unsigned bit, int index) const override {
        return bit == 4 ? 27300 + index : 0;
    }
    std::function<int()> calculate;
    std::vector<int> calculated;
};

// A shell that records what the document asks of the windows, with a progress window that
// cancels after a number of pumps.
class CRecordingShell : public CVxAppShell {
public:
    CRecordingShell() : m_previous(VxApp().shell) { VxApp().shell = this; }
    ~CRecordingShell() override { VxApp().shell = m_previous; }
    void SetStatusText(unsigned id) override { statusTexts.push_back(id); }
    // The lasting text as the main window keeps it: a document's empty text takes only its own.
    void SetLastingStatusText(const CVxDocument* owner, const std::string& text) override {
        if (text.empty() && owner != lastingOwner) return;
        lastingOwner = text.empty() ? nullptr : owner;
        lasting = text;
    }
    void SetWaitCursor(bool on) override { waitCursor += on ? 1 : -1; }
    void EnableMainWindow(bool enable) override { mainEnabled = enable; }
    std::unique_ptr<CVxProgressWindow> CreateProgressWindow(bool cancelAtOnce) override;
    void Beep() override { ++beeps; }
    std::vector<unsigned> statusTexts;
    std::string lasting;
    const CVxDocument* lastingOwner = nullptr;
    int waitCursor = 0;
    bool mainEnabled = true;
    int beeps = 0;
    int cancelAfterPumps = -1;  // -1: never
    int progressWindows = 0;

private:
    CVxAppShell* m_previous;
};

// Little-endian byte building for files written by hand.
struct ByteWriter {
    std::vector<std::uint8_t> bytes;
    ByteWriter& I16(int v);
    ByteWriter& I32(std::int64_t v);
    ByteWriter& Str(const std::string& latin1);  // short texts only
    ByteWriter& Raw(std::initializer_list<int> b);
    ByteWriter& NewClass(const std::string& name, int schema);
};

std::string TempPath(const std::string& name);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
