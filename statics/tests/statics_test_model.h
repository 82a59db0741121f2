// A small statics model for the element-model tests: a run record with the lists of members,
// geometries, materials, nodes, load cases and combinations that relays every broadcast to its
// members and nodes (as the program's run record does), a load case with point loads, and force
// records that keep one value so superposition can be followed by hand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"
#include "statics/AppAdministrator.h"
#include "statics/EnkKombVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplElem.h"
#include "statics/KombVxRec.h"
#include "statics/LastVxRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TKombSnittRec.h"
#include "statics/TLastSnittRec.h"
#include "statics/TekKjoringRec.h"
#include "statics/VxTverrElem.h"

// The fixture of the statics tests: settings in a sandbox, a program of the beam module with the
// EU standard (as the documents' header wants), and a message box that records what it shows.
class StaticsTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 27;
        VxApp().standard = 2;
    }
    CScriptedMessageBox box;
};

// Every broadcast the run record relays, in order, as short texts.
struct RunLog {
    static std::vector<std::string>& Lines();
};

class CTestStaticsRun : public CTekKjoringRec {
    VX_DECLARE_SERIAL(CTestStaticsRun)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;

    CVxRecordList* CreateSubList(int listType) override;
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;
    void AddLoadCase(CLastVxRec* loadCase, int index) override;
    void RemoveLoadCase(CLastVxRec* loadCase, int index) override;
    void AddCombination(CKombVxRec* combination, int index) override;
    void OnCombinationTypeChanged(CKombVxRec* combination, int newType, int index) override;
    void RemoveCombination(CKombVxRec* combination, int index) override;
    void ResetCombinationResults(CKombVxRec* combination, int index) override;
    int AddCombinationScaled(CKombVxRec* target, CKombVxRec* source, float factor,
                             int arg) override;
    int AddLoadCaseScaled(CKombVxRec* target, CLastVxRec* loadCase, int kind, float factor,
                          int arg) override;
    int AddCombinationByEntry(CKombVxRec* target, CKombVxRec* source, CEnkKombVxRec* entry,
                              int arg) override;
    int AddLoadCaseByEntry(CKombVxRec* target, CLastVxRec* loadCase, CEnkKombVxRec* entry,
                           int arg) override;

    // The class of a run-record list (a plain list here; derived test runs give their own).
    virtual CVxRecordList* NewRunList(int listType) {
        (void)listType;
        return new CVxRecordList;
    }

    // The administrator factory the tests install (null: no administrators).
    static std::function<std::unique_ptr<CAppAdministrator>(int)> administrators;
    // Nodes are support nodes when set.
    static bool supportNodes;
    // Load cases get a node-load list (125) when set.
    static bool nodeLoads;

    static const CVxSubListTable<CTestStaticsRun> kSubLists;

    CVxRecordList* m_members = nullptr;       // 111
    CVxRecordList* m_geometries = nullptr;    // 112
    CVxRecordList* m_materials = nullptr;     // 114
    CVxRecordList* m_nodes = nullptr;         // 115
    CVxRecordList* m_loadCases = nullptr;     // 117
    CVxRecordList* m_combinations = nullptr;  // 119
};

// A combination that is attached with a given calculation type (attaching writes the column
// defaults, so the type is put back before the combination announces itself).
class CTestKomb : public CKombVxRec {
    VX_DECLARE_SERIAL(CTestKomb)
public:
    void OnAttached(bool openingOrUndoing) override;
    static int attachType;
};

// A load case whose point loads (x in mm on every member) add stations beside them.
class CTestLoadCase : public CLastVxRec {
    VX_DECLARE_SERIAL(CTestLoadCase)
public:
    void AddSectionPositions(CStavVxElem* member, float w, int arg) override;
    std::vector<float> pointLoads;
    std::vector<float> widths;  // the widths it was given
};

// The one value of the test's force records.
enum TestForceColumn {
    TEST_FORCE_VALUE = 1,
};

// Section forces of one load case: one moment value, kNm.
class CTestCaseForce : public CTLastSnittRec {
    VX_DECLARE_SERIAL(CTestCaseForce)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    float m_value = 0;
};

// Section forces of one combination: the sum the superposition forms, kNm.
// Scaled additions take factor × value; additions by entry take gamma max × psi × value.
class CTestCombForce : public CTKombSnittRec {
    VX_DECLARE_SERIAL(CTestCombForce)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override { m_value = 0; }
    int AddCombinationScaled(CVxRecord* source, float factor, int arg) override;
    int AddLoadCaseScaled(CVxRecord* loadCaseRecord, int kind, float factor, int arg) override;
    int AddCombinationByEntry(CVxRecord* source, CEnkKombVxRec* entry, int arg) override;
    int AddLoadCaseByEntry(CVxRecord* loadCaseRecord, CEnkKombVxRec* entry, int arg) override;
    float m_value = 0;
};

// The section-point administrator that gives section points the value-keeping force records
// and logs the protocol calls it receives.
class CTestSectionAdministrator : public CAppAdministrator {
public:
    CVxRecord* CreateListRecord(int listType) override;
    // Every list the section point asks it for.
    CVxRecordList* CreateSubList(int listType) override;
    static std::vector<std::string>& Calls();
};

// A document on a CTestStaticsRun with helpers to build a model.
struct StaticsModel {
    StaticsModel();
    ~StaticsModel();
    CPxtDocument doc;
    CTestStaticsRun* run;

    // Opens the bytes (the run record is a new one then); false when the document refused them.
    bool Open(const std::vector<std::uint8_t>& bytes, const std::string& name);

    CTestLoadCase* AddLoadCase(const std::string& name);
    CKombVxRec* AddCombination(int type);
    CEnkKombVxRec* AddEntry(CKombVxRec* combination, CLastVxRec* loadCase, float gammaMax, int kind,
                            float gammaMin, float psi);
    CKnuteVxElem* AddNode(float x);
    // A member between two new or given nodes, with its length.
    CStavVxElem* AddMember(float length, CKnuteVxElem* start = nullptr,
                           CKnuteVxElem* end = nullptr);
};

// The x of every section point of the member.
std::vector<float> StationsOf(CStavVxElem* member);

// ---- files written by hand from saved ones ----
using Bytes = std::vector<std::uint8_t>;
// Saves the document and answers the file's bytes.
Bytes SaveToBytes(CPxtDocument& doc, const std::string& name);
// Opens the bytes into the document; false when the document refused them.
bool OpenFromBytes(CPxtDocument& doc, const Bytes& bytes, const std::string& name);
// Makes the file one of an older or newer version (the magic number of the header).
void SetFileVersion(Bytes& bytes, int version);
// Writes the header's save time of the document's file (the clock's second at the save, so two
// saves of one document differ there and nowhere else).
void SetSavedTime(Bytes& bytes, const CPxtDocument& doc, std::int64_t saved);
// Takes out the run record's project headings (columns 31 and 32, both empty), which files
// before version 605 do not hold. The document's report texts must all be empty.
void RemoveProjectHeadings(Bytes& bytes, const CPxtDocument& doc);
// The offset of the first record body of the class (just behind its class name); npos when the
// class is not in the file.
std::size_t FindFirstBody(const Bytes& bytes, const std::string& className);
// The offset of a column's value inside a record body that starts at `body`, for bodies whose
// texts are all shorter than 255 characters.
std::size_t ColumnOffset(const Bytes& bytes, std::size_t body, CVxRecord* record, int column);
// Every offset at which the float's four bytes stand.
std::vector<std::size_t> FindFloat(const Bytes& bytes, float value);
// Empties every report text of the run record (so RemoveProjectHeadings applies).
void EmptyReportTexts(CVxRecord* run);
