// The print-contents dialog of the continuous beam (template 221 "Utskrift", command 26001
// "Innhold utskrift..."): a tree (1147) of the parts of the statics report, each part's check box
// bound to one choice of the report settings (CStaBjeUtsInfo) or of a combination's choices
// (CStaBjeKombUtsInfo); the level buttons set whole levels of parts at once:
//   1145 "Enorm Utskrift" levels 0, 1, 2; 1142 "Full Utskrift" 0, 1; 1143 "Liten Utskrift" 0;
//   1144 "Ingen Utskrift" none.
// The check boxes are the tree's state images (1 unchecked, 2 checked), drawn by the dialog;
// without a state image list the items show none. OK writes every choice as one undo action
// "Egenskaper..."; Cancel writes nothing.
#pragma once

#include <QPixmap>
#include <memory>
#include <vector>

#include "beam/ui/qt/BjelkeDialog.h"
#include "framework/ui/TreeItemRef.h"
#include "statics/StaBjeUtsInfo.h"

class CBjelkeDocument;
class CTreeCtrlEx;

namespace Ui {
class StaBjeUtsDial;
}

class CStaBjeUtsDial : public CBjelkeDialog {
public:
    static constexpr int kLevels = 3;
    static constexpr int kTreeId = 1147;

    explicit CStaBjeUtsDial(QWidget* parent = nullptr);
    ~CStaBjeUtsDial() override;

    // The images of the items and the state images of their check boxes; a subclass sets its
    // own before the dialog is initialised. The default ones are drawn by the dialog.
    void SetImageLists(std::vector<QPixmap> images, std::vector<QPixmap> stateImages);
    const std::vector<QPixmap>& GetStateImages() const { return m_stateImages; }

    CTreeCtrlEx* GetTree() const;
    CStaBjeUtsInfo& GetPrintInfo() { return m_print; }
    CStaBjeKombUtsInfo& GetCombinationInfo() { return m_combinations; }
    // The items of a print level.
    const std::vector<HTREEITEM>& GetLevel(int level) const { return m_levels[level]; }
    // Sets the check mark of every item of the levels: level i on when bit i of `levels` is set
    // (the buttons: 1145 all three, 1142 levels 0 and 1, 1143 level 0, 1144 none).
    void SetLevels(unsigned levels);
    // The button of the id (1142-1145) as clicked.
    void OnLevelButton(int id);
    // The item whose label is the text under the parent (among the top items for 0); 0 when
    // there is none.
    HTREEITEM FindItem(const std::string& text, HTREEITEM parent = 0) const;

    // Builds the dialog from its template and binds it (DoModal does the same before it shows).
    using CBjelkeDialog::OnInitDialog;
    void accept() override;

    // Command 26001 on the document: the dialog run modally.
    static void Run(CBjelkeDocument& document, QWidget* parent);

protected:
    void BindControls() override;
    // An item under the parent; with a binding its check box shows and edits that cell.
    HTREEITEM AddItem(unsigned textId, const std::string& text, int image, int selectedImage,
                      HTREEITEM parent, int level, CVxSpreadInfo* info, int column, int row);
    // The parts of the report; a program layer adds its own after these.
    virtual void FillTree();

private:
    CStaBjeUtsInfo m_print;
    CStaBjeKombUtsInfo m_combinations;
    std::vector<HTREEITEM> m_levels[kLevels];
    std::vector<QPixmap> m_images;
    std::vector<QPixmap> m_stateImages;
    std::unique_ptr<Ui::StaBjeUtsDial> m_ui;
};
