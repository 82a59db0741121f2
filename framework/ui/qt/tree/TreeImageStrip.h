// The image strip of a model tree, drawn by the program from one picture per group kind: three
// pictures per kind in the order done, normal, selected. A group of kind k takes the image
// 3k + 2 (its selected picture); its items show 3k + 1, or 3k (the done picture, the normal one
// with a tick) while the group's source reports a status.
#pragma once

#include <QPixmap>
#include <vector>

std::vector<QPixmap> MakeTreeImageStrip(const std::vector<QPixmap>& kinds);

// The image a group of the kind is given (CVxChangeView::SetImage).
inline int TreeImageOfKind(int kind) {
    return 3 * kind + 2;
}
