#pragma once

#include "engine/render/Renderer.h"
#include "world/sky/Heavens.h"
#include "world/sky/SkyPalette.h"

namespace torvane {

class Sky;

/// Draws a `Sky` around the eye: the dome with its cloud layer, and then whatever shines through the gaps.
class SkyPainter {
public:
    SkyPainter();

    void Paint(DrawList& list, const Sky& sky, const Heavens& heavens, const SkyColors& colors);

private:
    void PaintDeck(DrawList& list, const Sky& sky, const SkyColors& colors);

    /// The dome down to 10 degrees below the horizon, and the rest of it, which a floor hides.
    Mesh dome, underside, stars, disc, deck;
    Material air, starlight, sun, moon, deckTop;
};

} // namespace torvane
