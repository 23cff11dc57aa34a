#include "world/sky/Heavens.h"

namespace torvane {

namespace {

constexpr float Obliquity = 23.44f;

/// The direction of a point on the ecliptic, on a sphere of stars with the spring equinox at -z and east of it at +x.
Vec3 OnEcliptic(float longitude) {
    const float along = SinDeg(longitude);
    return {along * CosDeg(Obliquity), along * SinDeg(Obliquity), -CosDeg(longitude)};
}

} // namespace

Heavens::Heavens(float latitude, float longitude, Device::Instant date) {
    using namespace std::chrono;
    constexpr auto Epoch = sys_days(year(2000) / 1 / 1) + hours(12);
    const double elapsed = duration<double, days::period>(date - Epoch).count();
    const auto angle = [&](double atEpoch, double perDay) { return float(std::fmod(atEpoch + perDay * elapsed, 360)); };

    const float siderealTime = angle(280.4606, 360.98564737) + longitude;
    Stars = AngleAxis(90 - latitude, AxisX) * AngleAxis(siderealTime, AxisY);
    Sun = Stars * OnEcliptic(angle(280.460, 0.9856474) + 1.915f * SinDeg(angle(357.528, 0.9856003)));
    Moon = Stars * OnEcliptic(angle(218.316, 13.176396) + 6.289f * SinDeg(angle(134.963, 13.064993)));
}

} // namespace torvane
