// A small connection document for the record tests: a run record with the member materials,
// members, fastener geometry and fastener material lists and one node that owns the force sets,
// the per-load-case results and the common results, with the program's input limits for the
// connection record types. Members take their width and thickness (m) from the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/jointcalc/engine/ForbKrefterRec.h"
#include "programs/jointcalc/engine/ForbRecordTypes.h"
#include "programs/jointcalc/engine/ForbinKnuteElem.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForStavElem.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbindResult.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreMatEuroRec.h"
#include "timber/VxProLibBasisDoc.h"
#include "timber/VxTreProgDoc.h"

using namespace jointcalc;

class ForbRecordTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 28;
        VxApp().standard = 2;
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& call : box.Calls()) texts.push_back(call.text);
        return texts;
    }
    CScriptedMessageBox box;
};

// A member whose width and thickness the test sets.
class CForbTestMember : public CTreForStavElem {
    VX_DECLARE_SERIAL(CForbTestMember)
public:
    double GetWidth() override { return width; }
    double GetThickness() override { return thickness; }
    double width = 0.0;
    double thickness = 0.0;
};

// The node's lists as the connection node keeps them: 811 force sets, 822 their results, 821
// the common results (one record).
class CForbTestNode : public CVxRecord {
    VX_DECLARE_SERIAL(CForbTestNode)
public:
    void InitRecord() override;
    void OnAttached(bool openingOrUndoing) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;

    CVxRecordList* m_forces = nullptr;
    CVxRecordList* m_results = nullptr;
    CVxRecordList* m_common = nullptr;
};

class CForbTestRun : public CTekKjoringRec {
    VX_DECLARE_SERIAL(CForbTestRun)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;
    CVxRecordList* CreateSubList(int listType) override;

    int nextKind = 0;   // kind of the next record AddNew makes in 114, 763 and 780
    int nodeKind = -1;  // the node AddNew makes in 115: -1 the test node, else a connection node
    CVxRecordList* m_materials = nullptr;         // 114
    CVxRecordList* m_members = nullptr;           // 111
    CVxRecordList* m_nodes = nullptr;             // 115
    CVxRecordList* m_geometry = nullptr;          // 763
    CVxRecordList* m_fastenerMaterial = nullptr;  // 780
};

// The connection document's calculation as the program runs it: the input check of the node's
// fastener geometry, then the design of member 0 and member 1 (list 111); its result is the
// design-valid status bit.
class CForbTestDocument : public CVxTreProgStatusDoc {
public:
    int Calculate() override;
    bool choose = true;  // "Beregne antall middel og plassering"
};

struct ForbModel {
    ForbModel();
    CForbTestDocument doc;
    CForbTestRun* run;

    CTreMatEuroRec* AddMaterial(int kind);
    CTreForbMatRec* AddFastenerMaterial(int kind);
    CTreForbGeomRec* AddGeometry(int kind);
    // A member of the width and thickness (m), overhang (m) and angle (degrees) on the material.
    CForbTestMember* AddMember(double width, double thickness, double overhang, double angle,
                               CTreMatEuroRec* material);
    CForbTestNode* Node();
    CTreForFellResult* Common();
    // A connection node of the kind (1 single, 2 double shear, 0 the plain node) in list 115,
    // linked to the first fastener material and geometry; the node the model's force sets and
    // common results then belong to. Call before anything else asks for the node.
    CForbinKnuteElem* AddConnectionNode(int kind);
    CForbinKnuteElem* ConnectionNode();
    // The node's sub-list of the list id (the node made when there is none yet).
    CVxRecordList* NodeList(int listType);
    // A force set of F kN at alpha degrees, appended as the user would.
    CForbKrefterRec* AddForce(double kN, double alphaDeg, int durationClass = 0);
};
