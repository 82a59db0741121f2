#include "timber/TreProfilTree.h"

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "timber/TreProfilClipboard.h"

namespace TreProfilTree {

namespace {
NodeMaker g_group = nullptr;
NodeMaker g_table = nullptr;
}  // namespace

int GroupImage(int groupKind) {
    switch (groupKind) {
        case 0:
            return 5;
        case 1:
            return 14;
        default:
            return 41;
    }
}

int ProfilImage(int tableKind) {
    switch (tableKind) {
        case 3:
        case 6:
        case 7:
        case 8:
            return 20;
        case 4:
            return 29;
        case 0:
        case 1:
        case 2:
        case 5:
            return 11;
        default:
            return 41;
    }
}

int TableImage(int tableKind) {
    return ProfilImage(tableKind) - 3;
}

std::vector<unsigned> TableFormats() {
    CVxClipboard& clipboard = Clipboard();
    return {clipboard.RegisterFormat(TreProfilClipboard::TableFormat(0)),
            clipboard.RegisterFormat(TreProfilClipboard::ProfilFormat(0)),
            clipboard.RegisterFormat(TreProfilClipboard::TableFormat(3)),
            clipboard.RegisterFormat(TreProfilClipboard::ProfilFormat(3))};
}

void SetNodeMakers(NodeMaker group, NodeMaker table) {
    g_group = group;
    g_table = table;
}

CVxDisplayingNode* MakeGroupNode() {
    return g_group != nullptr ? g_group() : CreateDefaultTreeNode();
}

CVxDisplayingNode* MakeTableNode() {
    return g_table != nullptr ? g_table() : CreateDefaultTreeNode();
}

}  // namespace TreProfilTree
