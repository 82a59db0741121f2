// Finds the texts a window shows cut: each text's width in its font (QFontMetrics::
// horizontalAdvance) measured against the width its control gives it: labels, fields, drop-down
// lists, buttons, group titles, the grids' header and cell texts against their columns and the
// items of trees against the tree's viewport; and controls that cover one another (a toolbar laid
// over a grid). Each finding is a line naming the control and the text, empty when all is whole.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"

namespace textswhole {

inline std::string NameOf(const QWidget* w) {
    const QString name = w->objectName();
    const QVariant id = w->property("vxId");
    return std::string(w->metaObject()->className()) +
           (name.isEmpty() ? "" : " " + name.toStdString()) +
           (id.isValid() ? " (" + id.toString().toStdString() + ")" : "");
}

inline std::string Cut(const QWidget* w, const QString& text, int needs, int has) {
    return NameOf(w) + ": \"" + text.toStdString() + "\" needs " + std::to_string(needs) +
           " px, has " + std::to_string(has);
}

// The room an item view's cell gives its text: the style's margins on both sides.
inline int ItemTextMargins(const QWidget* w) {
    return 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
}

inline void CheckLabel(const QLabel* label, std::vector<std::string>& cut) {
    if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text())) return;
    QString text = label->text();
    if (label->buddy() != nullptr) text.remove('&');
    const int has =
        label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    for (const QString& line : text.split('\n')) {
        const int needs = label->fontMetrics().horizontalAdvance(line);
        if (needs > has) cut.push_back(Cut(label, line, needs, has));
    }
}

inline void CheckLineEdit(const QLineEdit* edit, std::vector<std::string>& cut) {
    // An empty field shows its placeholder ("Ikke beregnet" for a result not calculated).
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
    // Where the style lets the field draw, less its text margins and the two pixels Qt's line
    // edit keeps beside its text on each side.
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit)
                          : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    const QMargins margins = edit->textMargins();
    const int has = contents.width() - margins.left() - margins.right() - 4;
    // Whole when the font shows it unelided in that room.
    if (edit->fontMetrics().elidedText(text, Qt::ElideRight, has) != text)
        cut.push_back(Cut(edit, text, edit->fontMetrics().horizontalAdvance(text), has));
}

inline void CheckCombo(const QComboBox* combo, std::vector<std::string>& cut) {
    if (combo->currentText().isEmpty()) return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.rect = combo->rect();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const int needs = combo->fontMetrics().horizontalAdvance(combo->currentText()) +
                      (combo->isEditable() ? 4 : 0);
    if (needs > field.width())
        cut.push_back(Cut(combo, combo->currentText(), needs, field.width()));
}

inline void CheckButton(const QAbstractButton* button, std::vector<std::string>& cut) {
    if (button->text().isEmpty() || qobject_cast<const QToolButton*>(button) != nullptr) return;
    // A button's size hint is its text, picture and the style's margins.
    const int needs = button->sizeHint().width();
    if (needs > button->width()) cut.push_back(Cut(button, button->text(), needs, button->width()));
}

inline void CheckGroup(const QGroupBox* group, std::vector<std::string>& cut) {
    if (group->title().isEmpty()) return;
    const int needs = group->fontMetrics().horizontalAdvance(QString(group->title()).remove('&'));
    if (needs > group->width()) cut.push_back(Cut(group, group->title(), needs, group->width()));
}

inline void CheckTable(const QTableView* table, std::vector<std::string>& cut) {
    const QAbstractItemModel* model = table->model();
    if (model == nullptr) return;
    const QHeaderView* header = table->horizontalHeader();
    const int headerMargins =
        2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        const int has = table->columnWidth(c);
        if (!header->isHidden()) {
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            for (const QString& line : title.split('\n')) {
                const QFontMetrics metrics = header->fontMetrics();
                if (!line.isEmpty() &&
                    metrics.elidedText(line, Qt::ElideRight, has - headerMargins) != line)
                    cut.push_back(Cut(table, "header " + line,
                                      metrics.horizontalAdvance(line) + headerMargins, has));
            }
        }
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            const QString text = model->data(index, Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const QVariant font = model->data(index, Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
            const int needs = metrics.horizontalAdvance(text) + ItemTextMargins(table);
            if (metrics.elidedText(text, Qt::ElideRight, has - ItemTextMargins(table)) != text)
                cut.push_back(Cut(table,
                                  "row " + QString::number(r + 1) + " column " +
                                      QString::number(c + 1) + " " + text,
                                  needs, has));
        }
    }
}

inline void CheckTree(const QTreeWidget* tree, std::vector<std::string>& cut) {
    const int has = tree->viewport()->width();
    const QSize icon = tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16);
    const int box = tree->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, tree);
    for (const QTreeWidgetItem* it = tree->topLevelItem(0); it != nullptr;
         it = tree->itemBelow(it)) {
        // The item's depth is where its rectangle begins; its check box and picture stand before
        // its text.
        const int depth = tree->visualItemRect(it).left() + tree->horizontalScrollBar()->value();
        const int before = depth + (it->data(0, Qt::CheckStateRole).isValid() ? box : 0) +
                           (it->icon(0).isNull() ? 0 : icon.width()) + ItemTextMargins(tree);
        const QFontMetrics metrics = tree->fontMetrics();
        if (metrics.elidedText(it->text(0), Qt::ElideRight, has - before) != it->text(0))
            cut.push_back(
                Cut(tree, it->text(0), before + metrics.horizontalAdvance(it->text(0)), has));
    }
}

// Whether the widget is one of the controls that must not cover another.
inline bool IsControl(const QWidget* w) {
    if (qobject_cast<const QAbstractItemView*>(w) != nullptr) return true;
    if (qobject_cast<const QToolBar*>(w) != nullptr) return true;
    if (qobject_cast<const QLineEdit*>(w) != nullptr) return true;
    if (qobject_cast<const QComboBox*>(w) != nullptr) return true;
    if (qobject_cast<const QAbstractButton*>(w) != nullptr) return true;
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && !label->text().isEmpty();
}

// Every text under `root` that shows cut, and every pair of its controls that cover one another.
inline std::vector<std::string> CutTexts(const QWidget* root) {
    std::vector<std::string> cut;
    std::vector<const QWidget*> controls;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) CheckLabel(label, cut);
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // A drop-down list's own field is the list's.
            if (qobject_cast<const QComboBox*>(w->parentWidget()) == nullptr)
                CheckLineEdit(edit, cut);
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) CheckCombo(combo, cut);
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) CheckButton(button, cut);
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) CheckGroup(group, cut);
        if (const auto* table = qobject_cast<const QTableView*>(w)) CheckTable(table, cut);
        if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) CheckTree(tree, cut);
        if (IsControl(w)) controls.push_back(w);
    }
    // Controls inside another control (a list's field, a toolbar's buttons, a grid's editor)
    // are the other's.
    std::vector<std::pair<const QWidget*, QRect>> placed;
    for (const QWidget* w : controls) {
        bool inner = false;
        for (const QWidget* p = w->parentWidget(); p != nullptr && p != root && !inner;
             p = p->parentWidget())
            inner = std::find(controls.begin(), controls.end(), p) != controls.end();
        if (!inner) placed.emplace_back(w, QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].second.intersects(placed[j].second))
                cut.push_back(NameOf(placed[i].first) + " covers " + NameOf(placed[j].first));
    return cut;
}

// Selects every item of the model tree in turn, as the user clicks them, and finds the texts cut in
// the form each opens in the pane (`pane` answers the pane's view then), each finding headed by
// the item's text; `forms` counts the forms seen.
inline std::vector<std::string> CutTextsOfEveryForm(CVxTreeWidget* tree,
                                                    const std::function<QWidget*()>& pane,
                                                    int& forms) {
    std::vector<std::string> cut;
    forms = 0;
    tree->expandAll();
    QApplication::processEvents();
    for (HTREEITEM item : tree->AllItems()) {
        tree->SelectTreeItem(item);
        QApplication::processEvents();
        const auto* form = dynamic_cast<const CVxFormView*>(pane());
        if (form == nullptr) continue;
        ++forms;
        for (const std::string& finding : CutTexts(form->GetForm()))
            cut.push_back(tree->GetItemText(item) + ": " + finding);
    }
    return cut;
}

// The items of a list that do not show whole in its viewport (that need scrolling to be read),
// each a line naming the item.
inline std::vector<std::string> ItemsOutOfView(const QTreeWidget* list) {
    std::vector<std::string> out;
    for (QTreeWidgetItem* it = list->topLevelItem(0); it != nullptr; it = list->itemBelow(it))
        if (!list->viewport()->rect().contains(list->visualItemRect(it)))
            out.push_back(NameOf(list) + ": \"" + it->text(0).toStdString() + "\" out of view");
    return out;
}

// The findings a line each, for a test's message.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

}  // namespace textswhole
