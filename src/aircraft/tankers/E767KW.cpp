/*
 * Flies the tanker straight ahead from a random heading and takes it through one refuelling. Until
 * the fuel is delivered, each running step goes to Serve, which watches the player's distance,
 * greets, and counts the refuelling down. StartRefueling comes from outside, on contact, and sets
 * the flag that this countdown waits for. Afterwards a last countdown ends in Leave.
 */
#include "aircraft/tankers/E767KW.h"

#include "aircraft/Aircraft.h"
#include "cockpit/AudioRadio.h"
#include "cockpit/GUIMessage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "navigation/KW_NavigationManager.h"
#include "world/KW_WorldManager.h"

namespace torvane {

namespace {

// The gap between them keeps the probe from flickering at the edge.
constexpr float GreetingRange = 5000, PartingRange = 6000;

} // namespace

void E767KW::OnCreate() {
    Object().SetEulerAngles(AxisY * static_cast<float>(Random::Range(0, 360)));
}

void E767KW::OnStep(float dt) {
    if (!Master::IsPlayRunning()) return;
    Object().MoveLocal(AxisZ * Speed * dt);
    if (!refueled) return Serve(*Level::ActiveLevel->ActiveAircraft, dt);
    refueledLeft -= dt;
    if (refueledLeft < 0) Leave();
}

void E767KW::Serve(Aircraft& aircraft, float dt) {
    timeLimitLeft -= dt;
    const float distance = Distance(aircraft.Object().Position(), Object().Position());
    // The waiting time runs at any distance but is acted on only out here, so a player who is
    // already close is not abandoned. Withdrawing from 4900 m to 5500 m changes nothing; beyond
    // 6000 m the preparation is undone once, and a return within 5000 m brings a new greeting.
    if (distance > PartingRange) {
        if (timeLimitLeft < 0) Leave();
        if (std::exchange(prepared, false)) aircraft.PrepareRefueling(false);
    } else if (distance < GreetingRange && !prepared) {
        prepared = true;
        aircraft.PrepareRefueling(true);
        Level::ActiveLevel->GUIMessage->DisplayMessage(Localization::Get("msg_refuel"), 6, 7);
        Level::ActiveLevel->Radio->AddAudioMessage("approachrefuel");
    } else if (distance < GreetingRange && refueling) {
        // The countdown advances only within the greeting range; further out it holds its value.
        refuelingLeft -= dt;
        if (refuelingLeft >= 0) return;
        refueling = false;
        refueled = true;
        RefuelTrigger->SetEnabled(false);
        aircraft.StopRefueling();
    }
}

void E767KW::StartRefueling() {
    Log::Info("REFUEL");
    Level& level = *Level::ActiveLevel;
    level.ActiveAircraft->StartRefueling(Object().Position(), Object().EulerAngles(), Speed, true);
    level.GUIMessage->DisplayMessage(Localization::Get("msg_refueling"), 12);
    refueling = true;
}

void E767KW::Leave() {
    if (KW_NavigationManager* navigation = KW_NavigationManager::instance) navigation->SetTarget(navigation->PrevIdent);
    if (KW_WorldManager* world = KW_WorldManager::instance) world->RemoveElement(Object());
    SetEnabled(false);
    Object().Destroy();
}

void E767KW::OnDisable() {
    const Level* level = Level::ActiveLevel;
    if (level && level->ActiveAircraft) level->ActiveAircraft->SetRefuelEnabled(false);
}

} // namespace torvane
