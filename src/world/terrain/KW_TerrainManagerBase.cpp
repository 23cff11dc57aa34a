/*
 * Runs a load one stage a frame, reports progress to a listener, and once loaded tells the world
 * manager at each step where the aircraft is. Derived classes supply the stages and the conversion
 * to coordinates.
 */
#include "world/terrain/KW_TerrainManagerBase.h"

#include "aircraft/Aircraft.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "world/KW_WorldManager.h"
#include "world/sky/KW_SkyDome.h"

namespace torvane {

void KW_TerrainManagerBase::LoadWorld(IUpdateProgress* updateProgress) {
    Object().SetActive(true);
    listener = dynamic_cast<Behaviour*>(updateProgress);
    index = 0;
    Loaded = false;
    IsLoading = true;
    BeginLoad(KW_WorldManager::instance->CurrentCoordinate());
}

void KW_TerrainManagerBase::Unload() {
    // Delayed calls go first, so that none, such as the `setSplats` set up by a shift, runs after
    // the ground is gone.
    CancelAllCalls();
    Loaded = IsLoading = false;
    Clear();
    Object().SetActive(false);
}

void KW_TerrainManagerBase::OnFrame(float /*dt*/) {
    // `IsLoading` alone is not enough: it is also set during a shift, when `Loaded` keeps the
    // stages from running again.
    if (Loaded || !IsLoading) return;
    const int stage = index++;
    RunStage(stage);
    if (stage == LastStage()) FinishLoad();
    // After the last stage the listener hears `Completed` first and this final progress second.
    if (Listener()) Listener()->UpdateProgress(ProgressAfter(stage));
}

void KW_TerrainManagerBase::FinishLoad() {
    Loaded = true;
    IsLoading = false;
    KW_WorldManager::instance->Repos();
    KW_SkyDome::instance->refreshSkyboxCube();
    if (Listener()) Listener()->Completed();
}

void KW_TerrainManagerBase::OnStep(float /*dt*/) {
    if (Master::Replay || !Loaded) return;
    const Vec3 aircraft = Level::ActiveLevel->ActiveAircraft->Object().Position();
    const KW_Coordinate place = Locate(aircraft);
    // Written before `KeepUpWith`, because leaving the block reloads the world from these values.
    KW_WorldManager::instance->CurrentLatitude = place.Latitude;
    KW_WorldManager::instance->CurrentLongitude = place.Longitude;
    if (!IsLoading) KeepUpWith(aircraft);
}

} // namespace torvane
