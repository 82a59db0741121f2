#include "beam/ui/qt/BeamPropertyDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/LoadFigure.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxDataDestination.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxDrawObject.h"
#include "framework/ui/VxComboBox.h"
#include "framework/ui/VxEdit.h"
#include "framework/ui/VxHost.h"
#include "platform/messagebox.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StatikkStav.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TverrGeomKBList.h"
#include "ui_0228_EnkLastKBProp.h"
#include "ui_0229_StavVxProp.h"
#include "ui_0230_KnuteOpplKBProp.h"

namespace {
// A link chosen by name, as the grids relink by a typed name.
constexpr std::uint32_t kLinkFlags = 0x83800;
constexpr unsigned kEndTypeOnlyAtEnds = 5171;

// The run record of the list a record belongs to.
CStatBjelkVxRec* RunOf(CVxRecord* record) {
    for (CVxRecord* r = record; r != nullptr; r = r->GetOwnerRecord())
        if (auto* run = DynamicDowncast<CStatBjelkVxRec>(r)) return run;
    return nullptr;
}
}  // namespace

// ---- the common part ----

CBeamPropDialog::CBeamPropDialog(int templateId, CVxRecord* record, bool several, QWidget* parent)
    : CBjelkeDialog(templateId, false, parent),
      m_pRecord(record),
      m_several(several),
      m_action(record != nullptr ? record->GetDocument() : nullptr) {}

// The controls let go of the binding before it goes; an action still open is rolled back.
CBeamPropDialog::~CBeamPropDialog() {
    GetFormData().DetachControls();
}

bool CBeamPropDialog::OnInitDialog() {
    if (m_pRecord == nullptr || !CBjelkeDialog::OnInitDialog()) return false;
    // What the user enters stays in the controls until OK writes it all.
    GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, true);
    UpdateEnabling();
    return true;
}

LRESULT CBeamPropDialog::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VX_REPLACESOURCE && lParam != 0) {
        const auto* data = reinterpret_cast<const CVxReplaceMainSourceData*>(lParam);
        if (data->info == &m_info && m_pRecord == m_info.GetMainSource())
            m_pRecord = data->replacing;
        return 0;  // the binding takes the new record itself
    }
    return CBjelkeDialog::OnMessage(message, wParam, lParam);
}

QComboBox* CBeamPropDialog::Combo(int id) const {
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

int CBeamPropDialog::GetChosenCode(int id) {
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(id));
    if (combo == nullptr || combo->GetItems() == nullptr) return -1;
    const int index = combo->GetComboBox()->currentIndex();
    if (index < 0 || index >= combo->GetItems()->GetCount()) return -1;
    return combo->GetItems()->CodeAt(index);
}

void CBeamPropDialog::SetUpCodedCombo(int id, const std::vector<std::pair<int, unsigned>>& items) {
    auto* combo = dynamic_cast<CVxComboBox*>(GetFormData().FindControl(id));
    if (combo == nullptr) return;
    for (const auto& [code, text] : items) combo->AddItemFromResource(code, text);
    combo->SetCommitByIndex(true);
    combo->RefillList();
    QObject::connect(combo->GetComboBox(), &QComboBox::currentIndexChanged, this,
                     [this] { UpdateEnabling(); });
}

void CBeamPropDialog::FillNames(int id, const std::vector<std::string>& names,
                                const std::string& current) {
    QComboBox* combo = Combo(id);
    if (combo == nullptr) return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& name : names) combo->addItem(QString::fromStdString(name));
    combo->setCurrentIndex(combo->findText(QString::fromStdString(current),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
}

std::string CBeamPropDialog::GetChosenName(int id) const {
    QComboBox* combo = Combo(id);
    return combo != nullptr && combo->currentIndex() >= 0 ? combo->currentText().toStdString()
                                                          : std::string();
}

void CBeamPropDialog::EnableControl(int id, bool enable) {
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(enable);
}

bool CBeamPropDialog::IsControlEnabled(int id) const {
    QWidget* w = GetDlgItem(id);
    return w != nullptr && w->isEnabled();
}

bool CBeamPropDialog::ValidateControls() {
    for (int id : CommitOrder()) {
        if (!Commits(id)) continue;
        auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(id));
        if (edit != nullptr && edit->Validate(false) != 0) return false;
    }
    return true;
}

bool CBeamPropDialog::CommitControls() {
    bool committed = true;
    for (int id : CommitOrder()) {
        if (!Commits(id)) continue;
        CVxWnd* control = GetFormData().FindControl(id);
        if (control != nullptr && control->OnMessage(WM_VX_COMMIT, 0, 0) != 0) committed = false;
    }
    return committed;
}

void CBeamPropDialog::accept() {
    // An earlier OK of several-objects mode is waiting for the figure: nothing more.
    if (m_action.IsOpen()) return;
    m_forced.clear();
    if (!PrepareOk() || !ValidateControls()) return;
    if (!m_action.Begin()) return;
    CVxFormData& form = GetFormData();
    // The controls keep their texts while the record changes under them, and when it is put
    // back after a refusal the user's entries are still there to be corrected.
    const bool wasBusy = (form.GetFlags() & VX_HOST_BUSY) != 0;
    form.SetFlag(VX_HOST_BUSY, true);
    const bool taken = CommitControls() && WriteAfterCommit();
    if (!taken) m_action.Cancel();
    form.SetFlag(VX_HOST_BUSY, wasBusy);
    if (!taken) return;
    if (!m_several) m_action.End();
    CVxDialog::accept();
}

// ---- 229: span ----

CStavVxProp::CStavVxProp(CVxRecord* member, QWidget* parent)
    : CBeamPropDialog(229, member, false, parent), m_ui(std::make_unique<Ui::StavVxProp>()) {
    m_ui->setupUi(this);
    SetHelpDescriptor(std::make_unique<CHovedGeomTegneInfo>());
}

CStavVxProp::~CStavVxProp() = default;

void CStavVxProp::BindControls() {
    auto* member = DynamicDowncast<CStavVxElem>(m_pRecord);
    CVxSpreadInfo& info = GetInfo();
    info.SetMainSource(m_pRecord);
    info.MapColumn(0, STAV_LENGTH);
    GetFormData().AttachControl(1036, &info, 0);
    if (CVxRecord* statics = member != nullptr ? member->GetStatikkObject() : nullptr) {
        info.MapColumnToSource(1, 0, statics);
        GetFormData().AttachControl(1084, &info, 1);
    } else {
        EnableControl(1084, false);
    }
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    CVxRecord* section = member != nullptr ? member->GetSectionGeometry(0.0f, true) : nullptr;
    const std::string current = section != nullptr ? section->GetText(0) : std::string();
    // A span keeps a section once it has one: the list offers no empty entry then.
    FillNames(1694, NameChoices(run != nullptr ? run->Geometries() : nullptr, false, current),
              current);
}

bool CStavVxProp::WriteAfterCommit() {
    auto* member = DynamicDowncast<CStavVxElem>(m_pRecord);
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    if (member == nullptr || run == nullptr) return true;
    CVxRecord* geometry = FindRecordByName(run->Geometries(), GetChosenName(1694));
    if (geometry == nullptr || geometry == member->GetSectionGeometry(0.0f, true)) return true;
    auto* members = DynamicDowncast<CStavKBList>(member->GetOwnerList());
    const int index = members != nullptr ? members->IndexOf(member) : -1;
    if (members != nullptr)
        members->AssignGeometry(member, geometry);
    else
        member->SetUniformGeometry(geometry, 0);
    // A change of the section type puts a member of another class in the span's place.
    if (members != nullptr && index >= 0) m_pRecord = members->GetAt(index);
    if (CPxtDocument* doc = m_pRecord->GetDocument())
        doc->UpdateAllViews(nullptr, WM_VX_DATAREDRAW, geometry);
    return true;
}

// ---- 230: support ----

CKnuteOpplKBProp::CKnuteOpplKBProp(CVxRecord* node, bool several, QWidget* parent)
    : CBeamPropDialog(230, node, several, parent), m_ui(std::make_unique<Ui::KnuteOpplKBProp>()) {
    m_ui->setupUi(this);
    SetHelpDescriptor(std::make_unique<CHovedGeomTegneInfo>());
}

CKnuteOpplKBProp::~CKnuteOpplKBProp() = default;

CVxRecordList* CKnuteOpplKBProp::ColumnList() const {
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    return run != nullptr ? run->GetList(kListColumnGeometries) : nullptr;
}

void CKnuteOpplKBProp::BindControls() {
    CVxSpreadInfo& info = GetInfo();
    info.SetMainSource(m_pRecord);
    CVxRecordList* columns = ColumnList();
    info.MapColumn(0, KNOPP_TYPE);
    info.MapColumn(1, KNOPP_BELOW, VX_LIST_INDEX, columns);
    info.MapColumn(2, KNOPP_ABOVE, VX_LIST_INDEX, columns);
    info.MapColumn(3, KNOPP_WIDTH);
    info.MapColumn(4, KNOPP_OFFSET);
    SetUpCodedCombo(1040, {{kSupportCantilever, 1043},
                           {kSupportFree, 1044},
                           {kSupportColumnBelow, 1046},
                           {kSupportColumnAbove, 1047},
                           {kSupportColumnBoth, 1048},
                           {kSupportFixed, 1049}});
    GetFormData().AttachControl(1040, &info, 0);
    GetFormData().AttachControl(1056, &info, 3);
    GetFormData().AttachControl(1060, &info, 4);
    const std::string below = LinkedName(m_pRecord, KNOPP_BELOW);
    const std::string above = LinkedName(m_pRecord, KNOPP_ABOVE);
    FillNames(1096, NameChoices(columns, true, below), below);
    FillNames(1100, NameChoices(columns, true, above), above);
}

void CKnuteOpplKBProp::UpdateEnabling() {
    auto* node = DynamicDowncast<CKnuteOpplKBElem>(m_pRecord);
    const bool endNode = node != nullptr && node->IsEndNode() != 0;
    const SupportFieldStates s = SupportFieldsFor(GetChosenCode(1040), endNode, m_several);
    if (!s.applies) return;
    EnableControl(1096, s.below);
    EnableControl(1100, s.above);
    EnableControl(1056, s.width);
    EnableControl(1060, s.offset);
}

bool CKnuteOpplKBProp::WriteAfterCommit() {
    // The node's rules refuse a type with their own message (an end type inside the beam).
    const int code = GetChosenCode(1040);
    if (code >= 0 && m_pRecord->GetInt(KNOPP_TYPE) != code) return false;
    CVxRecordList* columns = ColumnList();
    const std::pair<int, int> links[] = {{1096, KNOPP_BELOW}, {1100, KNOPP_ABOVE}};
    for (const auto& [id, column] : links) {
        if (!IsControlEnabled(id)) continue;
        CVxRecord* geometry = FindRecordByName(columns, GetChosenName(id));
        if (m_pRecord->GetLink(column) != geometry)
            m_pRecord->ChangeLink(geometry, kLinkFlags, nullptr, column);
    }
    return true;
}

// ---- 228: single load ----

CEnkLastKBProp::CEnkLastKBProp(CVxRecord* load, bool several, QWidget* parent)
    : CBeamPropDialog(228, load, several, parent), m_ui(std::make_unique<Ui::EnkLastKBProp>()) {
    m_ui->setupUi(this);
    SetHelpDescriptor(std::make_unique<CHovedLastTegneInfo>());
}

CEnkLastKBProp::~CEnkLastKBProp() = default;

CVxRecordList* CEnkLastKBProp::Members() const {
    CStatBjelkVxRec* run = RunOf(m_pRecord);
    return run != nullptr ? run->Members() : nullptr;
}

void CEnkLastKBProp::BindControls() {
    CVxSpreadInfo& info = GetInfo();
    info.SetMainSource(m_pRecord);
    info.MapColumn(0, ENKLAST_TYPE);
    info.MapColumn(2, ENKLAST_X1);
    info.MapColumn(3, ENKLAST_X2);
    info.MapColumn(4, ENKLAST_Q1);
    info.MapColumn(5, ENKLAST_Q2);
    SetUpCodedCombo(1124, {{0, 1127}, {1, 1128}, {2, 1129}, {3, 1130}});
    GetFormData().AttachControl(1124, &info, 0);
    GetFormData().AttachControl(1132, &info, 2);
    GetFormData().AttachControl(1144, &info, 3);
    GetFormData().AttachControl(1136, &info, 4);
    GetFormData().AttachControl(1148, &info, 5);
    if (auto* span = dynamic_cast<CVxEdit*>(GetFormData().FindControl(1120))) {
        span->GetLineEdit()->setMaxLength(3);
        CVxEditData& data = span->GetEditData();
        data.SetFormat("%i");
        data.SetIntMin(1);
        CVxRecordList* members = Members();
        data.SetIntMax(members != nullptr ? members->GetCount() : 0);
        data.GetLimits()->m_flags |= CVxMinMaxData::hasMin | CVxMinMaxData::hasMax;
        span->SetIntText(LoadSpanNumber(m_pRecord, members));
    }
}

void CEnkLastKBProp::UpdateEnabling() {
    const int type = GetChosenCode(1124);
    const LoadFieldStates s = LoadFieldsFor(type, m_several);
    EnableControl(1124, s.type);
    EnableControl(1120, s.span);
    EnableControl(1132, s.position);
    EnableControl(1144, s.extent);
    EnableControl(1148, s.intensity2);
    if (auto* unit = findChild<QLabel*>("unit1136")) unit->setText(LoadIntensityUnit(type));
}

bool CEnkLastKBProp::PrepareOk() {
    if (IsControlEnabled(1120)) {
        auto* edit = dynamic_cast<CVxEdit*>(GetFormData().FindControl(1120));
        // A number outside 1 ... the number of spans is refused with the edit's own message.
        if (edit == nullptr || !edit->GetIntValue(m_span)) return false;
    }
    const LoadZeroedFields zero = LoadZeroedFieldsFor(GetChosenCode(1124));
    if (zero.position) {
        SetDlgItemText(1132, "0");
        ForceCommit(1132);
    }
    if (zero.intensity2) {
        SetDlgItemText(1148, "0");
        ForceCommit(1148);
    }
    return true;
}

bool CEnkLastKBProp::WriteAfterCommit() {
    const int code = GetChosenCode(1124);
    if (code >= 0 && m_pRecord->GetInt(ENKLAST_TYPE) != code) return false;
    if (!IsControlEnabled(1120)) return true;
    CVxRecordList* members = Members();
    CVxRecord* member = members != nullptr ? members->GetAt(m_span - 1) : nullptr;
    if (member == nullptr) return false;
    if (m_pRecord->GetLink(ENKLAST_MEMBER) != member)
        m_pRecord->ChangeLink(member, kLinkFlags, nullptr, ENKLAST_MEMBER);
    return m_pRecord->GetLink(ENKLAST_MEMBER) == member;
}

// ---- the figures' property command ----

namespace {
// Runs the dialog; after an OK of several-objects mode copies into the others and closes the
// action. True when the document changed.
template <class Copy>
bool RunPropertyDialog(CBeamPropDialog& dialog, CPxtDocument* document, Copy copy) {
    dialog.SetDocument(document);
    const int answer = dialog.DoModal();
    CPropertyEditAction& action = dialog.GetAction();
    if (answer != IDOK) {
        action.Cancel();
        return false;
    }
    if (action.IsOpen()) {
        copy(dialog.GetRecord());
        action.End();
    }
    return action.Changed();
}
}  // namespace

bool EditSpanProperties(CPxtDocument* document, CVxRecord* member, QWidget* parent) {
    if (member == nullptr) return false;
    CStavVxProp dialog(member, parent);
    return RunPropertyDialog(dialog, document, [](CVxRecord*) {});
}

bool EditSupportProperties(CPxtDocument* document, CVxRecord* node,
                           const std::vector<CVxRecord*>& others, QWidget* parent) {
    if (node == nullptr) return false;
    CKnuteOpplKBProp dialog(node, !others.empty(), parent);
    return RunPropertyDialog(dialog, document, [&](CVxRecord* edited) {
        if (CopySupportType(edited, others, nullptr) > 0)
            VxMessageBoxId(kEndTypeOnlyAtEnds, MB_OK | MB_ICONSTOP);
    });
}

bool EditLoadProperties(CPxtDocument* document, CVxRecord* load,
                        const std::vector<CVxRecord*>& others, QWidget* parent) {
    if (load == nullptr) return false;
    CEnkLastKBProp dialog(load, !others.empty(), parent);
    return RunPropertyDialog(dialog, document,
                             [&](CVxRecord* edited) { CopyLoadValues(edited, others, nullptr); });
}

namespace {
// The records of the figure's selection other than the focus object's.
std::vector<CVxRecord*> OtherSelected(const CVxFigure& figure, CVxRecord* focus) {
    std::vector<CVxRecord*> others;
    for (CVxDrawObject* object : figure.GetSelection()) {
        CVxRecord* record = object != nullptr ? object->GetRecord() : nullptr;
        if (record != nullptr && record != focus) others.push_back(record);
    }
    return others;
}
}  // namespace

bool ShowBeamFigureProperties(CBeamFigure& figure, QWidget* parent) {
    CVxDrawObject* focus = figure.GetFocusObject();
    if (focus == nullptr || !figure.CanEdit() || !figure.CanShowProperties()) return false;
    CVxRecord* record = focus->GetRecord();
    if (focus->IsKindOf(RUNTIME_CLASS(CBeamDrawObject)))
        return EditSpanProperties(figure.GetDocument(), record, parent);
    if (focus->IsKindOf(RUNTIME_CLASS(CSupportDrawObject)))
        return EditSupportProperties(figure.GetDocument(), record, OtherSelected(figure, record),
                                     parent);
    return false;
}

bool ShowLoadFigureProperties(CLoadFigure& figure, QWidget* parent) {
    CVxDrawObject* focus = figure.GetFocusObject();
    if (focus == nullptr || !figure.CanEdit()) return false;
    CVxRecord* record = focus->GetRecord();
    return EditLoadProperties(figure.GetDocument(), record, OtherSelected(figure, record), parent);
}
