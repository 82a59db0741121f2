/*
 * Shows the model tree and gives its groups the views that suit the current model. Insertion and
 * selection change both send the group through AssignGroupViews before they call the base class,
 * so the base already meets the adjusted views. OnInitialUpdate sets both picture lists ahead of
 * building the tree. The context menu takes its actions from the main frame's router, and a double
 * click is handled here only for items with a check state.
 */
#include "programs/beamcalc/ui/VxDidArevezTreeCView.h"

#include <QMouseEvent>
#include <QPainter>

#include "beam/ui/BeamGroupViews.h"
#include "beam/ui/qt/BeamTreeImages.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "framework/data/VxChangeView.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/draw/TreeGroupPictures.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeImageStrip.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"

namespace {

// The utilisation groups' picture.
QPixmap UtilisationPicture() {
    QPixmap pixmap(kBeamTreeImageSize, kBeamTreeImageSize);
    // A new pixmap has undefined content, so without this fill the area around the bars would show
    // whatever the memory held.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawUtilisationBars(p);
    return pixmap;
}

// The beam's views of a group, with the timber model's main geometry form for the beam's.
void AssignGroupViews(CVxChangeView* group) {
    // Null groups, and groups for which the beam's assignment reports false, are left at that. The
    // assignment has to come first, because the form compared further down is the one it leaves
    // behind.
    if (group == nullptr || !AssignBeamGroupViews(group)) return;
    CVxDataSource* source = group->GetDataSource();
    auto* run =
        DynamicDowncast<CDidArevezVxRec>(source != nullptr ? source->GetRunRecord() : nullptr);
    // Three things must hold for the other form: a run record of the timber class, a design
    // program, and the main geometry as the group's form. The group's own flags are passed back
    // in, so only the form changes.
    if (run != nullptr && run->IsDesignProgram() != 0 &&
        group->GetFormView() == BeamViewClass::kMainGeometry)
        group->SetFormView("CKnuteOpplTreBjeAlfaView", group->GetFlags());
}

}  // namespace

HTREEITEM CVxDidArevezTreeCView::InsertTreeItem(const std::string& text, int image,
                                                int selectedImage, CPxtTreeNode* node,
                                                HTREEITEM parent, HTREEITEM after) {
    // An item may come without a node, and then there is no group to prepare.
    if (node != nullptr) AssignGroupViews(node->GetChangeView());
    return CStatBjelkeTreeControlView::InsertTreeItem(text, image, selectedImage, node, parent,
                                                      after);
}

void CVxDidArevezTreeCView::OnSelectionChanged(const CTreeItemRef& oldItem,
                                               const CTreeItemRef& newItem) {
    // Repeated at selection, so a group whose views were altered after its insertion is put right
    // before the base class acts on it. The item may lack a group; AssignGroupViews accepts null.
    AssignGroupViews(newItem.GetChangeView());
    CStatBjelkeTreeControlView::OnSelectionChanged(oldItem, newItem);
}

CVxDidArevezTreeCView::CVxDidArevezTreeCView(CPxtDocument* document, CVxTreeFrame* frame,
                                             QWidget* parent)
    : CStatBjelkeTreeControlView(document, frame, parent) {
    setObjectName("modelTree");
}

std::vector<QPixmap> CVxDidArevezTreeCView::GroupImages() {
    // The beam's pictures, then the utilisations' (57 done, 58 normal, 59 selected).
    std::vector<QPixmap> images = BeamTreeImages();
    // Appended, never inserted, because items address pictures by position: the beam's keep 0 to
    // 56, and the three made from the one utilisation picture bring the total to the 60 of
    // kImageCount.
    for (const QPixmap& picture : MakeTreeImageStrip({UtilisationPicture()}))
        images.push_back(picture);
    return images;
}

std::vector<QPixmap> CVxDidArevezTreeCView::CheckImages() {
    // The blank picture holds place 0, so that the unchecked and checked marks land on 1 and 2.
    QPixmap none(kBeamTreeImageSize, kBeamTreeImageSize);
    none.fill(Qt::transparent);
    return {none, DrawCheckMark(kBeamTreeImageSize, false, true),
            DrawCheckMark(kBeamTreeImageSize, true, true)};
}

void CVxDidArevezTreeCView::OnInitialUpdate() {
    SetImageList(GroupImages());
    SetImageList(CheckImages(), 2);
    BuildTree();
    // A tree without items has no top-level item 0; the pointer is then null and nothing is
    // expanded.
    if (QTreeWidgetItem* root = topLevelItem(0)) root->setExpanded(true);
}

bool CVxDidArevezTreeCView::LoadContextMenu(QMenu& menu) {
    CVxWinApp* app = CVxWinApp::Get();
    // Without a main frame there is no router to take commands from. This is settled before the
    // menu is touched, so on false the caller's menu is unchanged.
    if (app == nullptr || app->GetMainFrame() == nullptr) return false;
    CVxCommandRouter& router = app->GetMainFrame()->GetRouter();
    // The entries stand in the menu's first submenu: that is what the tree's right click shows.
    QMenu* popup = menu.addMenu("Bjelkemenu");
    popup->addAction(router.AddAction(kCmdNewSection, "Nytt &tverrsnitt"));
    popup->addAction(router.AddAction(kCmdNewColumn, "Ny &søyle"));
    popup->addAction(router.AddAction(kCmdNewLoadCase, "&Nytt lasttilfelle"));
    popup->addAction(router.AddAction(kCmdNewCombination, "Ny &kombinasjon"));
    popup->addSeparator();
    popup->addAction(router.AddAction(kCmdDeleteDataGroup, "&Slett datagruppe"));
    popup->addSeparator();
    popup->addAction(router.AddAction(kCmdEditCut, "Klipp &ut"));
    popup->addAction(router.AddAction(kCmdEditCopy, "&Kopier"));
    popup->addAction(router.AddAction(kCmdEditPaste, "&Lim inn"));
    return true;
}

void CVxDidArevezTreeCView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    // An item with a state image: its check box toggles, nothing else happens.
    if (item != nullptr && item->data(0, Qt::CheckStateRole).isValid()) {
        // Only a fully checked item is cleared; a partially checked one becomes checked. The
        // return below keeps the base class from reacting to the same double click.
        const bool checked = item->checkState(0) == Qt::Checked;
        item->setCheckState(0, checked ? Qt::Unchecked : Qt::Checked);
        event->accept();
        return;
    }
    CStatBjelkeTreeControlView::mouseDoubleClickEvent(event);
}
