#pragma once

#include "engine/core/Color.h"

namespace torvane {

/// The light and the air of the scene, which every stock shader reads. A scene load restores the defaults: a clear day.
struct Lighting {
    /// Unit vector towards the one light: the sun, or the moon at night.
    Vec3 SunDirection = Normalized(Vec3(0.4f, 0.75f, -0.5f));
    Color SunColor = {1, 0.96f, 0.88f};
    Color Ambient = {0.42f, 0.47f, 0.56f};
    /// How plainly the light's source shows in highlights: 0 under an overcast.
    float Glare = 1;
    /// 0 by day, 1 at night: how far lit windows and lamps show.
    float Night = 0;

    /// The sky runs from `FogColor` at the horizon to `Zenith`. Around the sun, even once that has set, it turns to
    /// `Glow` as far as that colour's alpha says. Fog and reflections take their colour from it.
    Color Zenith = {0.2f, 0.42f, 0.78f};
    Color Glow = {1, 0.97f, 0.9f, 0.3f};
    Vec3 GlowDirection = SunDirection;

    bool Fog = true;
    Color FogColor = {0.71f, 0.8f, 0.89f};
    /// Per metre: what is seen through a distance d keeps exp(-d * FogDensity) of itself.
    float FogDensity = 0.00005f;
    /// What the weather adds to `FogDensity`.
    float Mist = 0;
    /// However thin the fog, it closes at this distance, so that the world has no edge. Metres.
    float FogEnd = 55000;

    /// Metres from the main camera within which a light's hard shadows fall; 0 draws none.
    float ShadowDistance = 0;

    /// The density of the fog for an eye at a height: the air thins upwards, though the weather's mist does not.
    float DensityFrom(float height) const;

    static Lighting& Current();
};

} // namespace torvane
