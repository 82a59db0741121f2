// The explanatory sketch of the section-force table of a span and of the span-force list: a span
// between two supports with the moment and shear symbols at its ends and in its middle. Each
// symbol group is tagged with the (control id, column caption id) pairs it explains, so the group
// of the focused grid column is drawn highlighted: the section-force grid 2006 with the captions
// 1490-1522, the span-force list 2005 with 1424-1444.
#pragma once

#include "beam/ui/HovedTegneInfo.h"

class CKrefterTegneInfo : public CHovedTegneInfo {
    VX_DECLARE_DYNAMIC(CKrefterTegneInfo)

public:
    // The supports and the beam cut at both ends of the span and in its middle, then the labels.
    void DrawFigure(CVxDrawing& drawing, float originX, float originY) override;
    // The position "x" and the "M" and "V" symbols, group by group.
    void DrawLabels(CVxDrawing& drawing, float originX, float originY) override;
};
