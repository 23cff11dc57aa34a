/*
 * Computes the sun's zenith from a place and a UTC moment: the date gives the year angle, from
 * which the equation of time and the declination follow, and these combine with the clock time
 * into the hour angle.
 */
#include "navigation/KW_SolarZenith.h"

#include "engine/core/Maths.h"

namespace torvane::KW_SolarZenith {

namespace {

using namespace std::chrono;

/// Minutes by which the true sun runs ahead of the mean one; `year` is the year's angle in radians.
float EquationOfTime(float year) {
    return 229.18f * (0.000075f + 0.001868f * std::cos(year) - 0.032077f * std::sin(year) -
                      0.014615f * std::cos(2 * year) - 0.040849f * std::sin(2 * year));
}

/// Radians.
float Declination(float year) {
    return 0.006918f - 0.399912f * std::cos(year) + 0.070257f * std::sin(year) - 0.006758f * std::cos(2 * year) +
           0.000907f * std::sin(2 * year) - 0.002697f * std::cos(3 * year) + 0.00148f * std::sin(3 * year);
}

} // namespace

float ComputeSolarZenith(float latitude, float longitude, Device::Instant date) {
    const sys_days day = floor<days>(date);
    const days sinceNewYear = day - sys_days(year_month_day(day).year() / January / 1);
    const seconds timeOfDay = floor<seconds>(date - day);

    // Days count from 0 and hours from noon, so 1 January at 12:00 gives an angle of 0.
    const float yearAngle = 2 * Pi / 365 * (sinceNewYear.count() + (floor<hours>(timeOfDay).count() - 12) / 24.0f);
    // Each degree of longitude shifts solar time by 4 minutes. At 15 degrees east, 11:00 UTC gives
    // 660 + 60 = 720 minutes, an hour angle of 0, before the equation of time.
    const float solarMinutes = timeOfDay.count() / 60.0f + 4 * longitude + EquationOfTime(yearAngle);
    const float hourAngle = solarMinutes / 4 - 180;
    const float declination = Declination(yearAngle);
    const float cosine =
        SinDeg(latitude) * std::sin(declination) + CosDeg(latitude) * std::cos(declination) * CosDeg(hourAngle);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(Clamp(cosine, -1, 1)) * RadToDeg;
}

float ConvertToJulian2000(Device::Instant date) {
    return (floor<hours>(date) - sys_days(2000y / January / 1)).count() / 24.0f;
}

} // namespace torvane::KW_SolarZenith
