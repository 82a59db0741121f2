#include "programs/jointcalc/ui/TreForbGeometriView.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbDataGroups.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/ui/FieldRow.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "ui_0121_TreForbGeometriView.h"

namespace jointcalc {

namespace {

constexpr int kHelpText = 1635;
constexpr int kHelpContext = 0x20000 + CTreGeometriView::kTemplateId;
constexpr int kChoiceTree = 2052;
// "Velg dette tverrsnitt for tredel 1" and "... 2".
constexpr unsigned kTextUseForPart1 = 22770, kTextUseForPart2 = 32848;
constexpr int kName1 = 21732, kName2 = 1156, kKindCombo = 1112, kStandardCombo = 1180;
// The hints: where a timber part's sizes come from, how the choice tree is used, what the
// standard list offers.
// Typed into b or t of a timber part: its profile's, or without one the profile to be picked.
constexpr unsigned kTextSizeOfProfile = 22717, kTextSizeOfNoProfile = 22718;
constexpr unsigned kTextSizeHint = 22621, kTextTreeHint = 22622, kTextStandardHint = 22623,
                   kTextPickProfile = 22624;
// The redraw broadcast of the graphic views when a size or the fastener changed.
constexpr WPARAM kRedraw = 0;

// (control, spread column) of each part's fields.
constexpr std::pair<int, int> kPart1Fields[] = {
    {kName1, 0}, {1200, 3}, {1204, 4}, {1208, 5}, {1212, 6}};
constexpr std::pair<int, int> kPart2Fields[] = {{kName2, 0}, {1216, 3}, {1220, 4},
                                                {1224, 5},   {1228, 6}, {1160, 7}};
constexpr std::pair<int, int> kFastenerFields[] = {{1172, 0}, {kKindCombo, 1}, {1180, 2}, {1184, 3},
                                                   {1188, 4}, {1192, 5},       {1276, 6}};
// The control of each kind column of the fastener binding (spread 7-16).
constexpr int kKindControls[] = {1196, 1480, 1484, 1488, 1492, 1496, 1500, 1504, 1508, 1512};
// The commits that change the drawing.
constexpr int kRedrawControls[] = {1112, 1172, 1184, 1196, 1200, 1204,
                                   1216, 1220, 1484, 1488, 1504};

bool IsTimber(int kind) {
    return kind >= 0 && kind <= 2;
}

// A list of coded texts: the pick writes the code of the text, and the stored code shows its
// text (the shear planes are coded 1 and 2, the other lists from 0).
void Fill(CVxComboBox* combo, int firstCode, int count, unsigned firstText) {
    if (combo == nullptr) return;
    combo->RemoveAllItems();
    for (int i = 0; i < count; ++i)
        combo->AddItemFromResource(firstCode + i, firstText + static_cast<unsigned>(i));
    combo->SetCommitByIndex(true);
    combo->RefillList();
}

}  // namespace

CTreGeometriView::CTreGeometriView(CPxtDocument* document, QWidget* parent)
    : CPxtAlfaFormView(kTemplateId, parent), m_ui(std::make_unique<Ui::TreForbGeometriView>()) {
    setObjectName("geometriView");
    m_ui->setupUi(GetForm());
    SetFormTextId(kHelpText);
    SetHelpId(kHelpContext);
    // The connection's geometry sketch comes with the connection's sketches; the plain sketch
    // holds its place.
    SetHelpDescriptor(std::make_unique<CTreForbTegneInfoGeom>());
    SetDocument(document);
}

CTreGeometriView::~CTreGeometriView() {
    m_panel.reset();
    GetFormData().DetachControls();
}

CTreForbindelVxRec* CTreGeometriView::Run() const {
    return GetDocument() != nullptr ? AsTreForbindelVxRec(GetDocument()->GetRunRecord()) : nullptr;
}

void CTreGeometriView::FillControls() {
    CTreForbindelVxRec* run = Run();
    if (!m_part1.BindRecord(run) || !m_part2.BindRecord(run) || !m_fastener.BindRecord(run)) return;
    // The form hears of a fastener geometry of another kind first.
    m_fastener.SetWindow(this);
    CVxFormData& data = GetFormData();
    for (const auto& [id, spread] : kPart1Fields) data.AttachControl(id, &m_part1, spread);
    for (const auto& [id, spread] : kPart2Fields) data.AttachControl(id, &m_part2, spread);
    for (const auto& [id, spread] : kFastenerFields) data.AttachControl(id, &m_fastener, spread);
    m_kinds[0] = run->GetMaterialKind(0);
    m_kinds[1] = run->GetMaterialKind(1);

    const auto combo = [&](int id) { return dynamic_cast<CVxComboBox*>(data.FindControl(id)); };
    Fill(combo(kKindCombo), 0, 6, 22550);
    Fill(combo(1180), 0, 1, 22550);
    Fill(combo(1172), 1, 2, 1176);
    Fill(combo(1276), 0, 3, 1280);
    Fill(combo(1480), 0, 6, 22560);
    // The kind is chosen on the material form, which gives the geometry the same kind.
    if (QWidget* kind = FindChildById(GetForm(), kKindCombo)) kind->setEnabled(false);
    AttachFastenerFields();

    // The choice tree is made here, after the form's controls were wrapped: it is its own
    // control, not a bound tree.
    if (m_tree == nullptr) {
        m_tree = new CTreGeomValgTreeCtrl(m_ui->profilValgHolder);
        m_tree->setProperty("vxId", kChoiceTree);
        // Its menu (134) also puts the chosen profile on part 2.
        m_tree->SetExtraCommands({{kCmdUseProfilForPart2, CursorPartToolText()}});
        m_ui->profilValgHolder->layout()->addWidget(m_tree);
        m_panel = std::make_unique<CTreGeomValgPanel>(
            m_tree, GetDocument(), this, [this]() -> CProLibGeomVxRec* {
                CTreForbindelVxRec* r = Run();
                return r != nullptr && m_target >= 0 ? r->GetSection(m_target) : nullptr;
            });
        m_panel->Create(GetForm());
        // The panel's bar gets the command that puts the chosen profile on part 2.
        if (QToolBar* bar = m_panel->GetToolBar()) {
            QAction* before = nullptr;
            for (QAction* a : bar->actions())
                if (a->property("vxId").toUInt() == kCmdNewUserProfil) before = a;
            auto* part2 = new QAction(QString::fromStdString(CursorPartToolText()), bar);
            bar->insertAction(before, part2);
            part2->setProperty("vxId", kCmdUseProfilForPart2);
            CVxCommandRouter::Route(part2, [this] { OnCommand(kCmdUseProfilForPart2); });
        }
        m_panel->SelectGeometryProfil();
        // A right double click on a profile puts it on part 2 (the left one on the first timber
        // part, through the panel).
        m_tree->viewport()->installEventFilter(this);
        // The menu of a right press waits for the double-click time, so that a right double
        // click is not swallowed by the menu that its first press would open.
        m_menuTimer.setSingleShot(true);
        m_menuTimer.setInterval(QApplication::doubleClickInterval());
        QObject::connect(&m_menuTimer, &QTimer::timeout, this, [this] {
            QMenu menu(m_tree->parentWidget() != nullptr ? m_tree->parentWidget() : m_tree);
            m_tree->FillMenu(menu);
            CTreGeomValgTreeCtrl::ExecMenu(menu, m_menuAt);
        });
        m_tree->showMenu = [this](QMenu&, const QPoint& at) {
            m_menuAt = at;
            m_menuTimer.start();
            return true;
        };
        m_tree->setToolTip(QString::fromStdString(LoadString(kTextTreeHint)));
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { OnFocusMoved(now); });
    }
    if (QWidget* standard = FindChildById(GetForm(), kStandardCombo))
        standard->setToolTip(QString::fromStdString(LoadString(kTextStandardHint)));
    data.RefreshAllControls();
    ApplyPartStates();
}

bool CTreGeometriView::eventFilter(QObject* watched, QEvent* event) {
    if (m_tree != nullptr && watched == m_tree->viewport() &&
        event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            m_menuTimer.stop();
            if (QTreeWidgetItem* item = m_tree->itemAt(mouse->position().toPoint())) {
                m_tree->setCurrentItem(item);
                if (m_panel != nullptr && m_panel->GetChosenProfil() != nullptr) UseProfilFor(1);
            }
            return true;
        }
    }
    return CPxtAlfaFormView::eventFilter(watched, event);
}

void CTreGeometriView::AttachFastenerFields() {
    for (const auto& k : m_fastener.KindColumns(m_fastener.GetMappedKind()))
        GetFormData().AttachControl(kKindControls[k.spread - CTreForbFGeoInfo::kFirstKindColumn],
                                    &m_fastener, k.spread);
    ShowFastenerFields();
}

void CTreGeometriView::DetachFastenerFields() {
    for (int id : kKindControls) GetFormData().DetachControl(id);
}

void CTreGeometriView::ShowFastenerFields() {
    std::vector<int> shown;
    for (const auto& k : m_fastener.KindColumns(m_fastener.GetMappedKind()))
        shown.push_back(kKindControls[k.spread - CTreForbFGeoInfo::kFirstKindColumn]);
    for (int id : kKindControls)
        ShowFieldRow(GetForm(), id, std::find(shown.begin(), shown.end(), id) != shown.end());
}

void CTreGeometriView::ApplyPartStates() {
    const std::pair<int, const std::pair<int, int>*> parts[] = {{0, kPart1Fields},
                                                                {1, kPart2Fields}};
    for (const auto& [part, fields] : parts) {
        const bool timber = IsTimber(m_kinds[part]);
        // Name, width, thickness: the first three fields of each part.
        for (int f = 0; f < 3; ++f) {
            QWidget* control = FindChildById(GetForm(), fields[f].first);
            if (control == nullptr) continue;
            if (f == 0) {
                ShowFieldRow(GetForm(), fields[f].first, timber);
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                // Read-only as every field the program fills (the edit's own colours), and
                // saying why; Tab still stops there, in the order the fields are shown.
                if (auto* box = dynamic_cast<CVxEdit*>(CVxWnd::FromWidget(edit)))
                    box->SetReadOnly(timber);
                else
                    edit->setReadOnly(timber);
                edit->setToolTip(timber ? QString::fromStdString(LoadString(kTextSizeHint))
                                        : QString());
            }
        }
        ShowPickHint(part, timber);
    }
    m_target = FirstTimberPart();
    const bool anyTimber = m_target >= 0;
    m_ui->profilValgHolder->setVisible(anyTimber);
    if (m_panel != nullptr && m_panel->GetToolBar() != nullptr) {
        m_panel->GetToolBar()->setVisible(anyTimber);
        // A part of a kind that takes no table profile is offered none.
        m_panel->UpdateButtons();
    }
}

void CTreGeometriView::ShowPickHint(int part, bool timber) {
    // Under the profile name: a timber part without a profile says that one must be picked.
    const int nameId = part == 0 ? kName1 : kName2;
    QWidget* name = FindChildById(GetForm(), nameId);
    if (name == nullptr) return;
    QLabel* hint = GroupNote(name->parentWidget(), "pickHint" + QString::number(part + 1), true);
    if (hint == nullptr) return;
    if (hint->text().isEmpty()) hint->setText(QString::fromStdString(LoadString(kTextPickProfile)));
    CTreForbindelVxRec* run = Run();
    CProLibGeomVxRec* section = run != nullptr ? run->GetSection(part) : nullptr;
    const bool chosen = section != nullptr && section->GetLink(PROLIBGEOM_PROFIL) != nullptr;
    hint->setVisible(timber && !chosen);
}

std::string CTreGeometriView::LockedFieldMessage(int id) {
    const std::pair<int, const std::pair<int, int>*> parts[] = {{0, kPart1Fields},
                                                                {1, kPart2Fields}};
    for (const auto& [part, fields] : parts) {
        // Width and thickness: the second and third fields of each part.
        if (id != fields[1].first && id != fields[2].first) continue;
        if (!IsTimber(m_kinds[part])) return {};
        auto* edit = dynamic_cast<CVxEdit*>(CVxWnd::FromWidget(FindChildById(GetForm(), id)));
        const std::string label = edit != nullptr ? edit->LabelText().toStdString() : "";
        CTreForbindelVxRec* run = Run();
        CProLibGeomVxRec* section = run != nullptr ? run->GetSection(part) : nullptr;
        if (section != nullptr && section->GetLink(PROLIBGEOM_PROFIL) != nullptr)
            return VxFormat(LoadString(kTextSizeOfProfile), label, part + 1, section->GetText(0));
        return VxFormat(LoadString(kTextSizeOfNoProfile), label, part + 1);
    }
    return {};
}

int CTreGeometriView::FirstTimberPart() const {
    return IsTimber(m_kinds[0]) ? 0 : (IsTimber(m_kinds[1]) ? 1 : -1);
}

bool CTreGeometriView::NamesTable(LPARAM lParam) {
    if (lParam == 0) return false;
    for (CProLibProfilKjoringRec* table : CProLibOpenTables::All())
        if (TableDocumentArg::Unpack(lParam) == table->GetDocument()) return true;
    return false;
}

bool CTreGeometriView::UseProfilFor(int part) {
    if (m_panel == nullptr || part < 0 || part > 1 || !IsTimber(m_kinds[part])) return false;
    m_target = part;
    const bool set = m_panel->SetProfil(m_panel->GetChosenProfil());
    m_target = FirstTimberPart();
    return set;
}

std::string CTreGeometriView::CursorPartToolText() const {
    return LoadString(CursorPart() == 0 ? kTextUseForPart1 : kTextUseForPart2);
}

void CTreGeometriView::OnFocusMoved(QWidget* now) {
    if (now == nullptr || !GetForm()->isAncestorOf(now)) return;
    int part = -1;
    for (int p = 0; p < 2; ++p)
        if (auto* group = GetForm()->findChild<QWidget*>(QString("del%1").arg(p + 1));
            group != nullptr && group->isAncestorOf(now))
            part = p;
    if (part < 0 || part == m_cursorPart) return;
    m_cursorPart = part;
    // The tool and the choice tree's menu entry name the part at once.
    const QString text = QString::fromStdString(CursorPartToolText());
    if (m_panel != nullptr && m_panel->GetToolBar() != nullptr)
        for (QAction* a : m_panel->GetToolBar()->actions())
            if (a->property("vxId").toUInt() == kCmdUseProfilForPart2) a->setText(text);
    if (m_tree != nullptr)
        m_tree->SetExtraCommands({{kCmdUseProfilForPart2, CursorPartToolText()}});
    // The tool is offered as the part it now names takes a profile.
    if (m_panel != nullptr) m_panel->UpdateButtons();
}

LRESULT CTreGeometriView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // 0x8065 and 0x8066 each carry two meanings: a table document closing or changed (lParam
    // names an open table), or, without a table, the drawing's redraw (0x8065) and a member
    // material of a new kind (0x8066: wParam the part 1 or 2, lParam the kind).
    if (message == WM_VX_TABLECLOSING || message == WM_VX_TABLECHANGED) {
        if (NamesTable(lParam)) {
            if (m_panel != nullptr) m_panel->OnMessage(message, wParam, lParam);
            return 0;
        }
        if (message == WM_VX_TABLECHANGED && (wParam == 1 || wParam == 2)) {
            m_kinds[wParam - 1] = static_cast<int>(lParam);
            ApplyPartStates();
            GetFormData().RefreshAllControls();
        }
        return 0;
    }
    if (message == WM_VX_REPLACESOURCE && lParam != 0) {
        const CVxReplaceMainSourceData* data = ReplaceSourceArg::Unpack(lParam);
        if (data->info == &m_fastener) {
            // Another kind: the old kind's fields go, the binding moves and maps the new kind's.
            DetachFastenerFields();
            if (data->replacing != nullptr && data->replacing->GetInt(FGEOM_KIND) >= 0)
                m_fastener.Rebind(data->replacing);
            AttachFastenerFields();
            GetFormData().RefreshAllControls();
            return 1;
        }
    }
    if (m_panel != nullptr && message != WM_VX_UNDONE && message != WM_VX_TREECHANGED)
        m_panel->OnMessage(message, wParam, lParam);
    const LRESULT answer = CPxtAlfaFormView::OnMessage(message, wParam, lParam);
    if (message == WM_VX_COMMITTED || message == WM_VX_VALUEWRITTEN) {
        const int id = ControlIdOf(lParam);
        for (int redraw : kRedrawControls)
            if (redraw == id && GetDocument() != nullptr)
                GetDocument()->SendToViews(WM_VX_TABLECLOSING, kRedraw, 0, this);
        if (id == kName1 && m_panel != nullptr) {
            m_target = 0;
            m_panel->SelectGeometryProfil();
            m_target = FirstTimberPart();
        }
    }
    if (message == WM_VX_UNDONE || message == WM_VX_TREECHANGED) {
        if (CTreForbindelVxRec* run = Run()) {
            m_kinds[0] = run->GetMaterialKind(0);
            m_kinds[1] = run->GetMaterialKind(1);
        }
        ApplyPartStates();
    }
    // A profile put on a part, or taken away, by whatever road: the hints follow.
    if (m_tree != nullptr)
        for (int part = 0; part < 2; ++part) ShowPickHint(part, IsTimber(m_kinds[part]));
    return answer;
}

bool CTreGeometriView::OnCommand(unsigned id) {
    switch (id) {
        case kCmdUseObject:
            UseProfilFor(0);
            return true;
        case kCmdUseProfilForPart2:
            UseProfilFor(CursorPart());
            return true;
        case kCmdNewUserProfil:
        case kCmdNewTableProfil:
        case kCmdEditTableProfil:
            // The new or edited profile goes on the first timber part; with none, the profile
            // is only made or changed.
            m_target = FirstTimberPart();
            if (m_panel != nullptr) m_panel->OnCommand(id);
            return true;
        default:
            break;
    }
    if (m_panel != nullptr && m_panel->OnCommand(id)) return true;
    return CPxtAlfaFormView::OnCommand(id);
}

bool CTreGeometriView::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdUseObject || ui.id == kCmdUseProfilForPart2) {
        const int part = ui.id == kCmdUseObject ? 0 : CursorPart();
        if (ui.id == kCmdUseProfilForPart2) ui.SetText(CursorPartToolText());
        ui.Enable(m_panel != nullptr && m_panel->GetChosenProfil() != nullptr &&
                  IsTimber(m_kinds[part]));
        return true;
    }
    if (m_panel != nullptr && m_panel->OnUpdateCommand(ui)) return true;
    return CPxtAlfaFormView::OnUpdateCommand(ui);
}

void RegisterTreGeometriView() {
    CVxViewClass::Register(kViewGeometry,
                           [](CPxtDocument* doc) -> QWidget* { return new CTreGeometriView(doc); });
}

}  // namespace jointcalc
