/*
 * Lets the user tick, in a tree, the parts of a beam's data and results to print. BindControls
 * gives both bindings the run record, hands the images to the tree and calls FillTree, where
 * AddItem ties each checkable item to one cell of m_print or m_combinations and files it under a
 * level. The four buttons tick or clear whole levels through SetLevels, and accept commits the
 * choices as one undo action. The state images must be set before the tree is filled, since items
 * get a check box only when those exist.
 */
#include "beam/ui/qt/StaBjeUtsDial.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "ui_0221_StaBjeUtsDial.h"

namespace {
constexpr unsigned kUndoProperties = 27443;  // "Egenskaper..."
constexpr int kImageSize = 16;
constexpr int kImageCount = 48;
// Indexes into the state images. Because 2 must be a valid index, the code below asks for at least
// three images before it gives items check boxes.
constexpr int kStateUnchecked = 1, kStateChecked = 2;

enum : unsigned {
    kTextBeam = 1868,
    kTextResults = 1300,
    kTextMaterial = 2200,
    kTextGeometry = 2201,
    kTextGeometryFigure = 2202,
    kTextLoads = 2203,
    kTextLoadFigures = 2204,
    kTextCombinations = 2205,
    kTextCombinationFigures = 2206,
    kTextUlsExtremes = 2208,
    kTextSingleCombinations = 2209,
    kTextSummary = 2210,
    kTextSpan = 2211,
    kTextSupports = 2212,
    kTextDeflections = 2213,
    kTextCurves = 2214,
    kTextDeflectionCurves = 2215,
    kTextSlsExtremes = 2216,
    kTextCombination = 2217,
};

// Combination choices by binding column of CStaBjeKombUtsInfo.
enum {
    kChoiceSummary = 2,
    kChoiceCurves = 3,
    kChoiceSupports = 4,
    kChoiceDeflections = 5,
    kChoiceDeflectionCurves = 6
};

// The check boxes of the tree drawn from the dialog's state images instead of the style's.
class CStateImageStyle : public QProxyStyle {
public:
    explicit CStateImageStyle(const std::vector<QPixmap>& states) : m_states(states) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Only the check indicator of item views is replaced; other elements keep the look of the
        // underlying style. If the image for the state is missing, no box is drawn.
        if (element != PE_IndicatorItemViewItemCheck) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const std::size_t index = (option->state & State_On) != 0 ? kStateChecked : kStateUnchecked;
        if (index < m_states.size()) painter->drawPixmap(option->rect, m_states[index]);
    }

private:
    std::vector<QPixmap> m_states;
};

// The item images: three pictures per kind of part (normal, a second, selected), each a small
// sheet in the kind's colour.
std::vector<QPixmap> DrawItemImages() {
    static const QColor kinds[] = {Qt::darkBlue, Qt::darkCyan,    Qt::darkGreen, Qt::darkYellow,
                                   Qt::darkRed,  Qt::darkMagenta, Qt::darkGray,  Qt::blue,
                                   Qt::cyan,     Qt::green,       Qt::magenta,   Qt::red,
                                   Qt::gray,     Qt::yellow,      Qt::black,     Qt::lightGray};
    std::vector<QPixmap> images;
    for (int i = 0; i < kImageCount; ++i) {
        QPixmap pixmap(kImageSize, kImageSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // Three images in a row share a colour: image 27 belongs to kind 27 / 3 = 9, which is
        // green. The 48 images thus use each of the 16 colours for one triple.
        const QColor colour = kinds[(i / 3) % 16];
        painter.setPen(colour.darker());
        // The third image of a triple is the lighter one. FillTree passes it as the selected
        // image, for example 29 beside the normal image 27, as 29 % 3 is 2.
        painter.setBrush(i % 3 == 2 ? colour.lighter(160) : colour);
        painter.drawRect(2, 1, kImageSize - 5, kImageSize - 3);
        painter.setPen(Qt::white);
        // At a size of 16 this gives three lines, at y = 4, 7 and 10.
        for (int y = 4; y < kImageSize - 3; y += 3) painter.drawLine(4, y, kImageSize - 5, y);
        images.push_back(pixmap);
    }
    return images;
}

// The state images: 0 none, 1 an empty box, 2 a ticked box.
std::vector<QPixmap> DrawStateImages() {
    QPixmap none(kImageSize, kImageSize);
    none.fill(Qt::transparent);
    return {none, DrawCheckMark(kImageSize, false, true), DrawCheckMark(kImageSize, true, true)};
}

// FillTree gives the deflection items only to combinations of these types.
bool IsServiceability(int type) {
    return type >= 1 && type <= 3;
}
}  // namespace

CStaBjeUtsDial::CStaBjeUtsDial(QWidget* parent)
    : CBjelkeDialog(221, false, parent),
      m_images(DrawItemImages()),
      m_stateImages(DrawStateImages()),
      m_ui(std::make_unique<Ui::StaBjeUtsDial>()) {
    m_ui->setupUi(this);
    const std::pair<QPushButton*, int> buttons[] = {{m_ui->hugePrintButton, 1145},
                                                    {m_ui->fullPrintButton, 1142},
                                                    {m_ui->smallPrintButton, 1143},
                                                    {m_ui->noPrintButton, 1144}};
    // The id is copied into the lambda, because the array and the loop's names are gone by the
    // time a button is clicked.
    for (const auto& [button, id] : buttons)
        connect(button, &QPushButton::clicked, this, [this, id = id] { OnLevelButton(id); });
}

// The controls let go of the bindings before they go.
CStaBjeUtsDial::~CStaBjeUtsDial() {
    GetFormData().DetachControls();
}

// The tree receives these lists only in BindControls, so a call after that does not change what it
// shows. With fewer than three state images the items get no check boxes.
void CStaBjeUtsDial::SetImageLists(std::vector<QPixmap> images, std::vector<QPixmap> stateImages) {
    m_images = std::move(images);
    m_stateImages = std::move(stateImages);
}

CTreeCtrlEx* CStaBjeUtsDial::GetTree() const {
    return dynamic_cast<CTreeCtrlEx*>(
        const_cast<CStaBjeUtsDial*>(this)->GetFormData().FindControl(kTreeId));
}

void CStaBjeUtsDial::BindControls() {
    CVxRecord* run = GetRunRecord();
    // The sources are set before FillTree runs, because it counts and reads the rows of
    // m_combinations.
    m_print.SetRootSource(run);
    m_combinations.SetRootSource(run);
    CTreeCtrlEx* tree = GetTree();
    if (tree == nullptr) return;
    tree->SetImageList(m_images, 0);
    tree->SetImageList(m_stateImages, 2);
    if (!m_stateImages.empty()) {
        auto* style = new CStateImageStyle(m_stateImages);
        // A widget does not take ownership of the style it is given, so the dialog becomes its
        // parent and deletes it.
        style->setParent(this);
        tree->setStyle(style);
    }
    FillTree();
    tree->expandAll();
}

// Expects the tree to exist, which BindControls checks before it calls FillTree. An empty text
// means the string of textId, so callers with a composed text pass 0 as the id. Without a binding
// the item is a plain heading. Level -1 keeps an item out of m_levels and so out of reach of the
// buttons.
HTREEITEM CStaBjeUtsDial::AddItem(unsigned textId, const std::string& text, int image,
                                  int selectedImage, HTREEITEM parent, int level,
                                  CVxSpreadInfo* info, int column, int row) {
    CTreeCtrlEx* tree = GetTree();
    auto* node = info != nullptr ? new CPxtTreeNode : nullptr;
    const HTREEITEM item = tree->InsertTreeItem(text.empty() ? LoadString(textId) : text, image,
                                                selectedImage, node, parent, TVI_LAST);
    QTreeWidgetItem* widgetItem = CTreeCtrlEx::ItemOf(item);
    widgetItem->setFlags(widgetItem->flags() & ~Qt::ItemIsEditable);
    // The check box is the state image: without state images the item shows none.
    if (node != nullptr && m_stateImages.size() > kStateChecked) {
        widgetItem->setFlags(widgetItem->flags() | Qt::ItemIsUserCheckable);
        // Qt shows a check box only on an item that holds a check state, hence the explicit false
        // before the node is bound to its cell.
        tree->SetItemCheck(item, false);
        node->SetItem(item, tree);
        node->BindCell(info, column, row);
    }
    if (level >= 0 && level < kLevels) m_levels[level].push_back(item);
    return item;
}

// Without a run there are no span items and neither block of extremes; the fixed items for input
// data are added all the same.
void CStaBjeUtsDial::FillTree() {
    CStatBjelkVxRec* run = GetBeamRun();
    const int spans = run != nullptr ? run->Members()->GetCount() : 0;
    auto* list =
        run != nullptr ? DynamicDowncast<CKombinasjonerKBList>(run->Combinations()) : nullptr;
    const bool uls = list != nullptr && list->HasUlsCombination();
    const bool sls = list != nullptr && list->HasSlsCombination();
    CVxSpreadInfo* print = &m_print;

    const HTREEITEM root = AddItem(kTextBeam, {}, 0, 2, TVI_ROOT, -1, nullptr, 0, 0);
    AddItem(kTextMaterial, {}, 9, 11, root, 0, print, 0, 0);
    const HTREEITEM geometry = AddItem(kTextGeometry, {}, 12, 14, root, 1, print, 1, 0);
    AddItem(kTextGeometryFigure, {}, 12, 14, geometry, 0, print, 2, 0);
    const HTREEITEM loads = AddItem(kTextLoads, {}, 27, 29, root, 1, print, 3, 0);
    AddItem(kTextLoadFigures, {}, 27, 29, loads, 0, print, 4, 0);
    const HTREEITEM combinations = AddItem(kTextCombinations, {}, 33, 35, root, 0, print, 5, 0);
    AddItem(kTextCombinationFigures, {}, 33, 35, combinations, 2, print, 6, 0);

    const HTREEITEM results = AddItem(kTextResults, {}, 3, 5, root, -1, nullptr, 0, 0);
    // Adds one item per member. The text counts from 1 and the binding columns follow one another,
    // so the third span reads 3 and uses firstColumn + 2.
    auto spanItems = [&](HTREEITEM parent, int level, CVxSpreadInfo* info, int firstColumn,
                         int row) {
        for (int i = 0; i < spans; ++i)
            AddItem(0, VxFormat(LoadString(kTextSpan), i + 1), 39, 41, parent, level, info,
                    firstColumn + i, row);
    };
    if (uls) {
        const HTREEITEM block = AddItem(kTextUlsExtremes, {}, 3, 5, results, -1, nullptr, 0, 0);
        const HTREEITEM summary = AddItem(kTextSummary, {}, 39, 41, block, 0, print, 9, 0);
        spanItems(summary, 1, print, CStaBjeUtsInfo::kFirstSpanColumn, 0);
        AddItem(kTextSupports, {}, 45, 47, block, 0, print, 16, 0);
        AddItem(kTextCurves, {}, 42, 44, block, 0, print, 15, 0);
    }
    // The levels differ from the block above: summary and curves are on level 1 here instead of 0,
    // so the small print button ticks them for the ultimate extremes but not for these.
    if (sls) {
        const HTREEITEM block = AddItem(kTextSlsExtremes, {}, 3, 5, results, -1, nullptr, 0, 0);
        AddItem(kTextSummary, {}, 39, 41, block, 1, print, 10, 0);
        AddItem(kTextSupports, {}, 45, 47, block, 0, print, 17, 0);
        AddItem(kTextCurves, {}, 42, 44, block, 1, print, 14, 0);
        AddItem(kTextDeflections, {}, 42, 44, block, 0, print, 7, 0);
        AddItem(kTextDeflectionCurves, {}, 42, 44, block, 0, print, 8, 0);
    }

    const HTREEITEM single = AddItem(kTextSingleCombinations, {}, 3, 5, results, -1, nullptr, 0, 0);
    CVxDataSource* choices = m_combinations.GetMainSource();
    const int rows = choices != nullptr ? choices->GetCount() : 0;
    CVxSpreadInfo* choice = &m_combinations;
    for (int row = 0; row < rows; ++row) {
        std::int32_t type = -2;
        // A row is skipped when its type cannot be read or is -2. The loop index still counts it,
        // so after a skipped row 1 the items of the next combination are bound to row 2, where
        // their cells are.
        if (!m_combinations.GetInt(type, 1, row) || type == -2) continue;
        const std::string name = m_combinations.FormatCell(0, row);
        const HTREEITEM item = AddItem(0, VxFormat(LoadString(kTextCombination), name), 39, 41,
                                       single, -1, nullptr, 0, 0);
        // Every checkable part of a single combination is on level 2, which only the largest print
        // button ticks.
        const HTREEITEM summary =
            AddItem(kTextSummary, {}, 39, 41, item, 2, choice, kChoiceSummary, row);
        spanItems(summary, 2, choice, CStaBjeKombUtsInfo::kFirstSpanColumn, row);
        AddItem(kTextSupports, {}, 45, 47, item, 2, choice, kChoiceSupports, row);
        AddItem(kTextCurves, {}, 42, 44, item, 2, choice, kChoiceCurves, row);
        if (IsServiceability(type)) {
            AddItem(kTextDeflections, {}, 42, 44, item, 2, choice, kChoiceDeflections, row);
            AddItem(kTextDeflectionCurves, {}, 42, 44, item, 2, choice, kChoiceDeflectionCurves,
                    row);
        }
    }
}

// Bit n stands for level n: 0b011 ticks levels 0 and 1 and clears level 2. Each level is written
// either way, so choices made by hand are overwritten.
void CStaBjeUtsDial::SetLevels(unsigned levels) {
    CTreeCtrlEx* tree = GetTree();
    if (tree == nullptr || m_stateImages.size() <= kStateChecked) return;
    for (int level = 0; level < kLevels; ++level)
        for (HTREEITEM item : m_levels[level])
            tree->SetItemCheck(item, (levels & (1u << level)) != 0);
}

// The print buttons build on one another: 1143 ticks level 0, 1142 adds level 1 and 1145 adds
// level 2, while 1144 clears them all.
void CStaBjeUtsDial::OnLevelButton(int id) {
    switch (id) {
        case 1145:
            SetLevels(0b111);
            break;
        case 1142:
            SetLevels(0b011);
            break;
        case 1143:
            SetLevels(0b001);
            break;
        case 1144:
            SetLevels(0);
            break;
        default:
            break;
    }
}

// Searches one layer only, the children of the parent or, for parent 0, the top items, and returns
// the first match. Texts such as the supports item occur in several blocks, so the right block has
// to be given as the parent.
HTREEITEM CStaBjeUtsDial::FindItem(const std::string& text, HTREEITEM parent) const {
    CTreeCtrlEx* tree = GetTree();
    if (tree == nullptr) return 0;
    HTREEITEM item = parent != 0 ? tree->GetChildItem(parent) : tree->GetRootTreeItem();
    for (; item != 0; item = tree->GetNextSiblingItem(item))
        if (tree->GetItemText(item) == text) return item;
    return 0;
}

void CStaBjeUtsDial::accept() {
    auto* doc = dynamic_cast<CPxtDocument*>(GetDocument());
    CVxUndoList* undo = doc != nullptr ? &doc->GetUndoList() : nullptr;
    // Every choice written goes into this one action.
    const bool began = undo != nullptr && undo->BeginAction(kUndoProperties);
    bool committed = false;
    {
        // The inner braces end this object's life before EndAction is called.
        CVxUndoDisable joined(undo);
        committed = GetFormData().CommitAllControls(false);
    }
    // The action is closed whether or not the commit succeeded. After a failed commit the base
    // accept is not called, so the dialog stays open with the user's choices.
    if (began) undo->EndAction();
    if (committed) CVxDialog::accept();
}

// The document is set before the dialog is shown, since the bindings and accept take their data
// from it. The caller is not told how the dialog ended.
void CStaBjeUtsDial::Run(CBjelkeDocument& document, QWidget* parent) {
    CStaBjeUtsDial dialog(parent);
    dialog.SetDocument(&document);
    dialog.DoModal();
}
