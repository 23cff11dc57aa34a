/*
 * Reads the level catalogue from YAML and builds the `PlayBox` list from it. `LoadPlayBoxes` walks
 * the groups and their entries, and `ReadEntry` lets an entry override most of its group's fields.
 * `Find` searches the finished list, so it yields null until the catalogue has been loaded.
 */
#include "engine/core/Data.h"
#include "levels/PlayBox.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// `names` lists the enumeration's values in their order.
template <class Enum>
Enum ReadEnum(const Data& value, std::initializer_list<std::string_view> names) {
    const auto* const found = std::ranges::find(names, value.As<std::string>());
    if (found == names.end()) value.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The position in the list becomes the value: "Rain" is at 2 and gives the enumerator with
    // value 2. Reordering the enumeration without its list would silently change the meaning of
    // the catalogue.
    return static_cast<Enum>(found - names.begin());
}

KW_Weather ReadWeather(const Data& weather) {
    if (!weather) return KW_Weather::GetFromSettings();
    // Hour, type, clouds and base are read as required values, whereas wind and its direction fall
    // back to 0.
    return {weather["Hour"].As<float>(),
            ReadEnum<KW_WeatherType>(weather["Type"], {"Clear", "Fog", "Rain", "Storm", "Snow"}),
            ReadEnum<KW_CloudType>(weather["Clouds"], {"None", "Few", "Scattered", "Broken", "Overcast"}),
            weather["Base"].As<float>(),
            weather["Wind"].Or(0.0f),
            weather["From"].Or(0.0f)};
}

std::shared_ptr<PlayBox> ReadEntry(const Data& group, const Data& entry, int index) {
    // Whole fields are replaced, not merged: an entry with its own "Weather" takes nothing from
    // the group's.
    const auto field = [&](std::string_view key) { return entry[key] ? entry[key] : group[key]; };
    const auto text = [&](std::string_view key) { return field(key).Or(std::string()); };
    // Read from the group alone, so its entries share one type.
    const auto type = ReadEnum<PlayBox::PlayBoxType>(
        group["Type"], {"Mission", "Challenge", "FreeFlight", "Tutorials", "Competition", "FlightSimulator"});
    auto box = std::make_shared<PlayBox>(entry["ID"].As<std::string>(), text("Scenario"), text("Aircraft"),
                                         text("Scene"), field("Tab").Or(0), index, entry["Level"].As<std::string>(),
                                         text("OldRecord"), text("Next"), type, ReadWeather(field("Weather")));
    // Comes after construction because the constructor derives this flag from the type, and the
    // catalogue may override it.
    field("RandomAircraft").ReadInto(box->randomAircraft);
    return box;
}

} // namespace

void PlayBox::LoadPlayBoxes() {
    PlayBoxes.clear();
    AchievementsUnlocked.clear();
    for (const Data& group : Data::Load("catalogue/levels.yaml").Items()) {
        // Restarts for each group, and is raised before use, so the first entry gets 1.
        int index = 0;
        for (const Data& entry : group["Entries"].Items()) PlayBoxes.push_back(ReadEntry(group, entry, ++index));
    }
}

std::shared_ptr<PlayBox> PlayBox::Find(std::string_view id) {
    // With duplicate ids the earlier entry in the catalogue is found.
    const auto found = std::ranges::find(PlayBoxes, id, &PlayBox::ID);
    return found != PlayBoxes.end() ? *found : nullptr;
}

} // namespace torvane
