/*
 * Keeps the own aircraft's pin in step with the flight. Each frame copies the world's latitude and
 * longitude and the aircraft's heading into the shared MapPin, then places and turns the objects
 * from it. The map is centred last, with the new position.
 */
#include "map/PinAircraft.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "levels/Level.h"
#include "map/MapManager.h"
#include "map/MapPin.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {

void PinAircraft::OnStart() {
    PinSelectable::OnStart();
    for (const auto& icon : aircraft)
        if (icon && mapPin) icon->SetEulerAngles({0, 0, -mapPin->Angle});
}

void PinAircraft::OnFrame(float dt) {
    PinSelectable::OnFrame(dt);
    // Real time keeps the figure updating even when game time stands still.
    valueUpdate += Time::RealDelta();
    if (valueUpdate > TextPeriod && compassText && mapPin) {
        // The two remainders bring any angle into 0 to 360: -90 gives 270, and 365 gives 5, shown
        // as 005. The fraction is cut off, so 359.9 reads 359.
        const int heading = static_cast<int>(std::fmod(std::fmod(mapPin->Angle, 360.0f) + 360, 360.0f));
        compassText->Text = fmt::format("{:03}", heading);
        valueUpdate = 0;
    }
    KW_WorldManager* world = KW_WorldManager::instance.Get();
    MapManager* map = MapManager::ActiveMapManager.Get();
    if (!mapPin || !world || !map) return;

    mapPin->Latitude = world->CurrentLatitude;
    mapPin->Longitude = world->CurrentLongitude;
    if (Level::ActiveLevel && Level::ActiveLevel->ActiveAircraft)
        mapPin->Angle = Level::ActiveLevel->ActiveAircraft->Object().EulerAngles().y - world->PoleHeading;
    Object().SetPosition(map->CalculatePosition(mapPin->Latitude, mapPin->Longitude));

    // In polar mode the longitude turns both the compass and the icons: with angle 30 and
    // longitude 20, the compass stands at 20 and the icons at -10. Elsewhere the compass stays at
    // 0.
    const bool polar = world->Polar();
    if (compass) compass->SetEulerAngles({0, 0, polar ? mapPin->Longitude : 0});
    for (const auto& icon : aircraft)
        if (icon) icon->SetEulerAngles({0, 0, -(mapPin->Angle - (polar ? mapPin->Longitude : 0))});
    if (!map->FirstMoved) map->ZoomImmediate(mapPin->Latitude, mapPin->Longitude);
}

} // namespace torvane
