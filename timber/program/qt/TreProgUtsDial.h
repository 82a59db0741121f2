// The print-content dialog of the timber programs of one member or one joint (130 "Utskrift"): a
// tree of the report's blocks (2072) whose items show the print options as check boxes drawn from
// the dialog's own state pictures, and three buttons that set the boxes to a preset (1142 "&Full
// utskrift", 1143 "&Liten utskrift", 1144 "&Ingen utskrift"), finding the items by their captions.
// The boxes are held back until OK, which writes them in one undo action "Egenskaper..." (27443);
// Cancel writes nothing.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/qt/shell/VxDialog.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"

class CPxtDocument;
class CVxSpreadInfo;

namespace Ui {
class TreProgUtsDial;
}

// The check-box tree of the dialog: a click on an item's state picture toggles its box (only
// while the tree has state pictures); the pictures are drawn in place of the style's box.
class CTreProgUtsTree : public CTreeCtrlEx {
public:
    explicit CTreProgUtsTree(QWidget* parent = nullptr);
    HTREEITEM InsertTreeItem(const std::string& text, int image, int selectedImage,
                             CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) override;
    // Where the item's state picture is drawn, in viewport coordinates; empty without pictures.
    QRect StateImageRect(HTREEITEM item) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class CTreProgUtsDial : public CVxDialog {
public:
    static constexpr int kTemplateId = 130;
    static constexpr int kTree = 2072;
    static constexpr int kFull = 1142, kSmall = 1143, kNone = 1144;
    static constexpr unsigned kAction = 27443;

    // One item: caption string, images, the caption string of its parent (0: a top item) and the
    // binding column it shows (-1: none).
    struct Item {
        unsigned textId;
        int image;
        int selectedImage;
        unsigned parentTextId;
        int column;
    };
    // The boxes a button sets, by caption string.
    struct Preset {
        int buttonId;
        std::vector<std::pair<unsigned, bool>> boxes;
    };

    // The three buttons' presets over the report's blocks (caption string, whether the small
    // printout takes it): full ticks every block, small those marked, none no block.
    static std::vector<Preset> MakePresets(const std::vector<std::pair<unsigned, bool>>& blocks);

    // Command 26001 of a program: its dialog `Dialog`, made on the document over the main window,
    // run modally; true for OK.
    template <class Dialog, class Document>
    static bool RunOn(Document& document) {
        Dialog dialog(document, MainWindow());
        return dialog.RunModal();
    }
    // The application's main window; null without one.
    static QWidget* MainWindow();

    CTreProgUtsDial(CPxtDocument* document, std::unique_ptr<CVxSpreadInfo> binding,
                    std::vector<Item> items, std::vector<Preset> presets, QWidget* parent);
    ~CTreProgUtsDial() override;

    CTreProgUtsTree* GetTree() const { return m_tree; }
    // Sets the boxes of the preset of the button.
    void ApplyPreset(int buttonId);
    void accept() override;
    // Runs the dialog modally; true for OK.
    bool RunModal();

protected:
    bool OnInitDialog() override;
    // The tree's items, each bound to its column.
    void FillControls();

private:
    std::unique_ptr<Ui::TreProgUtsDial> m_ui;
    std::unique_ptr<CVxSpreadInfo> m_binding;
    std::vector<Item> m_items;
    std::vector<Preset> m_presets;
    CTreProgUtsTree* m_tree;
};
