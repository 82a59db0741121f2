/*
 * Wraps a one-column Qt tree in a handle-based interface where 0 stands for no item. An item
 * carries its text, and its node pointer and two image indexes sit in user data roles on column 0.
 * The tree owns the nodes: they are freed when an item is deleted, when its node is replaced, and
 * in the destructor, because Qt knows them only as numbers. Image indexes are stored apart from
 * the pictures, so the icons can be built again whenever an item's indexes or the image strip
 * change.
 */
#include "framework/ui/qt/tree/VxTreeWidget.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "framework/ui/PxtTreeNode.h"

namespace {
// The node pointer is kept under this role as a quintptr, so copying or dropping the variant never
// touches the node itself.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;
}  // namespace

CVxTreeWidget::CVxTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    // Labels are never cut: the column is as wide as the widest label, and a pane narrower than
    // that scrolls sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Only the nodes are freed here; the items are left for the QTreeWidget destructor, which would
// otherwise drop the last pointers to the nodes.
CVxTreeWidget::~CVxTreeWidget() {
    for (int i = topLevelItemCount() - 1; i >= 0; --i) DeleteNodes(topLevelItem(i));
}

HTREEITEM CVxTreeWidget::InsertTreeItem(const std::string& text, int image, int selectedImage,
                                        CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(text));
    // A new QTreeWidgetItem is not editable by default, and without this flag its label could not
    // be edited in place.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // The node and the image indexes are set before the item joins the tree, so whatever reacts to
    // the insertion already finds them.
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    QTreeWidgetItem* p = parent != TVI_ROOT ? ItemOf(parent) : nullptr;
    const int count = p != nullptr ? p->childCount() : topLevelItemCount();
    int index = count;
    if (after == TVI_FIRST) {
        index = 0;
    } else if (after != TVI_LAST) {
        // The new item goes right behind `after`: with three children and `after` at position 1,
        // index becomes 2 and the old third child moves to 3. If `after` is not a child of this
        // parent, the lookup gives -1 and the item is appended.
        QTreeWidgetItem* a = ItemOf(after);
        const int at = p != nullptr ? p->indexOfChild(a) : indexOfTopLevelItem(a);
        if (at >= 0) index = at + 1;
    }
    if (p != nullptr)
        p->insertChild(index, item);
    else
        insertTopLevelItem(index, item);
    ShowImages(item);
    return HandleOf(item);
}

// Frees the nodes of a whole subtree, children before their parent, and leaves the items standing.
// The role is cleared before the delete, so a lookup made while the node is being destroyed gets
// null, not a dying pointer.
void CVxTreeWidget::DeleteNodes(QTreeWidgetItem* item) {
    for (int i = item->childCount() - 1; i >= 0; --i) DeleteNodes(item->child(i));
    auto* node = reinterpret_cast<CPxtTreeNode*>(item->data(0, kNodeRole).value<quintptr>());
    item->setData(0, kNodeRole, QVariant::fromValue(quintptr{0}));
    if (node != nullptr) {
        node->SetDeleting(true);
        delete node;
    }
}

// The nodes must go first: deleting the item takes its child items along, and with them the only
// stored pointers to their nodes.
void CVxTreeWidget::DeleteTreeItem(HTREEITEM handle) {
    if (handle == 0) return;
    QTreeWidgetItem* item = ItemOf(handle);
    DeleteNodes(item);
    delete item;
}

HTREEITEM CVxTreeWidget::GetRootTreeItem() const {
    return topLevelItemCount() > 0 ? HandleOf(topLevelItem(0)) : 0;
}

HTREEITEM CVxTreeWidget::GetParentItem(HTREEITEM item) const {
    return item != 0 ? HandleOf(ItemOf(item)->parent()) : 0;
}

HTREEITEM CVxTreeWidget::GetChildItem(HTREEITEM item) const {
    if (item == 0) return 0;
    QTreeWidgetItem* i = ItemOf(item);
    return i->childCount() > 0 ? HandleOf(i->child(0)) : 0;
}

HTREEITEM CVxTreeWidget::GetNextSiblingItem(HTREEITEM item) const {
    if (item == 0) return 0;
    QTreeWidgetItem* i = ItemOf(item);
    if (QTreeWidgetItem* p = i->parent()) {
        // The last child ends the walk: at position 1 of two children, 2 < 2 fails and 0 is
        // returned.
        const int at = p->indexOfChild(i);
        return at + 1 < p->childCount() ? HandleOf(p->child(at + 1)) : 0;
    }
    const int at = indexOfTopLevelItem(i);
    return at + 1 < topLevelItemCount() ? HandleOf(topLevelItem(at + 1)) : 0;
}

HTREEITEM CVxTreeWidget::GetPrevSiblingItem(HTREEITEM item) const {
    if (item == 0) return 0;
    QTreeWidgetItem* i = ItemOf(item);
    const int at = i->parent() != nullptr ? i->parent()->indexOfChild(i) : indexOfTopLevelItem(i);
    // Covers both the first sibling (0) and an item that was not found (-1).
    if (at <= 0) return 0;
    return HandleOf(i->parent() != nullptr ? i->parent()->child(at - 1) : topLevelItem(at - 1));
}

HTREEITEM CVxTreeWidget::GetSelectedTreeItem() const {
    return HandleOf(currentItem());
}

// In single selection mode making an item current also selects it, which is why
// GetSelectedTreeItem can read the current item.
void CVxTreeWidget::SelectTreeItem(HTREEITEM item) {
    setCurrentItem(ItemOf(item));
}

CPxtTreeNode* CVxTreeWidget::GetItemNode(HTREEITEM item) const {
    if (item == 0) return nullptr;
    return reinterpret_cast<CPxtTreeNode*>(ItemOf(item)->data(0, kNodeRole).value<quintptr>());
}

// Takes ownership of the node and deletes the one held before; null leaves the item without a
// node.
void CVxTreeWidget::SetItemNode(HTREEITEM item, CPxtTreeNode* node) {
    if (item == 0) return;
    delete GetItemNode(item);
    ItemOf(item)->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
}

std::string CVxTreeWidget::GetItemText(HTREEITEM item) const {
    return item != 0 ? ItemOf(item)->text(0).toStdString() : std::string();
}

void CVxTreeWidget::SetItemText(HTREEITEM item, const std::string& text) {
    if (item != 0) ItemOf(item)->setText(0, QString::fromStdString(text));
}

bool CVxTreeWidget::GetItemCheck(HTREEITEM item) const {
    return item != 0 && ItemOf(item)->checkState(0) == Qt::Checked;
}

// The first call also gives the item its check box, even when `checked` is false, because the box
// appears once a check state is stored. Until then GetItemCheck reads false.
void CVxTreeWidget::SetItemCheck(HTREEITEM item, bool checked) {
    if (item != 0) ItemOf(item)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// For item 0 both outputs keep the values the caller gave them.
void CVxTreeWidget::GetItemImages(HTREEITEM item, int& image, int& selectedImage) const {
    if (item == 0) return;
    image = ItemOf(item)->data(0, kImageRole).toInt();
    selectedImage = ItemOf(item)->data(0, kSelectedImageRole).toInt();
}

void CVxTreeWidget::SetItemImages(HTREEITEM item, int image, int selectedImage) {
    if (item == 0) return;
    ItemOf(item)->setData(0, kImageRole, image);
    ItemOf(item)->setData(0, kSelectedImageRole, selectedImage);
    ShowImages(ItemOf(item));
}

// Gives the item's rectangle in viewport coordinates: the full row across the viewport, or just
// the label with `textOnly`. When it returns false `rect` is unchanged; that happens for item 0, a
// hidden item, or one under a collapsed or hidden ancestor.
bool CVxTreeWidget::GetItemRect(HTREEITEM handle, RECT& rect, bool textOnly) const {
    if (handle == 0) return false;
    QTreeWidgetItem* item = ItemOf(handle);
    if (item->isHidden()) return false;
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        if (!p->isExpanded() || p->isHidden()) return false;
    const QRect cell = visualItemRect(item);  // from the indentation to the column's end
    if (cell.isEmpty()) return false;
    QRect r(0, cell.top(), viewport()->width(), cell.height());
    if (textOnly) {
        // Laid out as the item is drawn: check box and icon first, then the label.
        QStyleOptionViewItem option;
        // This fills in only the view's general settings. The style reserves room just for the
        // parts flagged in `features`, so text, icon and check box are added by hand below.
        initViewItemOption(&option);
        option.rect = cell;
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = item->text(0);
        if (!item->icon(0).isNull()) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            option.icon = item->icon(0);
        }
        // Tests whether a state exists, not whether it is checked: an unchecked box takes up the
        // same room.
        if (item->data(0, Qt::CheckStateRole).isValid()) {
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            option.checkState = item->checkState(0);
        }
        const QRect label = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
        // The label is as wide as its text, never wider than the cell.
        const int textWidth =
            option.fontMetrics.horizontalAdvance(option.text) +
            2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        // QRect::right() is the last pixel inside, hence the + 1. With a cell from 20 to 119, a
        // label starting at 40 and a text width of 66, the room is 119 + 1 - 40 = 80 and the width
        // stays 66; a text of 90 would be cut to 80.
        r = QRect(label.left(), cell.top(), std::min(textWidth, cell.right() + 1 - label.left()),
                  cell.height());
    }
    // The right and bottom edges of RECT lie just outside: a row at top 10, 200 wide and 18 high
    // gives 0, 10, 200, 28.
    rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return true;
}

// Builds the icon from the stored indexes. An index outside the strip, such as -1, adds no
// picture, and if both are outside the item gets an empty icon.
void CVxTreeWidget::ShowImages(QTreeWidgetItem* item) const {
    const auto pixmap = [this](int index) {
        return index >= 0 && index < static_cast<int>(m_images.size())
                   ? m_images[static_cast<std::size_t>(index)]
                   : QPixmap();
    };
    QIcon icon;
    const QPixmap normal = pixmap(item->data(0, kImageRole).toInt());
    const QPixmap selected = pixmap(item->data(0, kSelectedImageRole).toInt());
    if (!normal.isNull()) icon.addPixmap(normal, QIcon::Normal);
    if (!selected.isNull()) icon.addPixmap(selected, QIcon::Selected);
    item->setIcon(0, icon);
}

// Swaps in the new strip and hands the old one back to the caller. Items keep their indexes, so
// their icons are rebuilt at once: an item with image 5 loses that picture under a strip of four.
// Kind 2 needs no rebuild, since ShowImages reads only the other strip.
std::vector<QPixmap> CVxTreeWidget::SetImageList(std::vector<QPixmap> images, int kind) {
    std::vector<QPixmap>& strip = kind == 2 ? m_stateImages : m_images;
    std::swap(strip, images);
    if (kind != 2)
        for (HTREEITEM item : AllItems()) ShowImages(ItemOf(item));
    return images;
}

// Lists the items from the top down, a parent before its children, including collapsed and hidden
// ones. The cast is there because the iterator takes only a non-const tree; nothing is changed
// through it.
std::vector<HTREEITEM> CVxTreeWidget::AllItems() const {
    std::vector<HTREEITEM> items;
    for (QTreeWidgetItemIterator it(const_cast<CVxTreeWidget*>(this)); *it != nullptr; ++it)
        items.push_back(HandleOf(*it));
    return items;
}
