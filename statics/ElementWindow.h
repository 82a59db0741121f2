// A window of a statics run's members and nodes. While a window is set for a run (the run holds
// it: CTekKjoringRec::WindowScope, CTekKjoringRec::GetElementWindow), the run's relays to members
// and nodes (CTekKjoringRec::ForEachElement and ForEachMember, and the broadcasts and
// superposition that go through them) and the reactions a load case collects from its spans reach
// only the members first..last of `members` and the nodes first..last + 1 of `nodes`, where node i
// is the start of member i and node i + 1 its end. The pattern loading sets one around the part of
// the beam a single span's load reaches.
#pragma once

#include <vector>

class CKnuteVxElem;
class CStavVxElem;

struct ElementWindow {
    const std::vector<CStavVxElem*>* members = nullptr;
    const std::vector<CKnuteVxElem*>* nodes = nullptr;
    int first = 0;
    int last = -1;
};
