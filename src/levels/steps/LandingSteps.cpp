/*
 * Judges landings from the aircraft's state. The shared Update asks the virtual HasLanded and then
 * calls the virtual Land, so most kinds replace just the test or the ending. Touch-and-go stands
 * apart, with a two-phase check of its own.
 */
#include "levels/steps/LandingSteps.h"

#include "aircraft/Aircraft.h"
#include "cockpit/AudioRadio.h"
#include "engine/platform/Settings.h"
#include "levels/Level.h"

namespace torvane {

using enum eAereoState;

LevelStep_Landing& LevelStep_Landing::ClearsToLand() {
    Says("msg_clearedland");
    GearDownMessage = TextMessageEntity::CreateLocalized("msg_clearedland_geardown");
    return *this;
}

void LevelStep_Landing::DisplayStartMessage() const {
    const eGearState gear = Player().LandingGearState;
    const bool gearComing = gear == eGearState::DOWN || gear == eGearState::TODOWN;
    // The gear-down text needs both a prepared message and gear that is down or moving down;
    // otherwise the ordinary message plays.
    if (!GearDownMessage || !gearComing) return LevelStep::DisplayStartMessage();
    ActiveLevel().StartDisplayCurrentstepMessage(GearDownMessage->delay, AudioClipName, &*GearDownMessage);
}

void LevelStep_Landing::Update(float dt) {
    LevelStep::Update(dt);
    if (HasLanded()) Land();
}

bool LevelStep_Landing::HasLanded() const {
    const eAereoState state = Player().Stato;
    // The first three states count at any speed, while plain ground contact counts only below a
    // speed of 2.
    return state == ATTERRATOBASE || state == ATTERRATOHANGAR || state == APPONTATO ||
           (state == ATERRA && Player().Velocita < 2);
}

bool LevelStep_LandingAirbase::IsParkedAt(std::string_view airbase) {
    const eAereoState state = Player().Stato;
    return (state == ATTERRATOBASE || state == ATTERRATOHANGAR) && Player().AtterratoIn == airbase;
}

bool LevelStep_LandingAirbase::HasLanded() const {
    // Without a target name no airbase matches, so the step cannot end.
    return TargetName && IsParkedAt(*TargetName);
}

void LevelStep_LandingAirbase::Land() {
    Settings::SetInt("LANDAIRBASE", Settings::GetInt("LANDAIRBASE") + 1);
    AccomplishAndClear();
}

bool LevelStep_LandingHangar::HasLanded() const {
    // An unset TargetName equals no string, so this too stays false without a target.
    return Player().Stato == ATTERRATOHANGAR && Player().AtterratoIn == TargetName;
}

bool LevelStep_LandingCarrier::HasLanded() const {
    return Player().Stato == APPONTATO;
}

bool LevelStep_LandingWater::HasLanded() const {
    return Player().Stato == AMMARATO;
}

void LevelStep_LandingNear::Update(float dt) {
    // Moving off or away pauses the timer without refilling it: after 0.4 s near the target, 0.6 s
    // remain to be served.
    if (!HasLanded() || !(DistanceToTarget() < Distance)) return;
    timeleft -= dt;
    if (timeleft < 0) Land();
}

void LevelStep_TouchAndGo::Init() {
    LevelStep::Init();
    touched = false;
}

void LevelStep_TouchAndGo::Update(float /*dt*/) {
    const Aircraft& aircraft = Player();
    // Speed matters only after the touch, and is tested before height, so an aircraft that has
    // become too slow fails even if it is already high enough. The update that notices the touch
    // tests nothing else.
    if (!touched) {
        touched = aircraft.Stato == ATERRA;
    } else if (aircraft.Velocita < LeastSpeed) {
        Fail("msg_speedfailed");
    } else if (aircraft.Stato == INVOLO && aircraft.Altitude > Distance) {
        ActiveLevel().Radio->AddAudioOkMessage();
        Accomplish();
    }
}

} // namespace torvane
