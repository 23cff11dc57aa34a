#pragma once

#include "Dice.h"
#include "Grid.h"

namespace torvane::baker {

// Patterns over the unit square that join up with themselves on every side.

/// Gradient noise with `cells` hills to the side, from about -1 to 1.
double Noise(Point at, int cells, int seed);
/// Octaves of noise, each twice as fine as the one before and `roughness` times as strong.
double Fractal(Point at, int cells, int octaves, int seed, double roughness = 0.55);
/// Like `Fractal`, but creased into sharp crests; from 0 to 1.
double Ridges(Point at, int cells, int octaves, int seed, double roughness = 0.55);

/// The piece of a mosaic that a point lies in.
struct Tessera {
    Dice Luck;     ///< The same for every point of the piece.
    Point Offset;  ///< Of the point from the piece's middle.
    double Inside; ///< Distance from the piece's edge.
};

/// Irregular pieces, `cells` to the side.
Tessera Mosaic(Point at, int cells, int seed);
/// Cuts a piece into rows of rectangles of about the given size, which all lie at one angle.
Tessera Parcel(Tessera piece, Point size, double irregularity);

} // namespace torvane::baker
