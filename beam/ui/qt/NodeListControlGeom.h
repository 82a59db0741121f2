// The list grid of the cross-section geometries (a geometry group's node list): two static
// columns, the name 30 wide and the section kind 12 wide, in the default face at 8 points.
#pragma once

#include "framework/ui/qt/grid/NodeListControlStatic.h"

class CNodeListControlGeom : public CNodeListControlStatic {
public:
    using CNodeListControlStatic::CNodeListControlStatic;

    void SetupGrid() override;
};
