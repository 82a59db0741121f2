/*
 * Builds a connection document in memory for the tests and runs its calculation. ForbModel owns
 * the document and adds records through the lists of the run record; AddNew on such a list comes
 * back to CreateListRecord, which picks the class from the list and from the kind set just before.
 * The run and the node each tie their list fields to list ids in both directions. Calculate takes
 * the first node and the first two members, checks the node's input and only then designs.
 * Fastener material and geometry come first, then the connection node, then its forces.
 */
#include "programs/jointcalc/engine/tests/forb_test_model.h"

#include "programs/jointcalc/engine/ForbInputLimits.h"
#include "programs/jointcalc/engine/ForbRecordAccess.h"
#include "programs/jointcalc/engine/ForbRecordFactory.h"
#include "programs/jointcalc/engine/ForbRecordTypes.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"

using namespace jointcalc;

VX_IMPLEMENT_SERIAL(CForbTestMember, CTreForStavElem, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CForbTestNode, CVxRecord, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CForbTestRun, CTekKjoringRec, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

void CForbTestNode::InitRecord() {
    // One null test stands for all three lists, which are made together; a repeated call keeps the
    // lists and their records.
    if (m_forces == nullptr) {
        m_forces = MakeOwnedSubList(this, kListForceSets);
        m_results = MakeOwnedSubList(this, kListLoadCaseResults);
        m_common = MakeOwnedSubList(this, kListCommonResults);
    }
    CVxRecord::InitRecord();
}

void CForbTestNode::OnAttached(bool openingOrUndoing) {
    // A new node gets its one common result here, which Common() then reads as the head. The count
    // test keeps a second attach from adding another.
    if (!openingOrUndoing && m_common != nullptr && m_common->GetCount() == 0)
        m_common->AddNew(true, 0, nullptr);
    CVxRecord::OnAttached(openingOrUndoing);
}

CVxRecord* CForbTestNode::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // Lists are told apart by address, so the fields must be set before a record is asked for.
    if (list == m_forces) return new CForbKrefterRec;
    if (list == m_results) return new CTreForbindTverrResult;
    if (list == m_common) return new CTreForFellResult;
    return CVxRecord::CreateListRecord(list, typeValue, column);
}

void CForbTestNode::GetListRecordClasses(const CVxRecordList* list,
                                         CVxRecordClasses& classes) const {
    // Has to name the class that CreateListRecord makes for the same list; change both together.
    if (list == m_forces) classes.Add<CForbKrefterRec>();
    if (list == m_results) classes.Add<CTreForbindTverrResult>();
    if (list == m_common) classes.Add<CTreForFellResult>();
}

// Gives the address of the field, not the list, so a caller can also set the pointer; NodeList
// only reads through it.
CVxRecordList** CForbTestNode::GetSubListPtr(int listType) {
    switch (listType) {
        case kListForceSets:
            return &m_forces;
        case kListLoadCaseResults:
            return &m_results;
        case kListCommonResults:
            return &m_common;
        default:
            return CVxRecord::GetSubListPtr(listType);
    }
}

int CForbTestNode::GetSubListType(const CVxRecordList* list) const {
    // Without this test a null list would equal a field not yet set, and be reported as the force
    // sets.
    if (list == nullptr) return 0;
    if (list == m_forces) return kListForceSets;
    if (list == m_results) return kListLoadCaseResults;
    if (list == m_common) return kListCommonResults;
    return 0;
}

void CForbTestRun::InitRecord() {
    CTekKjoringRec::InitRecord();
    // m_materials stands for all five fields, which are filled in the same pass.
    if (m_materials == nullptr) {
        // The loop runs over the addresses of the fields, so each new list lands in its own field
        // before it is added to the run.
        for (CVxRecordList** list :
             {&m_materials, &m_members, &m_nodes, &m_geometry, &m_fastenerMaterial}) {
            *list = new CVxRecordList;
            (*list)->SetOwnsFlag(1);
            AddSubList(*list);
        }
    }
}

CVxRecord* CForbTestRun::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    // AddNew asks without a type column; a record-type change asks with the new kind.
    const int kind = column >= 0 ? typeValue : nextKind;
    // With nextKind 3, AddNew (column -1) gives kind 3; a type change with column 1 and typeValue
    // 2 gives 2 and ignores nextKind.
    if (list == m_materials) return CreateMemberMaterial(kind);
    if (list == m_geometry) return CreateFastenerGeometry(kind);
    if (list == m_fastenerMaterial) return CreateFastenerMaterial(kind);
    if (list == m_members) return new CForbTestMember;
    // With nodeKind -1 AddNew makes the test node, with nodeKind 2 the connection node of kind 2.
    // A type change goes by typeValue even while nodeKind is -1.
    if (list == m_nodes)
        return nodeKind < 0 && column < 0
                   ? static_cast<CVxRecord*>(new CForbTestNode)
                   : CreateConnectionNode(column >= 0 ? typeValue : nodeKind);
    return CTekKjoringRec::CreateListRecord(list, typeValue, column);
}

void CForbTestRun::GetListRecordClasses(const CVxRecordList* list,
                                        CVxRecordClasses& classes) const {
    if (list == m_materials) return AddMemberMaterialClasses(classes);
    if (list == m_geometry) return AddFastenerGeometryClasses(classes);
    if (list == m_fastenerMaterial) return AddFastenerMaterialClasses(classes);
    if (list == m_members) return classes.Add<CForbTestMember>();
    // Both sorts are named because nodeKind decides only at run time which of them the list gets.
    if (list == m_nodes) {
        classes.Add<CForbTestNode>();
        return AddConnectionNodeClasses(classes);
    }
    CTekKjoringRec::GetListRecordClasses(list, classes);
}

CVxRecordList** CForbTestRun::GetSubListPtr(int listType) {
    switch (listType) {
        case kListMaterials:
            return &m_materials;
        case kListMembers:
            return &m_members;
        case kListNodes:
            return &m_nodes;
        case kListFastenerGeometry:
            return &m_geometry;
        case kListFastenerMaterial:
            return &m_fastenerMaterial;
        default:
            return CTekKjoringRec::GetSubListPtr(listType);
    }
}

int CForbTestRun::GetSubListType(const CVxRecordList* list) const {
    if (list == nullptr) return 0;
    if (list == m_materials) return kListMaterials;
    if (list == m_members) return kListMembers;
    if (list == m_nodes) return kListNodes;
    if (list == m_geometry) return kListFastenerGeometry;
    if (list == m_fastenerMaterial) return kListFastenerMaterial;
    return 0;
}

void CForbTestRun::DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) {
    // The shared declarations come before the redeclarations below, which give some of the same
    // record types their test defaults.
    DeclareForbTypeColumns(dx, record, recordType);
    if (recordType == 742) {
        // C24 and the partial factors a program gives.
        CVxRecord::RedeclareInt(dx, TREMAT_CLASS, VXF_DEFAULT, 0, nullptr, 5, 0, 0, 0, 0);
        CVxRecord::RedeclareInt(dx, TREMAT_SERVICE, VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
        CVxRecord::RedeclareFloat(dx, TREMAT_GAMMA_M, VXF_DEFAULT, 0, nullptr, 1.25f, 0, 0, 0, 0);
        CVxRecord::RedeclareFloat(dx, TREMAT_GAMMA_FACTOR, VXF_DEFAULT, 0, nullptr, 1.0f, 0, 0, 0,
                                  0);
    } else if (recordType == 746) {
        CVxRecord::RedeclareFloat(dx, TREMAT_STRENGTH_FACTOR, VXF_DEFAULT, 0, nullptr, 1.0f, 0, 0,
                                  0, 0);
    }
    CTekKjoringRec::DeclareTypeColumns(dx, record, recordType);
}

CVxRecordList* CForbTestRun::CreateSubList(int listType) {
    switch (listType) {
        // What a timber member keeps as the connection program gives it: its section points and
        // segments, its check inputs and results, and the section points' check results.
        case kListSectionPoints:
        // These lists are returned bare: unlike in InitRecord, no owns flag is set and no parent
        // is given here.
        case kListSegments:
        case kListMemberCheckInputs:
        case kListSectionCheckResults:
        case kListMemberCheckResults:
        case kListForceSets:
        case kListLoadCaseResults:
        case kListCommonResults:
        case kListPositions:
            return new CVxRecordList;
        default:
            return CTekKjoringRec::CreateSubList(listType);
    }
}

ForbModel::ForbModel() {
    doc.SetRunRecord(std::make_unique<CForbTestRun>());
    // The document owns the run; this pointer is borrowed and holds only while the document keeps
    // that record. The Add methods use its lists untested, so InitRecord must have run by now.
    run = static_cast<CForbTestRun*>(doc.GetRunRecord());
}

CTreMatEuroRec* ForbModel::AddMaterial(int kind) {
    // Must precede AddNew, which reads it through CreateListRecord. The value stays set
    // afterwards, so each method that depends on it sets its own.
    run->nextKind = kind;
    return static_cast<CTreMatEuroRec*>(run->m_materials->AddNew(true, 0, nullptr));
}

CTreForbMatRec* ForbModel::AddFastenerMaterial(int kind) {
    run->nextKind = kind;
    return static_cast<CTreForbMatRec*>(run->m_fastenerMaterial->AddNew(true, 0, nullptr));
}

CTreForbGeomRec* ForbModel::AddGeometry(int kind) {
    run->nextKind = kind;
    return static_cast<CTreForbGeomRec*>(run->m_geometry->AddNew(true, 0, nullptr));
}

CForbTestMember* ForbModel::AddMember(double width, double thickness, double overhang, double angle,
                                      CTreMatEuroRec* material) {
    // The order of calls matters: the first member added is member 0 in Calculate, the second
    // member 1.
    auto* m = static_cast<CForbTestMember*>(run->m_members->AddNew(true, 0, nullptr));
    // Width and thickness are plain fields read by the overridden getters, while overhang and
    // angle go into columns and are narrowed to float.
    m->width = width;
    m->thickness = thickness;
    m->SetFloat(static_cast<float>(overhang), FSTAV_OVERHANG);
    m->SetFloat(static_cast<float>(angle), FSTAV_ANGLE);
    m->SetLink(material, STAV_MATERIAL);
    return m;
}

CForbTestNode* ForbModel::Node() {
    if (run->m_nodes->GetCount() == 0) run->m_nodes->AddNew(true, 0, nullptr);
    // Null when the first node is a connection node; NodeList serves both sorts, because it goes
    // through the virtual GetSubListPtr.
    return dynamic_cast<CForbTestNode*>(run->m_nodes->GetHead());
}

CVxRecordList* ForbModel::NodeList(int listType) {
    if (run->m_nodes->GetCount() == 0) run->m_nodes->AddNew(true, 0, nullptr);
    CVxRecordList** list = run->m_nodes->GetHead()->GetSubListPtr(listType);
    return list != nullptr ? *list : nullptr;
}

CTreForFellResult* ForbModel::Common() {
    return static_cast<CTreForFellResult*>(NodeList(kListCommonResults)->GetHead());
}

CForbinKnuteElem* ForbModel::AddConnectionNode(int kind) {
    // Stays set, so later nodes are of this kind too until another call changes it.
    run->nodeKind = kind;
    auto* node = static_cast<CForbinKnuteElem*>(run->m_nodes->AddNew(true, 0, nullptr));
    // Links whatever heads the two lists now, so the fastener material and the geometry have to be
    // added before the node.
    node->SetLink(run->m_fastenerMaterial->GetHead(), KNUTE_FASTENER_MATERIAL);
    node->SetLink(run->m_geometry->GetHead(), KNUTE_FASTENER_GEOMETRY);
    node->SetInt(kind, KNUTE_SHEAR_PLANES);
    return node;
}

CForbinKnuteElem* ForbModel::ConnectionNode() {
    return dynamic_cast<CForbinKnuteElem*>(run->m_nodes->GetHead());
}

int CForbTestDocument::Calculate() {
    auto* run = dynamic_cast<CForbTestRun*>(GetRunRecord());
    if (run == nullptr) return 0;
    auto* node = dynamic_cast<CForbinKnuteElem*>(run->m_nodes->GetHead());
    auto* member1 = dynamic_cast<CTreForStavElem*>(run->m_members->GetAt(0));
    auto* member2 = dynamic_cast<CTreForStavElem*>(run->m_members->GetAt(1));
    // A CForbTestNode fails the cast above, so a model without a connection node gives 0 and
    // designs nothing.
    if (node == nullptr || member1 == nullptr || member2 == nullptr) return 0;
    // A nonzero id from the check ends the calculation through StopWith, before Design is reached.
    if (const int id = node->CheckInput()) return StopWith(static_cast<unsigned>(id));
    return node->Design(member1, member2, choose ? 1 : 0) != 0 ? kTreProgDesignBit : 0;
}

CForbKrefterRec* ForbModel::AddForce(double kN, double alphaDeg, int durationClass) {
    // With no node yet, NodeList makes one of the current nodeKind. A force added before
    // AddConnectionNode would therefore go to a test node.
    auto* f = static_cast<CForbKrefterRec*>(NodeList(kListForceSets)->AddNew(true, 0, nullptr));
    f->SetFloat(static_cast<float>(kN), FKRAFT_FORCE);
    f->SetFloat(static_cast<float>(alphaDeg), FKRAFT_DIRECTION);
    f->SetInt(durationClass, FKRAFT_DURATION);
    return f;
}
