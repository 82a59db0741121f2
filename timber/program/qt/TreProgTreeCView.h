// The model tree view of the timber programs of one member or one joint: on its first update the
// 16-pixel pictures of the groups (three per kind: done, normal, selected) become its images, it
// takes drops, the program builds the document's model tree into it, the images show each group's
// state and the root opens. Its context menu "Tremenu" cuts, copies and pastes groups. A change of
// the document's status word refreshes the state images.
#pragma once

#include <QPixmap>
#include <functional>
#include <vector>

#include "framework/ui/qt/tree/TreeViewEx.h"

class CTreProgTreeCView : public CTreeViewEx {
public:
    // Builds the document's model tree into the view.
    using Builder = std::function<void(CPxtDocument* document, CVxTree& tree)>;

    CTreProgTreeCView(CPxtDocument* document, CVxTreeFrame* frame, Builder builder,
                      QWidget* parent = nullptr);

    void OnInitialUpdate();
    bool LoadContextMenu(QMenu& menu) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The pictures of the groups, kinds 0 to 10: 0 the model, 3 materials, 4 and 5 sections,
    // 8 forces, 9 results, the others a plain box; three per kind (done, normal, selected).
    static std::vector<QPixmap> GroupImages();
    // The check-box pictures of a bound tree (index 1 unchecked, 2 checked; 0 empty).
    static std::vector<QPixmap> CheckImages();

private:
    Builder m_builder;
};
