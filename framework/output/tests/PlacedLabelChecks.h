// What the figure tests ask of the labels a figure placed: none over another and none over what
// the placer was told to keep off (a line, a mark, a symbol). Empty when all stand clear, else a
// line for each clash naming the texts or the obstacle's place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/output/VxLabelPlacer.h"

inline std::string PlacedLabelClashes(const std::vector<VxPlacedLabel>& placed,
                                      const std::vector<VxLabelBox>& obstacles, double tolerance) {
    std::string clashes;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (VxLabelBoxesOverlap(placed[i].box, placed[j].box, tolerance))
                clashes += placed[i].text + " over " + placed[j].text + "\n";
        for (const VxLabelBox& o : obstacles)
            if (VxLabelBoxesOverlap(placed[i].box, o, tolerance))
                clashes += placed[i].text + " over a line or symbol at " + std::to_string(o.cx) +
                           ", " + std::to_string(o.cy) + "\n";
    }
    return clashes;
}
