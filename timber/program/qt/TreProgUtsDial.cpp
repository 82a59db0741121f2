/*
 * Runs a dialog with a tree of check boxes, each bound to a column of the binding, and three
 * buttons that set the boxes by preset. The constructor puts the tree in the template's place,
 * OnInitDialog fills it and loads the values, and accept commits them as one undo action. The
 * boxes are not Qt's own: InsertTreeItem turns off Qt's toggling, the delegate paints the state
 * picture, and mousePressEvent toggles on a click inside the same rectangle.
 */
#include "timber/program/qt/TreProgUtsDial.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/TreeItemRef.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "timber/program/qt/TreProgTreeCView.h"
#include "ui_0130_TreProgUtsDial.h"

namespace {

// Shared by the painting and the hit test, which must agree on where the box is.
constexpr int kStateSize = 16;
constexpr int kStateGap = 2;
// The state pictures: 1 unchecked, 2 checked.
constexpr int kUnchecked = 1, kChecked = 2;

// Draws an item's check box as the tree's state picture, in front of its icon and label.
class StateImageDelegate : public QStyledItemDelegate {
public:
    explicit StateImageDelegate(CTreProgUtsTree* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const std::vector<QPixmap>& states = m_tree->GetStateImages();
        // Index 2 is read below, so at least three pictures are needed; with fewer, the style
        // draws its standard indicator.
        if ((opt.features & QStyleOptionViewItem::HasCheckIndicator) != 0 &&
            states.size() > kChecked) {
            const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // Centred in the row: in a row 22 high the picture starts 3 pixels down.
            const QRect box(opt.rect.left(), opt.rect.top() + (opt.rect.height() - kStateSize) / 2,
                            kStateSize, kStateSize);
            painter->drawPixmap(box, states[checked ? kChecked : kUnchecked]);
            // With the feature left on, the style would draw a second box. The rest of the item
            // moves right by 16 + 2 = 18 pixels to make room for the picture.
            opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
            opt.rect.setLeft(opt.rect.left() + kStateSize + kStateGap);
        }
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        if (style != nullptr) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // At least 18 pixels, which leaves one pixel free above and below the picture.
        size.setHeight(std::max(size.height(), kStateSize + 2));
        return size;
    }

private:
    CTreProgUtsTree* m_tree;
};

}  // namespace

CTreProgUtsTree::CTreProgUtsTree(QWidget* parent) : CTreeCtrlEx(parent) {
    setHeaderHidden(true);
    // The view does not take ownership of a delegate; this one is freed as a child of the tree.
    setItemDelegate(new StateImageDelegate(this));
}

HTREEITEM CTreProgUtsTree::InsertTreeItem(const std::string& text, int image, int selectedImage,
                                          CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) {
    const HTREEITEM item =
        CTreeCtrlEx::InsertTreeItem(text, image, selectedImage, node, parent, after);
    // The box toggles only through its state picture (see mousePressEvent).
    if (item != 0) ItemOf(item)->setFlags(ItemOf(item)->flags() & ~Qt::ItemIsUserCheckable);
    return item;
}

QRect CTreProgUtsTree::StateImageRect(HTREEITEM item) const {
    // An empty rectangle contains no point, so in each of these cases a click goes on to the
    // normal handling.
    if (item == 0 || GetStateImages().size() <= kChecked) return {};
    QTreeWidgetItem* it = ItemOf(item);
    // An item that was never given a check state has no box to hit.
    if (!it->data(0, Qt::CheckStateRole).isValid()) return {};
    const QRect cell = visualItemRect(it);
    if (!cell.isValid()) return {};
    // The same position and size as the box in the delegate's paint; change both together.
    return QRect(cell.left(), cell.top() + (cell.height() - kStateSize) / 2, kStateSize,
                 kStateSize);
}

void CTreProgUtsTree::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* it = itemAt(event->position().toPoint());
    const HTREEITEM item = HandleOf(it);
    if (it != nullptr && event->button() == Qt::LeftButton &&
        StateImageRect(item).contains(event->position().toPoint())) {
        // The click ends here and the base never sees it, so the item has to be made current by
        // hand.
        SetItemCheck(item, !GetItemCheck(item));
        setCurrentItem(it);
        event->accept();
        return;
    }
    CTreeCtrlEx::mousePressEvent(event);
}

std::vector<CTreProgUtsDial::Preset> CTreProgUtsDial::MakePresets(
    const std::vector<std::pair<unsigned, bool>>& blocks) {
    Preset full{kFull, {}}, small{kSmall, {}}, none{kNone, {}};
    // Each preset names every block, so choosing one also resets what another had ticked. With
    // blocks (10, true) and (11, false), the full preset ticks both, the small one ticks 10 and
    // clears 11, and the last clears both.
    for (const auto& [block, inSmall] : blocks) {
        full.boxes.emplace_back(block, true);
        small.boxes.emplace_back(block, inSmall);
        none.boxes.emplace_back(block, false);
    }
    return {full, small, none};
}

QWidget* CTreProgUtsDial::MainWindow() {
    CVxWinApp* app = CVxWinApp::Get();
    return app != nullptr ? app->GetMainFrame() : nullptr;
}

bool CTreProgUtsDial::RunModal() {
    // Any other way of closing the dialog counts as a cancel.
    return DoModal() == IDOK;
}

CTreProgUtsDial::CTreProgUtsDial(CPxtDocument* document, std::unique_ptr<CVxSpreadInfo> binding,
                                 std::vector<Item> items, std::vector<Preset> presets,
                                 QWidget* parent)
    : CVxDialog(kTemplateId, false, parent),
      m_ui(std::make_unique<Ui::TreProgUtsDial>()),
      m_binding(std::move(binding)),
      m_items(std::move(items)),
      m_presets(std::move(presets)),
      m_tree(nullptr) {
    m_ui->setupUi(this);
    SetDocument(document);
    // The tree takes the place the template keeps for it.
    m_tree = new CTreProgUtsTree(this);
    m_tree->setObjectName("contentTree");
    m_tree->setProperty("vxId", kTree);
    // The size has to be read while the placeholder still exists.
    m_tree->setMinimumSize(m_ui->treePlaceholder->minimumSize());
    // replaceWidget hands back the old layout item, which the caller must delete. The placeholder
    // widget is not freed with it, so it is deleted separately and its pointer cleared.
    delete layout()->replaceWidget(m_ui->treePlaceholder, m_tree);
    delete m_ui->treePlaceholder;
    m_ui->treePlaceholder = nullptr;
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CTreProgUtsDial::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CTreProgUtsDial::reject);
    for (QPushButton* button : {m_ui->full, m_ui->small, m_ui->none}) {
        // The id is read once and captured by value; it must equal the buttonId of a preset for
        // the button to do anything.
        const int id = button->property("vxId").toInt();
        connect(button, &QPushButton::clicked, this, [this, id] { ApplyPreset(id); });
    }
}

CTreProgUtsDial::~CTreProgUtsDial() {
    // The destructor's body runs before the members are destroyed, so the controls let go while
    // the binding and the widgets' holder still exist.
    GetFormData().DetachControls();
}

bool CTreProgUtsDial::OnInitDialog() {
    if (!CVxDialog::OnInitDialog()) return false;
    // List 0 holds the group pictures and list 2 the check-box states. Both are set before the
    // items arrive. The refresh has to follow FillControls, which binds the cells it reads, and
    // expandAll opens only items that already exist.
    m_tree->SetImageList(CTreProgTreeCView::GroupImages(), 0);
    m_tree->SetImageList(CTreProgTreeCView::CheckImages(), 2);
    FillControls();
    m_tree->OnMessage(WM_VX_REFRESH, 0, 0);
    m_tree->expandAll();
    return true;
}

void CTreProgUtsDial::FillControls() {
    for (const Item& item : m_items) {
        HTREEITEM parent = TVI_ROOT;
        CTreeItemRef found;
        // The parent is looked up among the items inserted so far, so it must come earlier in the
        // list; an item whose parent is not found lands at the top level.
        if (item.parentTextId != 0 && FindItemByTextId(*m_tree, found, item.parentTextId))
            parent = found.GetHandle();
        auto* node = new CPxtTreeNode;
        m_tree->InsertItem(LoadString(item.textId), item.image, item.selectedImage, nullptr, parent,
                           TVI_LAST, node);
        // A negative column marks an item without a stored value, such as a heading; the others
        // are bound to row 0 of their column.
        if (item.column >= 0 && m_binding) node->BindCell(m_binding.get(), item.column, 0);
    }
}

void CTreProgUtsDial::ApplyPreset(int buttonId) {
    for (const Preset& preset : m_presets) {
        if (preset.buttonId != buttonId) continue;
        for (const auto& [textId, on] : preset.boxes) {
            CTreeItemRef item;
            // A block that has no item in this tree is passed over, so a preset may name more
            // blocks than the dialog shows.
            if (FindItemByTextId(*m_tree, item, textId)) item.SetCheck(on);
        }
        m_tree->viewport()->update();
    }
}

void CTreProgUtsDial::accept() {
    auto* document = dynamic_cast<CPxtDocument*>(GetDocument());
    // Opened before the first commit, so that the form's controls and the tree's boxes fall under
    // the same undo action. Without a document it gets a null list.
    CVxUndoActionScope action(document != nullptr ? &document->GetUndoList() : nullptr, kAction);
    // A refused value returns here, before the boxes are committed, and the dialog stays open.
    if (!GetFormData().CommitAllControls(false)) return;
    // The boxes are committed by their own message, and before the base call closes the dialog.
    m_tree->OnMessage(WM_VX_COMMIT, 0, 0);
    CVxDialog::accept();
}
