#include "sortie/pilot/HumanPilot.h"

#include "controls/InputKeys.h"
#include "engine/scene/Time.h"
#include "engine/ui/Localization.h"
#include "levels/Level.h"
#include "levels/lessons/Lessons.h"
#include "levels/steps/ControlNames.h"
#include "sortie/pilot/HumanLimits.h"

#include <algorithm>
#include <cmath>

namespace torvane {

namespace {

using namespace HumanLimits;

constexpr float FeetPerMinutePerKnot = 101.27f;
constexpr float MetresPerMile = 1852;
constexpr float FeetPerMetre = 3.281f;
/// Seconds on a briefing before it is started.
constexpr float Reading = 2;
/// How long a player's memory of the screen needs to be.
constexpr float Remembered = 2;
/// Between the two pictures that tell which way the figures go.
constexpr float Trend = 1;

constexpr int CruiseKnots = 350, ApproachKnots = 180, DeckKnots = 170;
constexpr float CruiseFeet = 2500, CircuitFeet = 3000;
/// Of the approach to a runway or a deck: the middle of the lens's band, which runs from 2.5 to 5 degrees.
constexpr float GlideSlope = 3.75f, DeckSlope = 3.75f;
/// Feet a minute less or more of sink when the lens shows high or low, and more when it shows the glide path, so as to
/// ride the band's lower half, which leads to the wires or the touch-down zone rather than past them.
struct LensAnswer {
    float High, Low, OnPath;
};
constexpr LensAnswer RunwayLens{500, 500, 150};
/// Low is mended the harder near a ship, as what lies below its glide is the stern.
constexpr LensAnswer DeckLens{500, 800, 100};
/// Metres from the wire aimed at.
constexpr float NearDeck = 700;
/// The least throttle there.
constexpr float DeckPower = 0.35f;
constexpr float ShipKnots = 20;
/// A runway's mark stands at its middle, this many metres beyond the touch-down.
constexpr float RunwayMarkBeyond = 1200;
/// Metres from the aim.
constexpr float ShortFinal = 1500;
constexpr float FlareFeet = 30, FlareSink = 400;
/// Degrees a second that a landing line may turn by, as the ship's heading wanders with the swell.
constexpr float SteadyLine = 0.5f;
/// Degrees off the line at which the alignment bar stops.
constexpr float BarStop = 19;
/// The height read on the ground or on a deck.
constexpr float OnTheWheels = 10;
/// The carrier's deck above the sea.
constexpr float DeckFeet = 75;

float TanDeg(float degrees) {
    return std::tan(degrees * DegToRad);
}

float AtanDeg(float ratio) {
    return std::atan(ratio) * RadToDeg;
}

template <class Kind>
bool IsLevel() {
    return dynamic_cast<const Kind*>(Level::ActiveLevel.Get()) != nullptr;
}

} // namespace

void HumanPilot::Act() {
    memory.push_back(Sight::Look());
    while (memory.size() > 2 && memory[1].Time < Time::Real() - Remembered) memory.pop_front();

    if (!Level::ActiveLevel->Started) {
        // The briefing is read first, and then started on the key that pauses the flight later.
        if (nextPress == 0) nextPress = Time::Real() + Reading;
        if (Time::Real() >= nextPress) PressOnce(Buttons::Pause);
    } else if (done) {
        screens.LeaveFlight();
    } else if (Time::Real() >= nextDecision) {
        nextDecision = Time::Real() + ThinkingTime;
        seen = Seen(SeeingDelay);
        earlier = Seen(SeeingDelay + Trend);
        if (seen && earlier && seen->Flying) Decide();
    }
    keys.Work();
}

const Sight* HumanPilot::Seen(float age) const {
    const float then = Time::Real() - age;
    const Sight* found = nullptr;
    for (const Sight& sight : memory)
        if (sight.Time <= then + 1e-4f) found = &sight;
    return found;
}

bool HumanPilot::Reads(std::string_view key) const {
    if (seen->Message.empty()) return false;
    const std::string text = NameControls(Localization::Get(key));
    // The box types its text letter by letter.
    const size_t compared = std::min({text.size(), seen->Message.size(), size_t{24}});
    return compared > 4 && text.compare(0, compared, seen->Message, 0, compared) == 0;
}

bool HumanPilot::PressOnce(std::string_view button) {
    constexpr float Answering = 1.5f;
    if (Time::Real() < nextPress) return false;
    keys.Tap(button);
    nextPress = Time::Real() + Answering;
    return true;
}

void HumanPilot::Decide() {
    pitch = seen->Pitch;
    bank = seen->Bank;
    if (Reads("msg_freeflight")) done = true;
    if (IsLevel<Level_Tutorial1>()) return Views();
    // The cockpit's own view hides the head-up display's readouts.
    if (!seen->Readouts) return SeeHeadUp();
    if (IsLevel<Level_Tutorial2>()) return Speeds();
    if (IsLevel<Level_Tutorial3>()) return Stick();

    const bool deck = seen->TargetName.starts_with("CAR");
    obeying = Obey();
    if (seen->Knots < 60 && !touched) Launch();
    else if (launching && seen->Feet < 400) FlyAway();
    else if (touched) Rollout(deck);
    else Approach(deck);
    launching = launching && seen->Feet < 400;
    Attitude();
}

bool HumanPilot::Obey() {
    const bool gearDown = Reads("msg_tutorial00_90") || Reads("msg_tutorial04_50") || Reads("msg_tutorial05_50");
    if (gearDown || Reads("msg_tutorial00_50")) Gear(gearDown);
    if (Reads("msg_tutorial00_30")) PressOnce(Buttons::Spoilers);
    if (Reads("msg_tutorial04_60") || Reads("msg_tutorial05_60")) Flaps(true);
    if (Reads("msg_tutorial00_20")) Throttle(1);
    else if (Reads("msg_tutorial00_80") || Reads("msg_tutorial04_40") || Reads("msg_tutorial05_40")) Throttle(0.2f);
    else return false;
    return true;
}

void HumanPilot::Views() {
    if (Reads("msg_tutorial01_130") || Reads("msg_tutorial01_140") || Reads("msg_tutorial01_150"))
        PressOnce(Buttons::View);
}

void HumanPilot::Speeds() {
    if (Reads("msg_tutorial02_50")) keys.Hold(Buttons::ThrottleUp, ThinkingTime);
    if (Reads("msg_tutorial02_60")) keys.Hold(Buttons::ThrottleDown, ThinkingTime);
    if (Reads("msg_tutorial02_90")) keys.Hold(Buttons::Spoilers, ThinkingTime);
    if (Reads("msg_tutorial02_120")) Gear(true);
    if (Reads("msg_tutorial02_140")) Gear(false);
}

void HumanPilot::Stick() {
    if (Reads("msg_tutorial03_80") || Reads("msg_tutorial03_90")) joined = true;
    if (joined) return Gates();
    if (Reads("msg_tutorial03_30")) pitch = -10;
    if (Reads("msg_tutorial03_40")) pitch = 10;
    if (Reads("msg_tutorial03_60")) bank = 45;
    if (Reads("msg_tutorial03_70")) bank = -45;
    Attitude();
}

/// Through the frames: the flight-path marker onto the target's mark, or else a turn as the radar points.
void HumanPilot::Gates() {
    HoldSpeed(300);
    if (seen->TargetMark && seen->PathMarker) {
        const Vec2 off = *seen->TargetMark - *seen->PathMarker;
        HeadFor(2 * off.x, 20);
        FlyPath(seen->Pitch + seen->PathMarker->y + 0.8f * off.y);
    } else {
        HeadFor(seen->TargetBearing.value_or(0));
        HoldHeight(static_cast<float>(seen->Feet));
    }
    Attitude();
}

void HumanPilot::Launch() {
    Throttle(1);
    if (seen->Throttle > 0.95f) PressOnce(Buttons::Spoilers);
    launching = true;
}

/// From the catapult or a runway: up, the gear away, and on to the target.
void HumanPilot::FlyAway() {
    Throttle(1);
    if (seen->GearDown && seen->Feet > 150) PressOnce(Buttons::GearDown);
    FlyPath(8);
}

void HumanPilot::Throttle(float setting) {
    const float off = setting - seen->Throttle;
    if (std::abs(off) < 0.03f) return;
    // The lever travels its whole way in about two seconds of a held key.
    keys.Hold(off > 0 ? Buttons::ThrottleUp : Buttons::ThrottleDown, std::min(2 * std::abs(off), ThinkingTime));
}

void HumanPilot::Gear(bool down) {
    if (seen->GearDown != down) PressOnce(Buttons::GearDown);
}

/// Only the full controls have a lever for them: the simple ones work the flaps by themselves.
void HumanPilot::Flaps(bool out) {
    if (!seen->Flaps) return;
    if (out && *seen->Flaps < 0.95f) PressOnce(Buttons::FlapsDown);
    if (!out && *seen->Flaps > 0.05f) PressOnce(Buttons::FlapsUp);
}

HumanPilot::Place HumanPilot::Locate(float aimShort) const {
    const float range = seen->TargetMiles * MetresPerMile;
    const float toTarget = seen->TargetBearing.value_or(0), runway = seen->RunwayBearing.value_or(toTarget);
    // In the frame of the nose: to the right, and ahead.
    const Vec2 fromTarget = -range * Vec2(SinDeg(toTarget), CosDeg(toTarget));
    const Vec2 along{SinDeg(runway), CosDeg(runway)}, across{CosDeg(runway), -SinDeg(runway)};
    return {Dot(fromTarget, along) + aimShort, Dot(fromTarget, across)};
}

void HumanPilot::Approach(bool deck) {
    constexpr float Entry = 9000, Joining = 1500;
    const Place place = Locate(deck ? 0 : RunwayMarkBeyond);
    const float out = -place.Beyond;
    const float runway = seen->RunwayBearing.value_or(seen->TargetBearing.value_or(0));

    // Over the deck the height is read above the deck.
    const bool down = seen->Feet < OnTheWheels && out < ShortFinal;
    if (deck && down && seen->Knots > 60) return Bolter();
    touched = touched || (down && (!deck || seen->Knots < 60));
    // Past the deck's wires, or half the runway gone, it is too late; and so is a line far off the centre.
    const float overshoot = deck ? 100 : RunwayMarkBeyond;
    const bool astray = out < ShortFinal && (std::abs(place.Right) > 200 || std::abs(runway) > 20);
    // A ship that comes onto a new course swings its deck across the approach: wait until it sails straight again.
    const bool swinging = std::abs(LineTurning()) > SteadyLine;
    if (joined && (out < -overshoot || astray || swinging)) joined = false;
    if (!joined) {
        // Towards a point on the extended line, far enough out to settle on it.
        const Vec2 entry = -Entry * Vec2(SinDeg(runway), CosDeg(runway)) -
                           (Vec2(place.Right * CosDeg(runway), -place.Right * SinDeg(runway)) +
                            place.Beyond * Vec2(SinDeg(runway), CosDeg(runway)));
        joined = !swinging &&
                 (Length(entry) < Joining ||
                  (out > 4000 && out < 12000 && std::abs(place.Right) < 0.1f * out + 100 && std::abs(runway) < 20));
        HeadFor(std::atan2(entry.x, entry.y) * RadToDeg);
        // Near the airbase high ground rises above the lesson's height.
        HoldHeight(seen->TargetMiles > 8 ? CruiseFeet : CircuitFeet);
        HoldSpeed(Length(entry) > 6000 ? CruiseKnots : ApproachKnots + 40);
        // Clean while far; a lesson asks for the gear and the flaps once the airbase is near.
        if (seen->TargetMiles > 8 && seen->Feet > 150) {
            Gear(false);
            Flaps(false);
        }
        return;
    }

    // Close in, the alignment bar tells how far off the line the aircraft is better than the radar's miles do.
    const bool barShows = seen->LineOffset && std::abs(*seen->LineOffset) < BarStop && out < ShortFinal * 2;
    const float right = barShows ? -std::max(out, 50.0f) * TanDeg(*seen->LineOffset) : place.Right;
    const float cut = std::clamp(AtanDeg(-right / (0.25f * std::max(out, 0.0f) + 200)), -40.0f, 40.0f);
    HeadFor(runway + cut, 25);
    HoldSpeed(deck ? DeckKnots : ApproachKnots);
    // Close to the deck the engines stay spooled, for a wire that is missed.
    if (deck && out < NearDeck && seen->Throttle < DeckPower) Throttle(DeckPower);
    Gear(true);
    Flaps(true);
    const float slope = deck ? DeckSlope : GlideSlope;
    // The sink that holds the glide, over a ship that sails on.
    const float closing = static_cast<float>(seen->Knots) - (deck ? ShipKnots : 0);
    const float sink = closing * FeetPerMinutePerKnot * TanDeg(slope);
    if (!deck && seen->Feet < FlareFeet && out < ShortFinal) {
        Throttle(0);
        ClimbAt(-FlareSink);
    } else if (seen->Lens >= 0) {
        // The lens tells high from low; it shows the glide through its middle band.
        const LensAnswer& answer = deck ? DeckLens : RunwayLens;
        const float correction = seen->Lens == 0 ? -answer.High : seen->Lens == 2 ? answer.Low : -answer.OnPath;
        ClimbAt(correction - sink);
    } else if (seen->TargetMark && seen->HeadUp && out < 4000) {
        // The mark's place below the horizon tells the glide far better than the height over the ground does.
        const float markBeyond = deck ? 0 : RunwayMarkBeyond;
        const float below = seen->Pitch + seen->TargetMark->y;
        const float shouldBe = -AtanDeg(std::max(out, 1.0f) * TanDeg(slope) / (std::max(out, 1.0f) + markBeyond));
        FlyPath(std::clamp(below + 1.5f * (below - shouldBe), -7.0f, 1.0f));
    } else if (out < ShortFinal) {
        // Near the end neither shows: the sink that held the glide holds it still.
        ClimbAt(-sink);
    } else {
        HoldHeight(std::max(out, 0.0f) * TanDeg(slope) * FeetPerMetre + (deck ? DeckFeet : 0));
    }
}

float HumanPilot::LineTurning() const {
    if (!seen->RunwayBearing || !earlier->RunwayBearing || !seen->HeadUp || !earlier->HeadUp) return 0;
    const float now = seen->Heading + *seen->RunwayBearing, before = earlier->Heading + *earlier->RunwayBearing;
    return DeltaAngle(before, now) / std::max(seen->Time - earlier->Time, 0.01f);
}

/// On the deck without a wire: full power and the nose up at once, as the deck runs out in a second or two.
void HumanPilot::Bolter() {
    constexpr float Rotation = 10, Pull = 0.3f;
    keys.Hold(Buttons::ThrottleUp, 2 * ThinkingTime);
    keys.Release(Key::Up);
    if (seen->Pitch < Rotation) keys.Hold(Key::Down, Pull);
    nose.NextPress = Time::Real() + Pull + SeeingDelay;
    FlyPath(Rotation);
    bank = 0;
    joined = false;
}

void HumanPilot::Rollout(bool deck) {
    Throttle(0);
    if (!deck) keys.Hold(Buttons::Spoilers, ThinkingTime);
    pitch = 0;
    bank = 0;
}

/// The nose stands above the path by the wing's angle of attack, which changes slowly.
void HumanPilot::FlyPath(float degrees) {
    constexpr float Steadying = 1.5f; // Seconds.
    const float knots = static_cast<float>(std::max(seen->Knots, 60));
    const float path =
        seen->PathMarker ? seen->Pitch + seen->PathMarker->y : AtanDeg(seen->Climb / (knots * FeetPerMinutePerKnot));
    incidence = Lerp(incidence, std::clamp(seen->Pitch - path, -5.0f, 15.0f), ThinkingTime / Steadying);
    pitch = std::clamp(degrees + incidence, -12.0f, 18.0f);
}

void HumanPilot::ClimbAt(float feetPerMinute) {
    const float knots = static_cast<float>(std::max(seen->Knots, 60));
    FlyPath(AtanDeg(feetPerMinute / (knots * FeetPerMinutePerKnot)));
}

void HumanPilot::HoldHeight(float feet) {
    ClimbAt(std::clamp((feet - static_cast<float>(seen->Feet)) * 3, -3000.0f, 3000.0f));
}

void HumanPilot::HoldSpeed(int knots) {
    if (obeying) return;
    const float trend = static_cast<float>(seen->Knots - earlier->Knots) / std::max(seen->Time - earlier->Time, 0.01f);
    const float off = static_cast<float>(knots) - (static_cast<float>(seen->Knots) + 3 * trend);
    if (std::abs(off) > 3) Throttle(std::clamp(seen->Throttle + 0.01f * off, 0.0f, 1.0f));
    if (off < -40) keys.Hold(Buttons::Spoilers, ThinkingTime);
}

/// A bearing behind the tail keeps the way round that was chosen, rather than swing from one to the other.
void HumanPilot::HeadFor(float bearing, float steepest) {
    constexpr float Behind = 150;
    float off = SignedAngle(bearing);
    if (std::abs(off) > Behind && off * turning < 0) off += 360 * turning;
    turning = off > 0 ? 1.0f : -1.0f;
    bank = std::clamp(1.5f * off, -steepest, steepest);
}

void HumanPilot::SeeHeadUp() {
    if (!seen->HeadUp && Time::Real() >= nextView) {
        keys.Tap(Buttons::View);
        nextView = Time::Real() + 1;
    }
}

float HumanPilot::Feel::PressFor(float degrees) const {
    // A key's answer starts at once with a step of its own, and then grows at its rate for as long as it is held.
    return (degrees - Step) / Rate;
}

/// One axis: a press sized to the error, and then a wait to see what it did before the next.
void HumanPilot::Correct(Axis& axis, float error, Key more, Key less) {
    constexpr float Settling = 0.15f;
    if (Time::Real() < axis.NextPress) return;
    keys.Release(error > 0 ? less : more);
    if (std::abs(error) < axis.Hand.Deadband) return;
    const float press = std::min(axis.Hand.PressFor(std::abs(error)), axis.Hand.LongestPress);
    keys.Hold(error > 0 ? more : less, press);
    axis.NextPress = Time::Real() + std::max(press, ShortestPress) + SeeingDelay + Settling;
}

void HumanPilot::Attitude() {
    if (!seen->HeadUp) return SeeHeadUp();
    Correct(roll, DeltaAngle(seen->Bank, bank), Key::Right, Key::Left);
    // The nose comes up with the arrow that points down.
    Correct(nose, pitch - seen->Pitch, Key::Down, Key::Up);
}

} // namespace torvane
