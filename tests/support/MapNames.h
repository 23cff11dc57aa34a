#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "map/MapManager.h"
#include "map/PinBase.h"

#include <string>
#include <vector>

namespace torvane {

/// A name that a map shows, and where.
struct MapName {
    const MapPin* Pin;
    Rect Box; ///< On the screen, with the description under it where that shows.
};

/// The names of a map's shown pins.
inline std::vector<MapName> ShownNames(MapManager& map) {
    std::vector<MapName> names;
    const auto box = [&](const Label& label) {
        const Vec2 size = label.PrintedSize(), corner = -label.Pivot * size;
        const auto onScreen = [&](Vec2 local) {
            return Vec2(map.MapCamera().WorldToScreen(label.Object().TransformPoint({local, 0})));
        };
        const Vec2 a = onScreen(corner), b = onScreen(corner + size);
        return std::pair(glm::min(a, b), glm::max(a, b));
    };
    const auto showing = [](const Handle<Label>& label) {
        return label && label->Object().IsActive() && !label->Text.empty();
    };
    for (const auto& pin : map.VisiblePins) {
        const auto* shown = pin->PinObject ? pin->PinObject->Get<PinBase>() : nullptr;
        if (!shown || !showing(shown->Title)) continue;
        auto [low, high] = box(*shown->Title);
        if (showing(shown->Description)) {
            const auto [under, over] = box(*shown->Description);
            low = glm::min(low, under);
            high = glm::max(high, over);
        }
        names.push_back({pin.get(), Rect{low, high - low}});
    }
    return names;
}

/// The names that run into one another, but for those that always show, such as the route's.
inline std::vector<std::string> Crossings(const std::vector<MapName>& names) {
    std::vector<std::string> crossings;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const MapPin &first = *names[i].Pin, &second = *names[j].Pin;
            if (first.Force == MapPin::ForceType::ShowAlways && second.Force == MapPin::ForceType::ShowAlways) continue;
            const Rect &a = names[i].Box, &b = names[j].Box;
            if (a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y)
                crossings.push_back(first.Title + " and " + second.Title);
        }
    return crossings;
}

} // namespace torvane
