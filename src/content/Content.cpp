/*
 * Hands the engine the game's scenes and templates by calling a series of registration functions,
 * one after another. It holds no data and passes on no result, as the functions themselves do the
 * work. A new area of content needs its header included here and its own call in the list.
 */
#include "content/Content.h"

#include "content/aircraft/AircraftTemplates.h"
#include "content/aircraft/FleetTemplates.h"
#include "content/aircraft/TrafficTemplates.h"
#include "content/airports/AirportTemplates.h"
#include "content/cockpit/Cockpits.h"
#include "content/environment/Environment.h"
#include "content/levels/LevelTemplates.h"
#include "content/map/MapContent.h"
#include "content/menu/MenuScenes.h"
#include "content/remote/RemoteContent.h"
#include "content/scenery/Carriers.h"
#include "content/scenery/Scenarios.h"
#include "content/ui/MenuKit.h"
#include "content/world/WorldScene.h"

namespace torvane {

void RegisterContent() {
    RegisterRemoteContent();
    RegisterEnvironment();
    RegisterFleetTemplates();
    RegisterMenuMusic();
    RegisterMenuScenes();
    RegisterAircraftTemplates();
    RegisterCockpits();
    RegisterTrafficTemplates();
    RegisterCarriers();
    RegisterScenarios();
    RegisterLevels();
    RegisterWorldScene();
    RegisterMapContent();
    RegisterAirportTemplates();
}

} // namespace torvane
