/*
 * Fills a form's tree with the profiles of the open section tables and lets the user put one of
 * them on the form's geometry. Create builds the tool bar and one branch per table; a click in the
 * tree sets m_profil and m_table, which the commands then act on. OnCommand first asks
 * OnUpdateCommand whether a command may run, and a chosen profile goes through SetProfil, which
 * writes it as one undoable change. OnMessage keeps the branches and the mark in step with table
 * changes and calculations. Tree items hold plain addresses of records, so a branch has to be
 * rebuilt or removed when its table changes or closes.
 */
#include "timber/qt/TreGeomValgPanel.h"

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "platform/strings.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfil.h"
#include "timber/qt/ProLibTableApp.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "timber/qt/VxProLibProfilDoc.h"

namespace {

constexpr int kPlaceholder = 23234;  // "Plass for toolbar."
constexpr int kToolBarId = 59401;
constexpr int kExtraHeight = 6;
constexpr unsigned kRootText = 21673;     // "Tilgjenglige tverrsnittsdimensjoner"
constexpr unsigned kWriteAction = 27446;  // "Skrive data"
// The geometry's column with its section type, which SetProfil compares with the type of the
// chosen profile.
constexpr int kTypeColumn = 1;

// What an item stands for, its record and its table, in roles above those the tree widget keeps
// for its own nodes and images.
enum ItemKind : int { kRootItem, kTableItem, kGroupItem, kListItem, kProfilItem };
constexpr int kKindRole = Qt::UserRole + 16;
constexpr int kRecordRole = Qt::UserRole + 17;
constexpr int kTableRole = Qt::UserRole + 18;
constexpr int kChosenRole = Qt::UserRole + 19;

// The 16-pixel pictures of the tree: root, table, group, list, profile, the geometry's profile.
QIcon Picture(int kind, bool chosen = false) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (kind) {
        case kRootItem:
        case kGroupItem:
            p.setBrush(QColor(0xE8, 0xC0, 0x60));
            p.setPen(QColor(0x80, 0x60, 0x20));
            p.drawRect(1, 4, 13, 10);
            break;
        case kTableItem:
        case kListItem:
            p.setBrush(QColor(0xF0, 0xF0, 0xF0));
            p.setPen(QColor(0x40, 0x40, 0x40));
            p.drawRect(2, 1, 11, 13);
            p.drawLine(4, 5, 11, 5);
            p.drawLine(4, 8, 11, 8);
            break;
        // Only a profile heeds `chosen`: green for the one the geometry uses, pale yellow for the
        // rest.
        default:
            p.setBrush(chosen ? QColor(0x30, 0xA0, 0x30) : QColor(0xFF, 0xFF, 0x80));
            p.setPen(QColor(0, 0, 0));
            p.drawRect(5, 1, 6, 13);
            break;
    }
    return QIcon(pixmap);
}

// No item gives -1, which is none of the kinds; 0 would read as the root.
int KindOf(const QTreeWidgetItem* item) {
    return item != nullptr ? item->data(0, kKindRole).toInt() : -1;
}

// The address is cast back without a check of its type, so the caller must know the item's kind
// first. A table branch holds its document here, the items below it hold their group, list or
// profile.
template <class T>
T* RecordOf(const QTreeWidgetItem* item) {
    return item != nullptr ? reinterpret_cast<T*>(item->data(0, kRecordRole).value<quintptr>())
                           : nullptr;
}

// The new item goes last under `parent`, which owns it; the record and the table are only referred
// to.
QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const std::string& text, int kind,
                         const void* record, const void* table) {
    auto* item = new QTreeWidgetItem(parent, QStringList{QString::fromStdString(text)});
    item->setData(0, kKindRole, kind);
    item->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
    item->setData(0, kTableRole, QVariant::fromValue(reinterpret_cast<quintptr>(table)));
    item->setIcon(0, Picture(kind));
    return item;
}

// The root carries no table, so it gives null just as a missing item does.
CProLibProfilKjoringRec* TableOf(const QTreeWidgetItem* item) {
    return item != nullptr ? reinterpret_cast<CProLibProfilKjoringRec*>(
                                 item->data(0, kTableRole).value<quintptr>())
                           : nullptr;
}

// The bulk change of a profile set on the geometry: 0x802C now, 0x802B on every way out.
class BulkChange {
public:
    // The view is kept so that the closing message carries the same one as the opening message.
    BulkChange(CPxtDocument* document, CVxMessageTarget* view) : m_document(document) {
        m_document->SendToViews(WM_VX_BEGINUPDATE, 0, 0, view);
        m_view = view;
    }
    ~BulkChange() { m_document->SendToViews(WM_VX_ENDUPDATE, 0, 0, m_view); }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

private:
    CPxtDocument* m_document;
    CVxMessageTarget* m_view = nullptr;
};

}  // namespace

// For a form with a geometry record. The record is asked for through the function at each use and
// not kept, since a change of type replaces it.
CTreGeomValgPanel::CTreGeomValgPanel(CTreGeomValgTreeCtrl* tree, CPxtDocument* document,
                                     CVxMessageTarget* view,
                                     std::function<CProLibGeomVxRec*()> geometry)
    : m_tree(tree), m_document(document), m_view(view), m_geometry(std::move(geometry)) {}

// For a form that takes the profile by its own functions; m_geometry stays empty, and the methods
// below try m_target first.
CTreGeomValgPanel::CTreGeomValgPanel(CTreGeomValgTreeCtrl* tree, CPxtDocument* document,
                                     CVxMessageTarget* view, TreGeomValgTarget target)
    : m_tree(tree), m_document(document), m_view(view), m_target(std::move(target)) {}

CTreGeomValgPanel::~CTreGeomValgPanel() = default;

// The profile now in use on the form's side, which need not be the table's own record;
// CurrentTableProfil finds that one.
CProLibProfil* CTreGeomValgPanel::CurrentProfil() const {
    if (m_target.current) return m_target.current();
    CProLibGeomVxRec* geometry = m_geometry ? m_geometry() : nullptr;
    return geometry != nullptr ? geometry->GetProfil() : nullptr;
}

// The tree's items hold the tables' own records and are compared by address, so the profile in use
// must be traced back to its table. A target's copy is looked up by its origin among the open
// tables; a geometry record answers for itself.
CProLibProfil* CTreGeomValgPanel::CurrentTableProfil() const {
    if (m_target.current) {
        CProLibProfil* copy = m_target.current();
        return copy != nullptr ? CProLibOpenTables::FindProfil(copy, copy->GetOrigin()) : nullptr;
    }
    CProLibGeomVxRec* geometry = m_geometry ? m_geometry() : nullptr;
    return geometry != nullptr ? geometry->GetTableProfil() : nullptr;
}

// A target without a takesProfil function accepts at any time; without a target there must be a
// geometry record at this moment.
bool CTreGeomValgPanel::TakesProfil() const {
    if (m_target.set) return !m_target.takesProfil || m_target.takesProfil();
    return m_geometry && m_geometry() != nullptr;
}

void CTreGeomValgPanel::Create(QWidget* form) {
    // A second call does nothing, so the tools, the branches and the connections are made once.
    if (m_bar != nullptr || m_tree == nullptr) return;
    QWidget* placeholder = CVxWnd::FindChildById(form, kPlaceholder);
    QWidget* parent = placeholder != nullptr ? placeholder->parentWidget() : form;
    m_bar = new QToolBar(parent);
    m_bar->setObjectName("profilValgBar");
    m_bar->setProperty("vxId", kToolBarId);
    m_bar->setIconSize(QSize(16, 16));
    // In the order of the command ids in the loop below: edit, use, new. A tool added to one list
    // needs its place in the other.
    static const char* const kGlyphs[] = {"\u270E", "\u2714", "+"};
    int glyph = 0;
    for (unsigned id : {kCmdEditRecord, kCmdUseObject, kCmdNewUserProfil}) {
        const std::string& text = LoadString(id);
        // The part of the text before the first line break becomes the tool's label; a text
        // without a break is used whole.
        const std::size_t cut = text.find('\n');
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is made into an icon.
            QPainter p(&pixmap);
            QFont font = p.font();
            font.setPixelSize(13);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0x20, 0x40, 0x80));
            p.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(kGlyphs[glyph++]));
        }
        QAction* action = m_bar->addAction(
            QIcon(pixmap),
            QString::fromStdString(cut == std::string::npos ? text : text.substr(0, cut)));
        // UpdateButtons reads the id back from this property to ask whether the tool is enabled.
        action->setProperty("vxId", id);
        // What was typed into the form is read before the tool's command, as before any other.
        CVxCommandRouter::Route(action, [this, id] {
            OnCommand(id);
            UpdateButtons();
        });
    }
    if (placeholder != nullptr) {
        placeholder->hide();
        // The bar takes the placeholder's place in the form's layout, also in a layout nested in
        // it, so that the layout gives it room for every tool, also one a program adds later.
        QLayoutItem* replaced = parent->layout() != nullptr
                                    ? parent->layout()->replaceWidget(placeholder, m_bar)
                                    : nullptr;
        if (replaced != nullptr) {
            // replaceWidget hands the placeholder's old layout item to the caller, who must delete
            // it.
            delete replaced;
        } else {
            // Without a layout the bar is placed by hand: at least as wide as its tools need and 6
            // pixels taller than the placeholder, so a height of 20 becomes 26.
            const QRect at = placeholder->geometry();
            m_bar->setGeometry(at.left(), at.top(), std::max(at.width(), m_bar->sizeHint().width()),
                               at.height() + kExtraHeight);
        }
    }
    m_bar->show();

    m_tree->setHeaderHidden(true);
    m_root =
        new QTreeWidgetItem(m_tree, QStringList{QString::fromStdString(LoadString(kRootText))});
    m_root->setData(0, kKindRole, kRootItem);
    m_root->setIcon(0, Picture(kRootItem));
    int index = 0;
    // The index is the table's position among the open tables; WM_VX_TABLECHANGED counts the same
    // way, so a rebuilt branch returns to its place.
    for (CProLibProfilKjoringRec* table : CProLibOpenTables::All()) BuildBranch(table, index++);
    m_root->setExpanded(true);
    // Both handlers use this panel but are tied to the tree's lifetime, so the panel must live for
    // as long as the tree can signal.
    QObject::connect(
        m_tree, &QTreeWidget::currentItemChanged, m_tree,
        [this](QTreeWidgetItem* item, QTreeWidgetItem*) { OnCurrentItemChanged(item); });
    QObject::connect(m_tree, &QTreeWidget::itemDoubleClicked, m_tree,
                     [this](QTreeWidgetItem* item, int) {
                         // A double click on a profile does the same as the use command; on other
                         // items it leaves the geometry alone.
                         if (KindOf(item) == kProfilItem) SetProfil(RecordOf<CProLibProfil>(item));
                     });
    ShowImages();
    UpdateButtons();
}

void CTreGeomValgPanel::BuildBranch(CProLibProfilKjoringRec* table, int index) {
    if (m_root == nullptr || table == nullptr) return;
    CPxtDocument* doc = table->GetDocument();
    // A document without a title is named after the table's status: status 0 takes string 21670,
    // status 2 takes 21672.
    const std::string title = doc != nullptr && !doc->GetTitle().empty()
                                  ? doc->GetTitle()
                                  : LoadString(21670 + static_cast<unsigned>(table->GetStatus()));
    // Made without a parent, because a parent given here would put the branch last instead of at
    // `index`.
    auto* branch = new QTreeWidgetItem(QStringList{QString::fromStdString(title)});
    branch->setData(0, kKindRole, kTableItem);
    // The branch's record is the document and not the table, since the table messages name a
    // document and FindBranch searches by it.
    branch->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(doc)));
    branch->setData(0, kTableRole, QVariant::fromValue(reinterpret_cast<quintptr>(table)));
    branch->setIcon(0, Picture(kTableItem));
    // An index past the end puts the branch last: index 4 with two branches becomes 2.
    m_root->insertChild(std::clamp(index, 0, m_root->childCount()), branch);
    CVxRecordList* groups = table->GetGroups();
    for (int g = 0; groups != nullptr && g < groups->GetCount(); ++g) {
        auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetAt(g));
        // A group without a list of tables is left out, and so is a table without profiles' list
        // below; an empty list still gets its item.
        if (group == nullptr || group->GetTables() == nullptr) continue;
        QTreeWidgetItem* groupItem =
            AddItem(branch, group->GetText(GRUPPE_NAME), kGroupItem, group, table);
        for (int t = 0; t < group->GetTables()->GetCount(); ++t) {
            auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(t));
            if (holder == nullptr || holder->GetProfiles() == nullptr) continue;
            QTreeWidgetItem* listItem =
                AddItem(groupItem, holder->GetText(HOLDER_NAME), kListItem, holder, table);
            CProLibProfilTabell* profiles = holder->GetProfiles();
            for (int p = 0; p < profiles->GetCount(); ++p)
                AddItem(listItem, profiles->GetAt(p)->GetText(PROFIL_NAME), kProfilItem,
                        profiles->GetAt(p), table);
        }
    }
}

// Compares addresses and never looks into `table`; null when the tree has no branch for it or is
// not built yet.
QTreeWidgetItem* CTreGeomValgPanel::FindBranch(const CPxtDocument* table) const {
    for (int i = 0; m_root != nullptr && i < m_root->childCount(); ++i) {
        QTreeWidgetItem* branch = m_root->child(i);
        if (RecordOf<CPxtDocument>(branch) == table) return branch;
    }
    return nullptr;
}

void CTreGeomValgPanel::RemoveBranch(const CPxtDocument* table) {
    QTreeWidgetItem* branch = FindBranch(table);
    if (branch == nullptr) return;
    // A choice in the branch goes with it.
    if (m_table != nullptr && m_table->GetDocument() == table) {
        m_profil = nullptr;
        m_table = nullptr;
    }
    // Deleting the current item makes the tree choose another and signal it. Blocked, that signal
    // cannot set m_profil and m_table anew while the branch is being taken down.
    const QSignalBlocker quiet(m_tree);
    delete branch;
}

// Only a profile item sets m_profil, but a group or list still sets m_table, which the new-profile
// command needs. When the tree has no current item both become null.
void CTreGeomValgPanel::OnCurrentItemChanged(QTreeWidgetItem* item) {
    const int kind = KindOf(item);
    m_profil = kind == kProfilItem ? RecordOf<CProLibProfil>(item) : nullptr;
    m_table = kind == kRootItem ? nullptr : TableOf(item);
    UpdateButtons();
}

// Puts `profil` on the target or the geometry and tells whether it was taken. It refuses without a
// profile or document, during a calculation, and when the form takes none.
bool CTreGeomValgPanel::SetProfil(CProLibProfil* profil) {
    if (profil == nullptr || m_document == nullptr || m_calculating || !TakesProfil()) return false;
    bool set = false;
    {
        // Declared before the undo action so that it is destroyed after it: the views get their
        // end message once the action is closed.
        BulkChange bulk(m_document, m_view);
        CVxUndoActionScope action(&m_document->GetUndoList(), kWriteAction);
        if (m_target.set) {
            set = m_target.set(profil);
        } else {
            // Not null here: without a target, TakesProfil has just found a geometry record.
            CProLibGeomVxRec* geometry = m_geometry();
            auto* tre = dynamic_cast<CTreProfil*>(profil);
            // The geometry takes the type the profile's table kind gives it.
            const int type = tre != nullptr ? tre->GetSectionType() : -1;
            // Type -1 stands for a profile that is not a CTreProfil and leaves the geometry's type
            // as it is. With type 1 in the geometry and 2 in the profile, the column is changed to
            // 2 first.
            if (type >= 0 && geometry->GetInt(kTypeColumn) != type) {
                geometry->ChangeInt(type, VXC_AFTER, nullptr, kTypeColumn);
                // A new type puts a record of that type in the geometry's place.
                geometry = m_geometry();
            }
            set = geometry != nullptr && geometry->SetProfil(profil) != 0;
        }
        // The cancelled action also spans the change of type above, not just the refused profile.
        if (!set) action.Cancel();
    }
    // Done after a refusal too, so that the selection goes back to the profile really in use when
    // the tree shows it.
    SelectGeometryProfil();
    ShowImages();
    UpdateButtons();
    return set;
}

// Making the item current runs OnCurrentItemChanged, so m_profil follows unless it was current
// already. When the profile is in no branch, the selection stays and the answer is false.
bool CTreGeomValgPanel::SelectGeometryProfil() {
    CProLibProfil* library = CurrentTableProfil();
    if (library == nullptr || m_tree == nullptr) return false;
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if (KindOf(*it) == kProfilItem && RecordOf<CProLibProfil>(*it) == library) {
            m_tree->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

// Goes over each profile item, since the old mark must go when the new one is set. Needed after
// every rebuild as well: BuildBranch gives its profiles the unmarked picture.
void CTreGeomValgPanel::ShowImages() {
    if (m_tree == nullptr) return;
    CProLibProfil* library = CurrentTableProfil();
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if (KindOf(*it) != kProfilItem) continue;
        const bool chosen = library != nullptr && RecordOf<CProLibProfil>(*it) == library;
        (*it)->setIcon(0, Picture(kProfilItem, chosen));
        (*it)->setData(0, kChosenRole, chosen);
    }
}

bool CTreGeomValgPanel::OnMessage(unsigned message, WPARAM, LPARAM lParam) {
    switch (message) {
        case WM_VX_TABLECLOSING:
            RemoveBranch(TableDocumentArg::Unpack(lParam));
            // The choice is dropped whichever table closes, also when it lay in another branch.
            m_profil = nullptr;
            m_table = nullptr;
            UpdateButtons();
            return true;
        case WM_VX_TABLECHANGED: {
            const CPxtDocument* doc = TableDocumentArg::Unpack(lParam);
            int index = 0;
            // Rebuilds the one branch at its position among the open tables: the second of three
            // returns at index 1. A table that has no branch yet gets one the same way, as there
            // is then nothing to remove.
            for (CProLibProfilKjoringRec* table : CProLibOpenTables::All()) {
                if (table->GetDocument() == doc) {
                    RemoveBranch(doc);
                    BuildBranch(table, index);
                }
                ++index;
            }
            if (m_root != nullptr) m_root->setExpanded(true);
            ShowImages();
            UpdateButtons();
            return true;
        }
        case WM_VX_VALIDITYCHANGED:
            if (!m_calculating) ShowImages();
            return true;
        case WM_VX_CALCSTART:
            // Until WM_VX_CALCEND, SetProfil refuses and the commands that choose or change a
            // profile are disabled.
            m_calculating = true;
            return true;
        case WM_VX_CALCEND:
            m_calculating = false;
            // Sizing may have given the geometry another profile: the mark follows it now (the
            // validity changes of the calculation came while it ran).
            ShowImages();
            UpdateButtons();
            return true;
        default:
            return false;
    }
}

CPxtDocument* CTreGeomValgPanel::TableDocument() const {
    return m_table != nullptr ? m_table->GetDocument() : nullptr;
}

// `whileHidden` lifts only the demand that the table windows be shown; the other conditions hold
// either way.
bool CTreGeomValgPanel::TableMayBeModified(bool whileHidden) const {
    // A table's profiles are changed in its own windows, or in a profile's input dialog while
    // those are hidden: only a table document may be changed.
    IProLibTableApp* app = IProLibTableApp::Get();
    return m_table != nullptr && m_table->MayModify() != 0 &&
           dynamic_cast<CVxProLibProfilDoc*>(TableDocument()) != nullptr && app != nullptr &&
           (whileHidden || !app->AreTableWindowsHidden()) && !m_calculating;
}

// Whether a profile just made or edited in a table also goes onto the geometry. Where the table
// commands work with hidden windows, it does so only while the windows are hidden; otherwise it
// does so in any case.
bool CTreGeomValgPanel::SetsTableProfilAtOnce() const {
    if (!TableCommandsWhileHidden()) return true;
    IProLibTableApp* app = IProLibTableApp::Get();
    return app != nullptr && app->AreTableWindowsHidden();
}

// Returns whether the command belongs to the panel; whether it may run now is in ui.enabled.
// OnCommand relies on these conditions, so loosening one means checking the matching case there.
bool CTreGeomValgPanel::OnUpdateCommand(CVxCmdUI& ui) {
    const std::string name = m_profil != nullptr ? m_profil->GetText(PROFIL_NAME) : std::string();
    switch (ui.id) {
        case kCmdUseObject:
            ui.Enable(m_profil != nullptr && !m_calculating && TakesProfil());
            return true;
        case kCmdEditRecord:
            // Asks about the profile in use, not the one picked in the tree, because this command
            // opens the geometry's dialog.
            ui.Enable(CurrentProfil() != nullptr);
            return true;
        case kCmdNewUserProfil: {
            IProLibTableApp* app = IProLibTableApp::Get();
            // Under asTableLayer the command is offered with the windows shown or hidden, under
            // the other rule only while they are shown.
            const bool offered = m_userProfilRule == UserProfilRule::asTableLayer ||
                                 (app != nullptr && !app->AreTableWindowsHidden());
            ui.Enable(app != nullptr && offered && !m_calculating);
            return true;
        }
        case kCmdNewTableProfil: {
            QTreeWidgetItem* item = m_tree != nullptr ? m_tree->currentItem() : nullptr;
            const int kind = KindOf(item);
            std::string kindText;
            // The menu text ends with the name of the list that would receive the profile: a list
            // item's own name, or the parent's for a profile item.
            if (kind == kListItem) kindText = RecordOf<CVxRecord>(item)->GetText(HOLDER_NAME);
            if (kind == kProfilItem && item->parent() != nullptr)
                kindText = RecordOf<CVxRecord>(item->parent())->GetText(HOLDER_NAME);
            ui.text = LoadString(kCmdNewTableProfil) + kindText;
            ui.Enable(TableMayBeModified(TableCommandsWhileHidden()) &&
                      (kind == kListItem || kind == kProfilItem));
            return true;
        }
        case kCmdEditTableProfil:
            // With no profile picked the name is empty and the command's own text stands alone.
            ui.text = LoadString(ui.id) + name;
            ui.Enable(m_profil != nullptr && TableMayBeModified(TableCommandsWhileHidden()));
            return true;
        case kCmdRemoveTableProfil:
            ui.text = LoadString(ui.id) + name;
            ui.Enable(m_profil != nullptr && TableMayBeModified());
            return true;
        default:
            return false;
    }
}

bool CTreGeomValgPanel::OnCommand(unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    // False leaves an unknown command to others. A disabled one counts as handled and does
    // nothing, so the cases below may use CurrentProfil(), the table app and m_profil without
    // testing them again.
    if (!OnUpdateCommand(ui)) return false;
    if (!ui.enabled) return true;
    auto* tableDoc = dynamic_cast<CVxProLibProfilDoc*>(TableDocument());
    switch (id) {
        case kCmdUseObject:
            SetProfil(m_profil);
            break;
        case kCmdEditRecord: {
            // A profile may have no dialog for the geometry; the command then does nothing.
            if (auto dialog = CurrentProfil()->CreateGeometryDialog(m_document)) dialog->DoModal();
            break;
        }
        case kCmdNewUserProfil: {
            IProLibTableApp* app = IProLibTableApp::Get();
            CProLibProfil* made = app->NewUserProfil();
            // Under whileTablesShown the new profile goes straight onto the geometry; otherwise
            // only if the table windows are hidden once it has been made.
            if (made != nullptr && (m_userProfilRule == UserProfilRule::whileTablesShown ||
                                    app->AreTableWindowsHidden()))
                SetProfil(made);
            break;
        }
        case kCmdNewTableProfil: {
            QTreeWidgetItem* item = m_tree->currentItem();
            // A new profile joins the list of the selected one, so a profile item gives way to its
            // parent.
            if (KindOf(item) == kProfilItem) item = item->parent();
            auto* holder = RecordOf<CProLibProfilTabellHolder>(item);
            CProLibProfil* made = tableDoc != nullptr && holder != nullptr
                                      ? tableDoc->AddNewProfil(holder->GetProfiles())
                                      : nullptr;
            if (made != nullptr) {
                // Asked after the edit: a profile without an input dialog shows the windows.
                const bool atOnce = SetsTableProfilAtOnce();
                // The tree is rebuilt before SetProfil, which can then find and select the new
                // profile's item.
                OnMessage(WM_VX_TABLECHANGED, 1, TableDocumentArg::Pack(tableDoc));
                if (atOnce) SetProfil(made);
            }
            break;
        }
        case kCmdEditTableProfil: {
            // Kept in a local because the rebuild below removes the branch and clears m_profil
            // with it.
            CProLibProfil* profil = m_profil;
            if (tableDoc != nullptr && tableDoc->EditProfil(profil) == 1) {
                const bool atOnce = SetsTableProfilAtOnce();
                OnMessage(WM_VX_TABLECHANGED, 1, TableDocumentArg::Pack(tableDoc));
                if (atOnce) SetProfil(profil);
            }
            break;
        }
        case kCmdRemoveTableProfil: {
            // The profile is removed from the list that owns it; one owned by another kind of list
            // is left alone.
            auto* list = dynamic_cast<CProLibProfilTabell*>(m_profil->GetOwnerList());
            if (tableDoc != nullptr && list != nullptr && tableDoc->DeleteProfil(list, m_profil))
                OnMessage(WM_VX_TABLECHANGED, 1, TableDocumentArg::Pack(tableDoc));
            break;
        }
        default:
            break;
    }
    return true;
}

void CTreGeomValgPanel::UpdateButtons() {
    // Nothing to do before Create has made the bar, though messages may come earlier.
    if (m_bar == nullptr) return;
    for (QAction* action : m_bar->actions()) {
        CVxCmdUI ui;
        ui.id = action->property("vxId").toUInt();
        // A tool the form added to the bar is offered as the form answers for it.
        auto* form = dynamic_cast<CVxCmdTarget*>(m_view);
        // The panel answers first and the form only for ids the panel does not know. A tool that
        // neither knows keeps its state.
        if (OnUpdateCommand(ui) || (form != nullptr && form->OnUpdateCommand(ui)))
            action->setEnabled(ui.enabled);
    }
}
