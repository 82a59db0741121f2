// How the timber tables show in the model tree of a table document: the data groups of the run
// record, the groups, the tables and the profiles (the views they name, their images, their
// clipboard formats), and the tree nodes of groups and tables that the windowed programs install.
//
// Images (pairs normal n - 1, selected n): root 2; groups 5 (rectangular), 14 (user sections),
// 41 (unknown); profiles 20 (glulam kinds 3, 6, 7, 8), 29 (veneer, 4), 11 (sawn 0, 1, 2, 5),
// 41 (any other); a table takes its profiles' image less 3.
#pragma once

#include <string>
#include <vector>

class CVxChangeView;
class CVxDisplayingNode;

namespace TreProfilTree {

int GroupImage(int groupKind);
int ProfilImage(int tableKind);
int TableImage(int tableKind);
// The four table formats, registered with the clipboard (sawn table, sawn profile, glulam
// table, glulam profile).
std::vector<unsigned> TableFormats();
// The view classes the groups name.
inline const char* const kProfilForm = "CProfil_Rekt_Tre_View";
inline const char* const kProfilDetail = "CProLibBibGrafView";
inline const char* const kListForm = "CProfil_Rekt_Tre_ListView";
inline const char* const kEmptyDetail = "CEmptyView";

// The nodes of group and table items (null: the plain node); the windowed programs install them.
using NodeMaker = CVxDisplayingNode* (*)();
void SetNodeMakers(NodeMaker group, NodeMaker table);
CVxDisplayingNode* MakeGroupNode();
CVxDisplayingNode* MakeTableNode();

}  // namespace TreProfilTree
