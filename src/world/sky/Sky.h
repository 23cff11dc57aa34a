#pragma once

#include "engine/platform/Device.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "world/sky/Heavens.h"
#include "world/sky/SkyPalette.h"

namespace torvane {

class SkyPainter;

/// The sky over a place at a moment: sun, moon, stars, haze and one layer of cloud. It keeps the scene's clock, and
/// sets the scene's `Lighting`, all but the fog's density.
class Sky : public Renderer {
public:
    static inline Handle<Sky> Instance;

    float Latitude = 45, Longitude = 0;
    /// UTC.
    Device::Instant Date;
    /// The clock runs with game time.
    bool ClockRuns = true;

    float CloudDensity = 0.3f; ///< 0 none to 1 overcast.
    float CloudSharpness = 3;  ///< 0.1 a blur to 3 crisp.
    float CloudBrightness = 1; ///< 1 white to 0.2 a storm's grey; it dims the daylight too.
    float Fogginess = 0;       ///< 0 clear to 1 a blank sky.
    /// The top of an overcast, for those who have climbed through it: its height in metres and its opacity.
    float DeckHeight = 0, DeckCover = 0;
    /// Gives the clouds finer edges, at some cost.
    bool FineClouds = true;
    /// A level surface drawn `FloorReach` metres around every camera, such as the sea, which hides the dome's underside
    /// from an eye low enough above it. Without one the whole dome is drawn.
    Handle<Renderer> Floor;
    float FloorReach = 0;
    /// Takes the place of the ambient light while lightning flashes.
    std::optional<Color> Flash;

    Sky();
    ~Sky() override;

    void AddHours(float hours);
    /// "16:05".
    std::string ClockText() const;
    /// Takes the colours of the day, and any of the cloud and haze values, from a file like sky/day.yaml.
    void LoadParameters(const Data& parameters);
    /// Brings sun, moon and light up to date now rather than at the end of the frame.
    void Refresh();

    /// Degrees: 0 overhead, 90 at the horizon.
    float SunZenith() const;
    /// Under a whole overcast in thick weather, where the haze and the flat grey of the layer leave none of the fine
    /// grain of the clouds' edges to see.
    bool CloudDetailHidden() const { return Fogginess >= 0.75f && CloudDensity >= 0.95f; }
    Color CloudColor() const { return colors.Cloud; }
    Color CloudShade() const { return colors.Shade; }

    void OnCreate() override;
    void OnLateFrame(float dt) override;
    void OnDestroy() override;
    void Submit(DrawList& list) override;

private:
    SkyPalette palette;
    Heavens heavens;
    SkyColors colors;
    std::unique_ptr<SkyPainter> painter;
    /// The part of a millisecond that `Date` has yet to take up.
    double clockRemainder = 0;
};

} // namespace torvane
