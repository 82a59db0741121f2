/*
 * Tells the form data how to make the wrappers for the sheet and tree kinds; only the grid also
 * supplies a function that fills its host.
 */
#include "framework/ui/qt/controls/VxWrapperKinds.h"

#include "framework/ui/qt/forms/VxFormData.h"
#include "framework/ui/qt/grid/SpreadControlWnd.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"

namespace {
std::unique_ptr<CVxWnd> MakeTreeControl(QWidget* host, int id) {
    QWidget* plain = CVxWnd::FindChildById(host, id);
    if (plain == nullptr) return nullptr;
    auto tree = std::make_unique<CTreeCtrlEx>();
    // The tree stands in for the plain control before it is returned, so the caller receives a
    // wrapper already in place.
    CVxFormData::ReplaceTemplateControl(plain, tree.get());
    return tree;
}
}  // namespace

void RegisterFormWrapperKinds() {
    CVxWrapperKind grid;
    grid.create = [](QWidget* host, int id, bool gridOption) -> std::unique_ptr<CVxWnd> {
        return CSpreadControlWnd::Attach(host, id, gridOption);
    };
    grid.fillHost = &CSpreadControlWnd::FillHost;
    CVxFormData::RegisterWrapperKind(VX_KIND_SHEET, std::move(grid));
    CVxWrapperKind tree;
    // A tree has no use for the grid option, so the flag is ignored.
    tree.create = [](QWidget* host, int id, bool) { return MakeTreeControl(host, id); };
    CVxFormData::RegisterWrapperKind(VX_KIND_TREE, std::move(tree));
}
