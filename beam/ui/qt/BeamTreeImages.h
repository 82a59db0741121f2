// The pictures of the continuous beam's model tree, drawn by the program, 16 pixels each: the
// model, folders, materials, supports, sections, columns, load cases, combinations and the
// results, at the image indices the tree's items name (1/2 the model, 10/11 materials, 28/29
// load cases, 40/41 section forces ...).
#pragma once

#include <QPixmap>
#include <vector>

// The number of pictures of the beam's strip.
inline constexpr int kBeamTreeImageCount = 58;

// The picture of an image index.
QPixmap BeamTreeImage(int index);
// The strip of every picture, by image index.
std::vector<QPixmap> BeamTreeImages();
// The pictures' size, for a program that draws more pictures of its own after them.
inline constexpr int kBeamTreeImageSize = 16;
