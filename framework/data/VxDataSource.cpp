#include "framework/data/VxDataSource.h"

#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxDataCell.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxRecord.h"
#include "platform/clipboard.h"

VX_IMPLEMENT_SERIAL(CVxDataSource, CObject, 510 | VERSIONABLE_SCHEMA)

CVxDataSource::Attachments& CVxDataSource::Attach() {
    if (!m_attached) m_attached = std::make_unique<Attachments>();
    return *m_attached;
}

const CVxDataSource::Attachments& CVxDataSource::Attached() const {
    static const Attachments none;
    return m_attached ? *m_attached : none;
}

CVxDataSource::~CVxDataSource() {
    if (!m_attached) return;
    UnbindSpreadInfos();
    DeleteColumnBindings();
    // The groups go with their source. A group may delete others of this source (the groups
    // below it in an owning group tree); they leave the array as they go.
    std::vector<CVxChangeView*>& nodes = m_attached->nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        CVxChangeView* node = nodes[i];
        if (node == nullptr) continue;
        nodes[i] = nullptr;
        node->SetDataSource(nullptr);
        delete node;
    }
}

CVxDisplayingNode* CVxDataSource::CreateTreeNode(CVxChangeView*) {
    return CreateDefaultTreeNode();
}

std::unique_ptr<CVxDataObject> CVxDataSource::CreateClipboardData(CVxChangeView*) {
    return nullptr;
}

CVxRecord* CVxDataSource::GetAt(int) const {
    return nullptr;
}
bool CVxDataSource::CanInsertAt(int) const {
    return false;
}
bool CVxDataSource::CanRemoveAt(int) const {
    return false;
}
bool CVxDataSource::CanRemoveRecordAt(int) const {
    return true;
}
bool CVxDataSource::CanRemoveRecord(CVxRecord*) const {
    return true;
}
std::vector<int> CVxDataSource::RemovableRecordsAt(const std::vector<int>& indices) const {
    std::vector<int> removable;
    for (int index : indices)
        if (CanRemoveRecordAt(index)) removable.push_back(index);
    return removable;
}
POSITION CVxDataSource::GetPositionAt(int) const {
    return nullptr;
}
CVxRecord* CVxDataSource::GetNextAt(POSITION& pos) const {
    pos = nullptr;
    return nullptr;
}
CVxRecord* CVxDataSource::InsertNewAt(int, bool, std::uint32_t, CVxDataDestination*) {
    return nullptr;
}
CVxRecord* CVxDataSource::AddNew(bool, std::uint32_t, CVxDataDestination*) {
    return nullptr;
}
void CVxDataSource::RemoveAt(int, std::uint32_t, CVxDataDestination*) {}
void CVxDataSource::RemoveRange(int, int, std::uint32_t, CVxDataDestination*) {}
void CVxDataSource::NotifySelection(int, int, std::uint16_t, CVxSpreadInfo*) {}
bool CVxDataSource::IncludeRowInTable(int, CVxSpreadInfo*) const {
    return true;
}
void CVxDataSource::OnDataChanged(CVxRecord*, std::uint32_t, CVxDataDestination*, int, int) {}

bool CVxDataSource::LearnNotices() const {
    const bool plain = (GetExactClassTraits() & kPlainNotices) != 0;
    m_noticeKind = plain ? kNoticesPlain : kNoticesVirtual;
    return plain;
}
void CVxDataSource::OnDetached(bool) {}

CVxRecord* CVxDataSource::GetRunRecord() const {
    return m_pDocument != nullptr ? m_pDocument->GetRunRecord() : nullptr;
}

int CVxDataSource::GetStatusFlags() const {
    return m_pDocument != nullptr ? m_pDocument->GetStatusFlags() : 0;
}

int CVxDataSource::GetNodeStatus(CVxChangeView*) const {
    return GetStatusFlags();
}

void CVxDataSource::Notify(CVxDataCell& cell, int column, CVxDataDestination* skip) {
    if (!m_attached) return;
    auto it = m_attached->bindings.find(static_cast<std::uint16_t>(column));
    if (it == m_attached->bindings.end()) return;
    // A destination may change the bindings while it is told: walk a copy.
    const std::vector<CVxSpreadInfoCol> bindings = it->second;
    for (const CVxSpreadInfoCol& b : bindings) b.Notify(cell, skip);
}

void CVxDataSource::NotifyBindings(CVxRecord* record, std::uint32_t flags,
                                   CVxDataDestination* sender, int column, int row, bool rejected) {
    CVxDataCell cell(record, column, row);
    CVxDataDestination* skip = nullptr;
    if ((flags & VXC_FROM_CONTROL) != 0 && sender != nullptr) {
        if (rejected)
            sender->OnChangeRejected(cell);
        else
            sender->OnCellChanged(cell);
        skip = sender;
    }
    if (rejected) return;
    Notify(cell, column, skip);
    if (column != VX_ALL_COLUMNS) Notify(cell, VX_ALL_COLUMNS, skip);
    if (UpdatesTreeOnChange()) RefreshNodeImages(true);
    OnDataChanged(record, flags, sender, column, row);
}

void CVxDataSource::Disconnect() {
    if (HasState(stateDisconnected)) return;
    DisconnectChildren();
    OnDetached(CurrentOperationCode == VXOP_CLOSING || CurrentOperationCode == VXOP_UNDO);
    SetState(stateDisconnected);
}

void CVxDataSource::OnAttached(bool) {
    if (!HasState(stateReplacing)) m_state = 0;
}

// ---- bindings ----

void CVxDataSource::AddSpreadInfo(CVxSpreadInfo* info) {
    if (!HasBindingOf(info)) Attach().infos.push_back(info);
}

void CVxDataSource::RemoveSpreadInfo(CVxSpreadInfo* info) {
    if (!m_attached) return;
    std::vector<CVxSpreadInfo*>& infos = m_attached->infos;
    infos.erase(std::remove(infos.begin(), infos.end(), info), infos.end());
}

bool CVxDataSource::HasBindingOf(const CVxSpreadInfo* info) const {
    const std::vector<CVxSpreadInfo*>& infos = Attached().infos;
    return std::find(infos.begin(), infos.end(), info) != infos.end();
}

const std::vector<CVxSpreadInfoCol>* CVxDataSource::FindColumnBindings(int column) const {
    const auto& bindings = Attached().bindings;
    auto it = bindings.find(static_cast<std::uint16_t>(column));
    return it != bindings.end() ? &it->second : nullptr;
}

void CVxDataSource::AddBinding(int column, CVxSpreadInfo* info, int spreadColumn) {
    Attach().bindings[static_cast<std::uint16_t>(column)].push_back({info, spreadColumn});
    AddSpreadInfo(info);
}

void CVxDataSource::AddBindingOnce(int column, CVxSpreadInfo* info, int spreadColumn) {
    if (const auto* list = FindColumnBindings(column)) {
        for (const CVxSpreadInfoCol& b : *list)
            if (b.m_pInfo == info && b.m_nSpreadColumn == spreadColumn) return;
    }
    AddBinding(column, info, spreadColumn);
}

void CVxDataSource::RemoveBinding(int column, CVxSpreadInfo* info) {
    RemoveBindings(column, info, std::nullopt);
}

void CVxDataSource::RemoveBinding(int column, CVxSpreadInfo* info, int spreadColumn) {
    RemoveBindings(column, info, spreadColumn);
}

void CVxDataSource::RemoveBindings(int column, CVxSpreadInfo* info,
                                   std::optional<int> spreadColumn) {
    if (!m_attached) return;
    auto& bindingsOf = m_attached->bindings;
    auto it = bindingsOf.find(static_cast<std::uint16_t>(column));
    if (it == bindingsOf.end()) {
        ForgetUnusedSpreadInfo(info);
        return;
    }
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const CVxSpreadInfoCol& b) {
                                  return b.m_pInfo == info &&
                                         (!spreadColumn || b.m_nSpreadColumn == *spreadColumn);
                              }),
               list.end());
    if (list.empty()) bindingsOf.erase(it);
    ForgetUnusedSpreadInfo(info);
}

void CVxDataSource::ForgetUnusedSpreadInfo(CVxSpreadInfo* info) {
    if (!m_attached) return;
    // The info stays known to this source while it has any binding here, uses it as main or
    // maps a column to it: this source's end must reach it then.
    for (const auto& [id, bindings] : m_attached->bindings)
        for (const CVxSpreadInfoCol& b : bindings)
            if (b.m_pInfo == info) return;
    if (info->GetMainSource() != this && !info->MapsColumnTo(this)) RemoveSpreadInfo(info);
}

void CVxDataSource::DeleteColumnBindings() {
    if (m_attached) m_attached->bindings.clear();
}

void CVxDataSource::UnbindSpreadInfos() {
    if (!m_attached) return;
    const std::vector<CVxSpreadInfo*> infos = std::move(m_attached->infos);
    m_attached->infos.clear();
    for (CVxSpreadInfo* info : infos) info->SourceDeleted(this);
}

void CVxDataSource::MoveBindings(CVxSpreadInfo* info, CVxDataSource* other) {
    auto& bindings = Attach().bindings;
    for (auto it = bindings.begin(); it != bindings.end();) {
        auto& list = it->second;
        for (auto b = list.begin(); b != list.end();) {
            if (b->m_pInfo == info) {
                if (other != nullptr) other->Attach().bindings[it->first].push_back(*b);
                b = list.erase(b);
            } else {
                ++b;
            }
        }
        it = list.empty() ? bindings.erase(it) : std::next(it);
    }
    // A column the info maps to this source keeps it known here.
    if (!info->MapsColumnTo(this)) RemoveSpreadInfo(info);
    if (other != nullptr) other->AddSpreadInfo(info);
}

// ---- data-group nodes ----

CVxChangeView* CVxDataSource::GetChangeView(int number, bool existingOnly) {
    if (number < 0) return nullptr;
    const std::size_t n = static_cast<std::size_t>(number);
    const std::vector<CVxChangeView*>& existing = Attached().nodes;
    if (n < existing.size() && existing[n] != nullptr) return existing[n];
    if (existingOnly) return nullptr;
    std::vector<CVxChangeView*>& nodes = Attach().nodes;
    if (n >= nodes.size()) nodes.resize(n + 1, nullptr);
    auto* node = new CVxChangeView;
    node->SetDataSource(this);
    nodes[n] = node;
    return node;
}

void CVxDataSource::SetChangeView(CVxChangeView* node, int number) {
    std::vector<CVxChangeView*>& nodes = Attach().nodes;
    if (number < 0 || static_cast<std::size_t>(number) >= nodes.size()) {
        if (number < 0 || static_cast<std::size_t>(number) == nodes.size()) {
            nodes.push_back(node);
        } else {
            nodes.resize(static_cast<std::size_t>(number) + 1, nullptr);
            nodes[static_cast<std::size_t>(number)] = node;
        }
    } else {
        nodes[static_cast<std::size_t>(number)] = node;
    }
    if (node->GetDataSource() == nullptr) node->SetDataSource(this);
}

int CVxDataSource::FindChangeView(const CVxChangeView* node) const {
    const std::vector<CVxChangeView*>& nodes = Attached().nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == node) return static_cast<int>(i);
    return -1;
}

void CVxDataSource::DetachChangeView(CVxChangeView* node, bool deleteNode) {
    const int i = FindChangeView(node);
    if (i < 0) return;
    m_attached->nodes[static_cast<std::size_t>(i)] = nullptr;
    if (node->GetDataSource() == this) node->SetDataSource(nullptr);
    if (deleteNode) delete node;
}

void CVxDataSource::DetachAllChangeViews(bool deleteNodes) {
    if (!m_attached) return;
    for (CVxChangeView*& node : m_attached->nodes) {
        if (node == nullptr) continue;
        CVxChangeView* n = node;
        node = nullptr;
        if (n->GetDataSource() == this) n->SetDataSource(nullptr);
        if (deleteNodes) delete n;
    }
}

void CVxDataSource::MoveChangeViewsTo(CVxDataSource* other) {
    if (!m_attached) return;
    std::vector<CVxChangeView*>& nodes = m_attached->nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        CVxChangeView* node = nodes[i];
        if (node == nullptr) continue;
        nodes[i] = nullptr;
        node->SetDataSource(nullptr);
        other->SetChangeView(node, static_cast<int>(i));
    }
}

void CVxDataSource::RefreshNodeImages(bool withParents) {
    if (!m_attached) return;
    for (CVxChangeView* node : m_attached->nodes)
        if (node != nullptr) node->UpdateNodeImages(withParents);
}
