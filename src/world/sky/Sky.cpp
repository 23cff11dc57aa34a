/*
 * Turns place, time and weather into the scene's light. A refresh finds where sun and moon stand,
 * takes the palette's colours for the sun's elevation, greys them by the weather, and writes the
 * outcome to the current lighting and to the weather's zenith angle. It runs at creation, after a
 * change of hours or parameters, and on each late frame, so that a changed field takes hold by
 * then. Painting uses the colours that the last refresh left.
 */
#include "world/sky/Sky.h"

#include "navigation/KW_Weather.h"
#include "world/sky/SkyPainter.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// The sun lights the scene down to this elevation, where the palette's light is black; below it the moon does.
constexpr float LastSunlight = -4;
/// What the thickest weather adds to the fog's density, per metre.
constexpr float ThickestMist = 0.0009f;

/// Keeps a light high enough to reach level ground, even once its source has set.
Vec3 Raised(Vec3 direction, float lowest) {
    // Lifts the height alone, so the bearing stays: with a lowest of 0.06, a sun just below the
    // horizon shines from about 3.4 degrees above it.
    return Normalized(Vec3(direction.x, std::max(direction.y, lowest), direction.z));
}

} // namespace

Sky::Sky()
    : Date(KW_Weather::StandardDay + std::chrono::hours(16)), palette(Data::Load("sky/day.yaml")["colors"]),
      heavens(Latitude, Longitude, Date) {}

Sky::~Sky() = default;

void Sky::AddHours(float hours) {
    Date += std::chrono::round<Device::Instant::duration>(std::chrono::duration<double, std::ratio<3600>>(hours));
    Refresh();
}

std::string Sky::ClockText() const {
    const std::chrono::hh_mm_ss time(Date - std::chrono::floor<std::chrono::days>(Date));
    return fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count());
}

void Sky::LoadParameters(const Data& parameters) {
    if (parameters["colors"]) palette = SkyPalette(parameters["colors"]);
    parameters["cloudDensity"].ReadInto(CloudDensity);
    parameters["cloudSharpness"].ReadInto(CloudSharpness);
    parameters["cloudBrightness"].ReadInto(CloudBrightness);
    parameters["fogginess"].ReadInto(Fogginess);
    Refresh();
}

float Sky::SunZenith() const {
    return AngleBetween(heavens.Sun, AxisY);
}

void Sky::Refresh() {
    heavens = Heavens(Latitude, Longitude, Date);
    KW_Weather::SkyZenith = SunZenith();
    const float elevation = 90 - SunZenith();
    // Clouds grey the sky only when nearly closed: a density of 0.5 gives 0.01, 0.9 gives 0.4 and
    // 1 gives 0.75. The stronger of fog and cloud counts, not their sum.
    const float greyness = std::max(Fogginess, 0.75f * std::pow(CloudDensity, 6.0f));
    colors = palette.At(elevation).Dulled(greyness, CloudBrightness);
    // Squared, so that a flash fades fast: at 1 it blends in 0.4 of its tint, at 0.5 only 0.1.
    if (Flash)
        for (Color* lit : {&colors.Cloud, &colors.Shade, &colors.Horizon})
            *lit = Lerp(*lit, Color::Hex(0xD8DCFF), 0.4f * Square(Flash->g));

    Lighting& light = Lighting::Current();
    light.SunDirection = elevation > LastSunlight ? Raised(heavens.Sun, 0.06f) : Raised(heavens.Moon, 0.3f);
    light.SunColor = colors.Light;
    light.Ambient = Flash.value_or(colors.Ambient);
    light.Night = InverseLerp(3, -5, elevation);
    light.Zenith = colors.Zenith;
    light.FogColor = colors.Horizon;
    light.Glow = colors.Glow;
    // The true direction, not the raised one, so that the glow sinks with the sun.
    light.GlowDirection = heavens.Sun;
    light.Mist = ThickestMist * Square(Square(Fogginess));
    light.Glare = 1 - SmoothStep(0.1f, 0.5f, greyness);
}

void Sky::OnCreate() {
    Instance = this;
    Refresh();
}

void Sky::OnLateFrame(float dt) {
    if (ClockRuns) {
        double whole;
        // Carries the fraction of a millisecond over: a frame of 16.7 ms adds 16 and keeps 0.7,
        // which would otherwise be lost each time.
        clockRemainder = std::modf(clockRemainder + dt * 1000.0, &whole);
        Date += std::chrono::milliseconds(std::int64_t(whole));
    }
    Refresh();
}

void Sky::OnDestroy() {
    // If another sky has taken over, the zenith angle is that one's and must stay.
    if (Instance == this) KW_Weather::SkyZenith.reset();
}

void Sky::Submit(DrawList& list) {
    if (!painter) painter = std::make_unique<SkyPainter>();
    painter->Paint(list, *this, heavens, colors);
}

} // namespace torvane
