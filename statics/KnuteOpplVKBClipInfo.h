// The clipboard binding of one node's support: the node at an index of the node list is the main
// source, with grid column 1 the support type, 4 the width, 5 the offset, 7 the column or wall
// below and 8 the one above (the last two as 1-based positions in the column geometries).
#pragma once

#include "statics/KnuteOpplVKBInfo.h"

class CKnuteOpplVKBClipInfo : public CKnuteOpplVKBInfo {
public:
    void SetRootSource(CVxDataSource* source) override { BindRecord(source, 0); }
    // Binds the node at the index; nothing for an index outside the list.
    void BindRecord(CVxDataSource* root, int nodeIndex);
};
