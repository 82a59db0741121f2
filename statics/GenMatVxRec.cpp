#include "statics/GenMatVxRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CGenMatVxRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

CGenMatVxRec::~CGenMatVxRec() {
    m_pAdministrator.reset();
}

void CGenMatVxRec::DeclareColumns(CVxDataExchange& dx) {
    constexpr std::uint16_t limits = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;
    DeclareString(dx, m_name, GENMAT_NAME, 0, 0, "");
    DeclareFloat(dx, m_e, GENMAT_E, limits, 0, "%.0f", 20000.0f, 0.1f, 0.0f, 1.0f, 1000000.0f);
    DeclareFloat(dx, m_density, GENMAT_DENSITY, limits, 0, "%.0f", 2500.0f, 0.0f, 0.0f, 100.0f,
                 9000.0f);
}

void CGenMatVxRec::InitRecord() {
    if (m_pAdministrator == nullptr) {
        if (CTekKjoringRec* run = GetTekRun(this))
            m_pAdministrator = run->CreateAdministrator(kListMaterials);
        if (m_pAdministrator != nullptr) m_pAdministrator->SetElement(this);
    }
    CVxRecord::InitRecord();
}

CVxRecord* CGenMatVxRec::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (m_pAdministrator != nullptr && list != nullptr) {
        const int type = GetSubListType(list);
        if (CVxRecord* record = m_pAdministrator->CreateListRecord(type)) return record;
    }
    return CVxRecord::CreateListRecord(list, typeValue, column);
}

void CGenMatVxRec::GetListRecordClasses(const CVxRecordList* list,
                                        CVxRecordClasses& classes) const {
    if (m_pAdministrator != nullptr && list != nullptr)
        m_pAdministrator->GetListRecordClasses(GetSubListType(list), classes);
}

void CGenMatVxRec::OnAttached(bool openingOrUndoing) {
    if (m_pAdministrator != nullptr) m_pAdministrator->OnAttach(this, openingOrUndoing);
    CVxRecord::OnAttached(openingOrUndoing);
}

CVxChangeView* CGenMatVxRec::GetChangeView(int number, bool existingOnly) {
    CVxChangeView* node = CVxRecord::GetChangeView(number, existingOnly);
    if (m_pAdministrator != nullptr)
        m_pAdministrator->GetChangeView(this, node, number, existingOnly);
    return node;
}

bool CGenMatVxRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxRecord::GetLoadFlags(ar, flags)) return false;
    if (m_pAdministrator == nullptr) return true;
    int extra = 0;
    const int accepted = m_pAdministrator->GetLoadFlags(this, &extra);
    flags |= extra;
    return accepted != 0;
}

void CGenMatVxRec::OnSubListLoaded(CVxRecordList* list) {
    if (m_pAdministrator != nullptr) m_pAdministrator->OnSubListLoaded(GetSubListType(list));
}

bool CGenMatVxRec::CanCopy() const {
    return m_pAdministrator != nullptr && m_pAdministrator->CanCopy() != 0;
}
bool CGenMatVxRec::CanCut() const {
    return m_pAdministrator != nullptr && m_pAdministrator->CanCut() != 0;
}

int CGenMatVxRec::GetNodeStatus(CVxChangeView* node) const {
    if (m_pAdministrator != nullptr)
        return m_pAdministrator->GetNodeStatus(const_cast<CGenMatVxRec*>(this), node);
    return CVxRecord::GetNodeStatus(node);
}

int CGenMatVxRec::CreateClipboardData() {
    return m_pAdministrator != nullptr ? m_pAdministrator->CreateClipboardData() : 0;
}

void CGenMatVxRec::PasteFrom(int value) {
    if (m_pAdministrator != nullptr) m_pAdministrator->PasteFrom(value);
}

void CGenMatVxRec::MaterialHookA(int a, int b) {
    if (m_pAdministrator != nullptr) m_pAdministrator->MaterialHookA(a, b);
}

void CGenMatVxRec::MaterialHookB(int a, int b) {
    if (m_pAdministrator != nullptr) m_pAdministrator->MaterialHookB(a, b);
}

void CGenMatVxRec::MaterialHookC() {
    if (m_pAdministrator != nullptr) m_pAdministrator->MaterialHookC();
}

void CGenMatVxRec::PrintMaterial(CVxPrintFile&) {}

void CGenMatVxRec::SetNationalAnnex(int, int) {}
int CGenMatVxRec::ValidateMaterial() {
    return 0;
}
