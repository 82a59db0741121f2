// The pictures of the continuous beam's model tree, drawn by the program, 16 pixels each: the
// model, folders, materials, supports, sections, columns, load cases, combinations, the results
// and the timber sections by type. The strip holds three pictures per kind of group, done (the
// normal one ticked), normal and selected, so the items' image pairs (1/2 the model, 10/11
// materials, 28/29 load cases, 40/41 section forces ...) and their done pictures (one before the
// normal) all show their own kind.
#pragma once

#include <QPixmap>
#include <vector>

// The number of pictures of the beam's strip.
inline constexpr int kBeamTreeImageCount = 57;
// The pictures' size, for a program that draws more pictures of its own after them.
inline constexpr int kBeamTreeImageSize = 16;

// The strip of every picture, by image index.
std::vector<QPixmap> BeamTreeImages();
