/*
 * Reduces a weather report to one cloud layer, one weather type and a wind. ReadWeatherReport
 * splits the text into groups, drops those after the observation and hands the rest to the readers
 * for clouds, type and wind. The clouds come first because TypeOf needs their cover to tell rain
 * from a storm.
 */
#include "navigation/WeatherReport.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/maths/Units.h"
#include "navigation/KW_Weather.h"

namespace torvane {

namespace {

using Groups = std::vector<std::string_view>;

constexpr float MetresPerHundredFeet = 30.48f;

struct CloudLayer {
    KW_CloudType Cover = KW_CloudType::None;
    float Base = 0;
};
constexpr CloudLayer ClearSky{KW_CloudType::None, 3000};

Groups ObservedGroups(std::string_view report) {
    constexpr std::array<std::string_view, 4> Endings{"RMK", "TEMPO", "BECMG", "NOSIG"};
    Groups groups = Text::Split(report, ' ');
    // Without an ending nothing is erased. Of "-RA BKN010 TEMPO TS" the first two groups stay, so
    // the type is Rain and not Storm.
    groups.erase(std::ranges::find_first_of(groups, Endings), groups.end());
    return groups;
}

CloudLayer LayerOf(std::string_view group) {
    using enum KW_CloudType;
    constexpr std::pair<std::string_view, KW_CloudType> Covers[] = {
        {"FEW", Few}, {"SCT", Scattered}, {"BKN", Broken}, {"OVC", Overcast}};

    if (group == "CAVOK") return ClearSky;
    // BKN025 gives Broken at 25 x 30.48 = 762 m, and letters after the sixth are ignored.
    // Unreadable digits give a base of 0, which HighestLayer passes over.
    for (const auto& [code, cover] : Covers)
        if (group.starts_with(code) && group.size() >= 6)
            return {cover, Text::ParseInt(group.substr(3, 3)).value_or(0) * MetresPerHundredFeet};
    return {};
}

CloudLayer HighestLayer(const Groups& groups) {
    // Only a greater base replaces the layer, so FEW020 BKN080 gives Broken at 2438.4 m, and of
    // two layers at one height the first stays.
    CloudLayer highest;
    for (std::string_view group : groups)
        if (const CloudLayer layer = LayerOf(group); layer.Base > highest.Base) highest = layer;
    return highest.Base > 0 ? highest : ClearSky;
}

/// A variable or unreadable direction or speed is left to chance.
void ReadWind(std::string_view group, KW_Weather& weather) {
    if (group.size() < 7 || !(group.ends_with("KT") || group.ends_with("MPS"))) return;
    const std::optional<int> direction = Text::ParseInt(group.substr(0, 3));
    // 24015G25KT gives 240 degrees and 15 knots, without the gust. VRB03KT has no readable
    // direction, so one is drawn at random.
    const std::optional<int> speed = Text::ParseInt(group.substr(3, 2));
    const float unit = Text::Contains(group, "KT") ? Units::Knot : 1;
    weather.WindDirection = direction ? *direction : Random::Range(0.0f, 359.0f);
    weather.Wind = speed ? *speed * unit : Random::Range(0.0f, 10.0f);
}

bool Mentions(std::string_view group, std::initializer_list<std::string_view> codes) {
    return std::ranges::any_of(codes, [&](std::string_view code) { return Text::Contains(group, code); });
}

/// Convection outranks precipitation, of which the last reported counts, and that outranks poor visibility.
KW_WeatherType TypeOf(const Groups& groups, KW_CloudType cover) {
    using enum KW_WeatherType;
    KW_WeatherType type = Clear;
    for (std::string_view group : groups) {
        if (Mentions(group, {"SH", "TS", "FC", "SQ"})) return Storm;
        // Codes match anywhere in a group, and snow is tested before rain, so -RASN gives Snow.
        // Fog is set only while the type is Clear, so mist reported after rain does not replace
        // it.
        if (Mentions(group, {"SN", "SG", "PL", "GR", "GS", "IC"})) type = Snow;
        else if (Mentions(group, {"DZ", "RA"})) type = cover == KW_CloudType::Overcast ? Storm : Rain;
        else if (type == Clear && Mentions(group, {"BR", "FG", "FU", "VA", "SA", "HZ", "PO", "SS", "DS", "DU"}))
            type = Fog;
    }
    return type;
}

} // namespace

void ReadWeatherReport(std::string_view report, KW_Weather& weather) {
    const Groups groups = ObservedGroups(report);
    const CloudLayer clouds = HighestLayer(groups);
    weather.CloudType = clouds.Cover;
    weather.CloudsBase = clouds.Base;
    weather.WeatherType = TypeOf(groups, clouds.Cover);
    for (std::string_view group : groups) ReadWind(group, weather);
}

} // namespace torvane
