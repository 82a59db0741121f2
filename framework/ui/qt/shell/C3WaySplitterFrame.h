// The document window of the model tree: the tree on the left, the form pane upper right and the
// graphic pane lower right, in nested splitters. Selecting a data group in the tree puts views of
// the classes the group names into the right-hand panes (a pane keeps its view when the class is
// the same). The frame keeps its size, show state and splitter positions per frame kind in the
// user settings ("Oppsett" + kind: "Vindu" + (kind + 1) and "Deling"), passes the tree-navigation
// commands to the tree as key presses, and shows the selected item's caption after the document's
// title. Programs derive their document frames from it (frame kind, default pane views).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/tree/VxTreeFrame.h"

class QSplitter;
class CTreeViewEx;
class CViewExSplitWnd;
class CVxDataSource;
struct CVxCmdUI;

class C3WaySplitterFrame : public CVxMDIChildWnd, public CVxTreeFrame, public CVxDataGroupFrame {
public:
    // Makes the tree pane's view (the program's model tree) for the document and this frame.
    using TreeMaker = std::function<CTreeViewEx*(CPxtDocument* document, CVxTreeFrame* frame)>;

    C3WaySplitterFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document, TreeMaker makeTree);
    // Saves the placement and the splitter positions.
    ~C3WaySplitterFrame() override;

    // Sizes the frame and builds its panes; false when the panes could not be made.
    bool Create();
    virtual std::string GetDefaultFormPaneClass() const { return "CVxEmptyView"; }
    virtual std::string GetDefaultGraphicPaneClass() const { return "CVxEmptyView"; }
    // The stored size of the frame kind, else 0.8 of the main window (at most 870 x 500); kept
    // within the window area and at least 600 x 400 (as far as the area holds it).
    bool RestoreFramePlacement();
    // What the panes' contents ask for: the width the tree's texts take and the form's height.
    struct PaneNeeds {
        int treeWidth = 0;
        int formHeight = 0;
    };
    // The tree width, right width, form height and graphic height for panes sharing `width` and
    // `height`, from the stored "Deling" numbers (the first four; none: a fifth and halves). The
    // tree gets the width its texts need, up to a modest share (a stored wider tree too); the
    // form the height it needs, as far as the graphic pane keeps two fifths.
    static std::array<int, 4> ComputeSplitSizes(const std::vector<long>& stored, int width,
                                                int height, PaneNeeds needs);
    static std::array<int, 4> ComputeSplitSizes(const std::vector<long>& stored, int width,
                                                int height) {
        return ComputeSplitSizes(stored, width, height, PaneNeeds());
    }
    int GetFrameKind() const { return m_frameKind; }
    void SetFrameKind(int kind) { m_frameKind = kind; }

    // ---- panes ----
    CTreeViewEx* GetTreeView() const { return m_tree; }
    // The tree's document; null before the panes exist.
    CPxtDocument* GetTreeDocument() const;
    QWidget* GetFormPaneView() const { return m_formPane; }
    QWidget* GetGraphicPane() const { return m_graphicPane; }
    QWidget* GetGraphicFrame() const { return m_graphicFrame; }
    QSplitter* GetOuterSplitter() const { return m_outer; }
    CViewExSplitWnd* GetInnerSplitter() const { return m_inner; }

    // A view of the class in the form pane; with the same class shown and no force only the
    // title changes. False when the view could not be made (the old one stays).
    bool ShowFormPaneView(const std::string& viewClass, bool force);
    // The same for the graphic pane; with flag 0x20 the class is a frame (CVxPaneFrame) that
    // makes its own view. The flags go to a graphic view that takes them.
    bool ShowGraphicPaneView(const std::string& viewClass, std::uint32_t flags, bool force);
    bool SelectDataGroup(CVxDataSource* source, int index) override;
    void ShowSelectedDataGroup() override;
    // Disabled and unchecked without a source; enabled when the source has the group, checked
    // when the tree's selected item shows it.
    void UpdateDataGroupCommand(CVxCmdUI& ui, CVxDataSource* source, int index) const;
    // Sends to the form pane, the graphic pane and the tree, skipping `skip`; the tree's answer.
    LRESULT SendToPanes(unsigned message, WPARAM wParam, LPARAM lParam, const QWidget* skip);
    bool GetSelectedCaption(std::string& text) const;

    // ---- the tree's frame ----
    void ShowFormView(const std::string& viewClass, bool force) override {
        ShowFormPaneView(viewClass, force);
    }
    void ShowGraphicView(const std::string& viewClass, std::uint32_t flags, bool force) override {
        ShowGraphicPaneView(viewClass, flags, force);
    }
    CVxMessageTarget* GetFormPane() override;
    void SetFormDataGroupIndex(int index) override;
    void SetFormDataGroup(CVxChangeView* group) override;
    void ShowGraphicDataGroup(CVxChangeView* group) override;
    void RefreshTitle() override { UpdateTitle(); }

    // The document's title (with its window number), then " - " and the selected item's
    // caption when it has one.
    void UpdateTitle() override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

    // How many three-pane frames the program has shown; a new run starts at 0.
    static int GetShownCount();
    static void ResetShownCount();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A new view of the class for the document, placed in the inner splitter at `index` in
    // place of `old`; null when it could not be made.
    QWidget* ReplacePane(int index, QWidget* made);
    // The graphic pane's view and frame that the command goes to from this frame: the frame
    // while the pane holds the focus; the view and the frame for the drawing's own commands of
    // the View menu wherever the focus is.
    std::vector<CVxCmdTarget*> GraphicPaneTargets(unsigned id) const;
    void RestoreSplits();
    // The main window's area for documents; empty without one.
    QSize GetWindowArea() const;
    QSize KeepUsable(const QSize& size) const;
    PaneNeeds GetPaneNeeds() const;
    // Grows the form pane to show the form whole, as far as the graphic pane keeps two fifths.
    void FitFormPane();
    // The tree and the form pane keep their sizes when the frame grows: the room goes to the
    // form's and the drawing's side.
    void SetStretch();
    void SaveLayout() const;

    TreeMaker m_makeTree;
    QSplitter* m_outer;
    CViewExSplitWnd* m_inner = nullptr;
    CTreeViewEx* m_tree = nullptr;
    QWidget* m_formPane = nullptr;
    QWidget* m_graphicPane = nullptr;
    QWidget* m_graphicFrame = nullptr;
    bool m_firstShowPending = false;
    int m_frameKind = 0;
};
