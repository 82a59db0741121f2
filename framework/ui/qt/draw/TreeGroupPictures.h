// Pictures of groups that the programs' model trees share, drawn on a 16-pixel square: the
// materials' block of wood with its grain, and the timber results' bars of utilisation.
#pragma once

class QPainter;

// A block of wood with its grain.
void DrawWoodBlock(QPainter& p);
// Bars of utilisation, the highest over the mark.
void DrawUtilisationBars(QPainter& p);
