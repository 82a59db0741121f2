/*
 * Shows a table document as a tree: it draws the item pictures, has the document build the items
 * and decides which labels may be edited. A node fills itself on request by taking the data source
 * of its own group, binding the record list found there and making child items from it.
 * InstallTableTreeNodes hands the two node kinds to TreProfilTree, so the code that builds the
 * tree need not know these classes.
 */
#include "timber/qt/VxTreProfilTreeCView.h"

#include <QPainter>

#include "framework/data/VxChangeView.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/TreProfilTree.h"
#include "timber/qt/VxProLibProfilDoc.h"

namespace {

// Columns of the bound record lists that supply the child labels: tables are labelled from column
// 2, profiles from column 0.
constexpr int kTableNameColumn = 2;
constexpr int kProfilNameColumn = 0;
constexpr int kChildOption = 3;

// The picture of image n: a small section or table symbol in the colour of its family.
QPixmap TableImage(int n) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QColor colour(0x80, 0x80, 0x80);
    if (n >= 9 && n <= 11) colour = QColor(0xd8, 0xa8, 0x60);   // sawn timber
    if (n >= 18 && n <= 20) colour = QColor(0xc8, 0x80, 0x30);  // glulam
    if (n >= 27 && n <= 29) colour = QColor(0xa0, 0x90, 0x60);  // veneer
    if (n >= 12 && n <= 14) colour = QColor(0x60, 0x90, 0xc0);  // user sections
    if (n <= 2) colour = QColor(0x40, 0x60, 0x90);              // the table document
    // The remainder by 3 picks the state: 0 is done, 1 plain and 2 selected. Picture 11 gives 2,
    // so it gets the black outline.
    const bool selected = n % 3 == 2;
    p.setPen(QPen(selected ? Qt::black : colour.darker(), 1));
    p.setBrush(colour);
    // The remainder by 9 picks the symbol: 0 to 2 a group, 3 to 5 a table, 6 to 8 one section.
    // Picture 13 gives 4 and is a table. Pictures 39 to 41 would give 3 to 5, so they are named
    // here to be drawn as sections.
    if (n % 9 >= 6 || n == 41 || n == 40 || n == 39) {
        p.drawRect(5, 2, 6, 12);  // one section
    } else if (n % 9 >= 3) {
        p.drawRect(2, 3, 12, 10);  // a table
        p.drawLine(2, 7, 14, 7);
        p.drawLine(2, 10, 14, 10);
    } else {
        p.drawRect(1, 1, 14, 14);  // a group or the document
        p.drawRect(4, 4, 8, 8);
    }
    // Picture 0 also has remainder 0 but belongs to the document and gets no tick.
    if (n % 3 == 0 && n > 0) {
        p.setPen(QPen(QColor(0, 0x80, 0), 2));  // the done picture carries a tick
        p.drawLine(9, 12, 11, 14);
        p.drawLine(11, 14, 15, 8);
    }
    return pixmap;
}

CPxtTreeNode* MakeGroupNode() {
    return new CProfilGruppeNode;
}
CPxtTreeNode* MakeTableNode() {
    return new CProfilTabellNode;
}

}  // namespace

bool CProfilGruppeNode::FillChildren(bool create) {
    CVxChangeView* group = GetChangeView();
    auto* holder = group != nullptr
                       ? dynamic_cast<CProLibProfilGruppeHolder*>(group->GetDataSource())
                       : nullptr;
    // A missing group or a data source of another type leaves the holder null, so this one test
    // covers them before anything is bound.
    if (holder == nullptr || holder->GetTables() == nullptr) return false;
    BindList(holder->GetRunRecord(), holder->GetTables());
    SetTextColumn(kTableNameColumn, 0);
    FillChildItems(0, create, 0, kChildOption);
    return true;
}

bool CProfilTabellNode::FillChildren(bool create) {
    CVxChangeView* group = GetChangeView();
    auto* holder = group != nullptr
                       ? dynamic_cast<CProLibProfilTabellHolder*>(group->GetDataSource())
                       : nullptr;
    if (holder == nullptr || holder->GetProfiles() == nullptr) return false;
    BindList(holder->GetRunRecord(), holder->GetProfiles());
    SetTextColumn(kProfilNameColumn, 0);
    FillChildItems(0, create, 0, kChildOption);
    return true;
}

void InstallTableTreeNodes() {
    // The casts give both lambdas the return type CVxDisplayingNode*, where the makers return
    // CPxtTreeNode*.
    TreProfilTree::SetNodeMakers([] { return static_cast<CVxDisplayingNode*>(MakeGroupNode()); },
                                 [] { return static_cast<CVxDisplayingNode*>(MakeTableNode()); });
}

CVxTreProfilTreeCView::CVxTreProfilTreeCView(CPxtDocument* document, CVxTreeFrame* frame,
                                             QWidget* parent)
    : CTreeViewEx(document, frame, parent) {
    setObjectName("tableTree");
}

std::vector<QPixmap> CVxTreProfilTreeCView::TableImages() {
    std::vector<QPixmap> images;
    // The position in the vector is the picture number, so the order must stay as it is; the bound
    // is inclusive and gives 42 pictures.
    for (int n = 0; n <= 41; ++n) images.push_back(TableImage(n));
    return images;
}

void CVxTreProfilTreeCView::OnInitialUpdate() {
    // The pictures are set before the tree is built, and the image update follows the build
    // because it needs the items. With a document of another type nothing is built here, hence the
    // test for a root item.
    SetImageList(TableImages());
    setAcceptDrops(true);
    if (auto* doc = dynamic_cast<CVxTreProfilDoc*>(GetDocument())) doc->BuildModelTree(this);
    UpdateAllImages();
    if (QTreeWidgetItem* root = topLevelItem(0)) root->setExpanded(true);
}

bool CVxTreProfilTreeCView::LoadContextMenu(QMenu& menu) {
    CVxWinApp* app = CVxWinApp::Get();
    // The menu's actions come from the main window's router; without that window the menu is left
    // untouched.
    if (app == nullptr || app->GetMainFrame() == nullptr) return false;
    CVxCommandRouter& router = app->GetMainFrame()->GetRouter();
    QMenu* popup = menu.addMenu("Tremenu");
    popup->addAction(router.AddAction(kCmdEditCut, "Klipp &ut"));
    popup->addAction(router.AddAction(kCmdEditCopy, "&Kopier"));
    popup->addAction(router.AddAction(kCmdEditPaste, "&Lim inn"));
    popup->addSeparator();
    popup->addAction(router.AddAction(kCmdNewProfilList, "Ny profil&liste"));
    popup->addAction(router.AddAction(kCmdInsertRecord, "Nytt &profil"));
    popup->addAction(router.AddAction(kCmdCutRecord, "&Slett profil"));
    return true;
}

bool CVxTreProfilTreeCView::CanEditLabel(const CTreeItemRef& item) const {
    CVxChangeView* group = item.GetChangeView();
    if (group == nullptr || !group->IsLabelEditable()) return false;
    auto* doc = dynamic_cast<CVxProLibProfilDoc*>(GetDocument());
    CProLibProfilKjoringRec* run = doc != nullptr ? doc->GetTableRun() : nullptr;
    return run != nullptr && run->IsEditable() != 0;
}

bool CVxTreProfilTreeCView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // QTreeWidget's model keeps the item's address in the index's internal pointer, which leads
    // from the index back to the item.
    auto* item = index.isValid() ? static_cast<QTreeWidgetItem*>(index.internalPointer()) : nullptr;
    const CTreeItemRef ref(HandleOf(item), this);
    // False tells Qt that no editor was opened. The test stands ahead of the base call, so it
    // holds for each trigger, whether a key, a click or a call from code.
    if (!CanEditLabel(ref)) return false;
    return CTreeViewEx::edit(index, trigger, event);
}
