/*
 * Keeps a flight's target as either a scene tag or a world waypoint, never both, and turns it into
 * the guidance in `NavigationState`. SetTargetTag and SetWaypoint make the selection and record
 * its name in currentIdent, by which a lost target is looked up again. UpdateEvery gathers the
 * tags, recovers the target, raises the event and then measures a waypoint. OnFrame measures a tag
 * and hands its selected approach to the beam calculator if there is one, or else to plain
 * geometry.
 */
#include "navigation/KW_NavigationManager.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "levels/Level.h"
#include "navigation/KW_AccurateILSCalculator.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {

namespace {

// Without a snapshot a default vector takes the aircraft's place, so distances can still be
// computed.
Vec3 AircraftPosition() {
    const StateManager* snapshot = StateManager::ActiveStateManager;
    return snapshot ? snapshot->AircraftPosition : Vec3();
}

/// The first of the world's waypoints whose `field` is `id`; a scene without a world has none.
std::shared_ptr<const KW_Waypoint> FindWaypoint(std::string KW_Waypoint::*field, std::string_view id) {
    if (const KW_WorldManager* world = KW_WorldManager::instance)
        for (const auto& waypoint : world->Waypoints)
            if (*waypoint.*field == id) return waypoint;
    return nullptr;
}

} // namespace

// ilsIndex stays within a filled list: SetTargetTag zeroes it, NextILS wraps it and SetTarget
// checks it. The handle itself may have become null, so callers must test the result.
KW_ILS* KW_NavigationManager::CurrentILS() const {
    return ILSs.empty() ? nullptr : ILSs[ilsIndex].Get();
}

float KW_NavigationManager::ApproachAside() const {
    if (Mirrored) return Mirrored->Aside;
    // The beam's camera looks back at the aircraft, so its right is the pilot's left.
    if (AccurateILSCalculator) return NavigationState.VAngle * AccurateILSCalculator->HalfBeamDegrees().x;
    return NavigationState.HAngle;
}

std::optional<float> KW_NavigationManager::ApproachHeading() const {
    // A marker in this scene takes precedence over the host's approach, here and in MeasuresBeam.
    if (const KW_ILS* marker = CurrentILS()) return marker->Object().EulerAngles().y;
    if (Mirrored) return Mirrored->RunwayHeading;
    return std::nullopt;
}

bool KW_NavigationManager::MeasuresBeam() const {
    if (CurrentILS()) return AccurateILSCalculator != nullptr;
    return Mirrored && Mirrored->Beam;
}

void KW_NavigationManager::SetTarget(std::string_view objectId) {
    // Returning early keeps the approach already selected; going on would set ilsIndex back to 0.
    if (currentIdent == objectId) return;
    if (TargetTag* tag = FindTag(objectId)) return SetTargetTag(tag);

    std::shared_ptr<const KW_Waypoint> waypoint = FindWaypoint(&KW_Waypoint::Ident, objectId);
    if (!waypoint) waypoint = FindWaypoint(&KW_Waypoint::uid, objectId);
    if (!waypoint) waypoint = KW_Main::getAirport(objectId);
    SetWaypoint(waypoint);
}

void KW_NavigationManager::SetTarget(const KW_NavigationTarget& target) {
    if (target.Waypoint) return SetWaypoint(target.Waypoint);
    SetTarget(target.Ident);
    // Applied even when the call above returned early, which is how another approach of the same
    // tag is chosen. An index outside the list, such as 3 with two approaches, becomes 0.
    ilsIndex = target.ILSIndex >= 0 && target.ILSIndex < std::ssize(ILSs) ? target.ILSIndex : 0;
}

void KW_NavigationManager::SetTargetTag(TargetTag* target) {
    currentWaypoint.reset();
    currentTargetTag = target;
    ILSs.clear();
    // currentIdent is left as it was, so the next refresh can look for a target of that name.
    if (!target) return;

    currentIdent = target->Name;
    std::vector<KW_ILS*> markers = target->Object().GetAllInChildren<KW_ILS>();
    // A stable sort leaves markers of equal runwayOrder in the order in which the search found
    // them.
    std::ranges::stable_sort(markers, {}, &KW_ILS::runwayOrder);
    ILSs.assign(markers.begin(), markers.end());
    ilsIndex = 0;
}

void KW_NavigationManager::SetWaypoint(std::shared_ptr<const KW_Waypoint> waypoint) {
    currentWaypoint.reset();
    if (!waypoint) return;

    // With no tag of that name this passes null, which clears the old tag and its approaches
    // before the waypoint is stored.
    SetTargetTag(FindTag(waypoint->Ident));
    if (!currentTargetTag) {
        // An airport goes by its ident because RecoverTarget compares this name with those of the
        // tags.
        currentIdent = waypoint->isAirport() ? waypoint->Ident : waypoint->uid;
        currentWaypoint = std::move(waypoint);
    }
    // Measures the new target without waiting for the next refresh. When RecoverTarget is the
    // caller, this runs nested in another UpdateEvery; it goes no deeper, because a tag or a
    // waypoint is then set.
    UpdateEvery();
}

void KW_NavigationManager::NextTargetTag() {
    // With three approaches, presses go from index 0 to 1 to 2; the next one wraps to 0, gives
    // false and so moves on to another tag.
    if (NextILS()) return;
    const auto selectable = [](const TargetTag* tag) { return tag && tag->IsWaypoint; };
    const auto current = std::ranges::find(TargetTags, currentTargetTag.Get(), &Handle<TargetTag>::Get);
    // A current tag that is not in the list yields the end iterator, which must not be advanced.
    // The search then finds nothing and starts again from the front, as it does after the last
    // tag.
    auto next = std::find_if(current == TargetTags.end() ? current : current + 1, TargetTags.end(), selectable);
    if (next == TargetTags.end()) next = std::ranges::find_if(TargetTags, selectable);
    SetTargetTag(next == TargetTags.end() ? nullptr : next->Get());
}

bool KW_NavigationManager::NextILS() {
    if (!CurrentILS()) return false;
    ilsIndex = int((ilsIndex + 1) % std::ssize(ILSs));
    return ilsIndex != 0;
}

void KW_NavigationManager::OnCreate() {
    instance = this;
}

void KW_NavigationManager::OnFrame(float /*dt*/) {
    if (!currentTargetTag) return;
    const SceneObject& target = currentTargetTag->Object();
    NavigationState.Ident = NavigationState.Description = currentTargetTag->Name;
    NavigationState.Orientation = target.EulerAngles();
    NavigationState.PointAt(target.Position(), AircraftPosition());

    const KW_ILS* approach = CurrentILS();
    NavigationState.isILSAvailable = approach != nullptr;
    if (!approach) return;
    // Must follow the general values above: MeasureBeam replaces the tag's Description and
    // Orientation with those of the runway.
    if (AccurateILSCalculator) MeasureBeam(*approach);
    else MeasureApproach(*approach);
}

void KW_NavigationManager::UpdateEvery() {
    if (IsMirror) return;
    GatherTags();
    RecoverTarget();
    TargetsRefreshed.Raise();
    // A tag's values belong to OnFrame, so they must not be reset here.
    if (currentTargetTag) return;
    ResetState();
    if (currentWaypoint) MeasureWaypoint();
}

TargetTag* KW_NavigationManager::FindTag(std::string_view name) const {
    for (TargetTag* tag : TargetTags)
        if (tag && tag->Name == name) return tag;
    return nullptr;
}

void KW_NavigationManager::GatherTags() {
    // Handles that have become null go first, since the last loop uses each tag without testing
    // it. A tag that is merely disabled stays.
    std::erase(TargetTags, nullptr);
    for (TargetTag* tag : TargetTag::AllTargetTags)
        if (tag && tag->Enabled() && std::ranges::count(TargetTags, tag, &Handle<TargetTag>::Get) == 0)
            TargetTags.emplace_back(tag);
    // Coming within a tag's own Distance marks it as a waypoint, the condition for NextTargetTag
    // to offer it.
    for (TargetTag* tag : TargetTags)
        if (Distance(AircraftPosition(), tag->Object().Position()) < tag->Distance) tag->SetIsWaypoint();
}

/// An airport is a waypoint from afar and a tag while its tile is loaded; the target follows it by name, both ways.
void KW_NavigationManager::RecoverTarget() {
    if (currentTargetTag) return;
    // Tried even while a waypoint is held: once an airport's tag appears, it replaces the
    // waypoint.
    if (TargetTag* tag = FindTag(currentIdent)) return SetTargetTag(tag);
    if (currentWaypoint || currentIdent.empty()) return;

    // If no waypoint has the name either, it is dropped and later refreshes stop searching for it.
    if (const auto waypoint = FindWaypoint(&KW_Waypoint::Ident, currentIdent)) SetWaypoint(waypoint);
    else currentIdent.clear();
}

void KW_NavigationManager::MeasureWaypoint() {
    const KW_Waypoint& waypoint = *currentWaypoint;
    NavigationState.Ident = waypoint.Ident;
    NavigationState.IsAirport = waypoint.isAirport();
    NavigationState.Description =
        waypoint.isAirport() ? waypoint.Ident : fmt::format("{}\n{}", waypoint.Description(), waypoint.Ident);

    // Without a world the names above still stand, while position, distance and heading keep the
    // zeros from ResetState.
    const KW_WorldManager* world = KW_WorldManager::instance;
    if (!world) return;
    NavigationState.Position = world->WorldPositionFromCoords(waypoint.Latitude, waypoint.Longitude);
    NavigationState.Distance = waypoint.Distance();
    NavigationState.Heading = KW_Coordinate::TargetHeading(world->CurrentCoordinate(), waypoint);
}

void KW_NavigationManager::MeasureApproach(const KW_ILS& approach) {
    const Vec3 line = approach.Object().Position() - AircraftPosition();
    // The height difference counts without its sign: 300 m over a ground distance of 5700 m gives
    // about 3 degrees, whether the marker is above or below. Straight overhead, atan2 gives 90
    // with no division by zero.
    NavigationState.VAngle = std::atan2(std::abs(line.y), Length(Horizontal(line))) * RadToDeg;
    NavigationState.HAngle = DeltaAngle(HeadingOf(line), approach.Object().EulerAngles().y);
}

void KW_NavigationManager::MeasureBeam(const KW_ILS& approach) {
    NavigationState.Description = fmt::format("Runway {}\n{}", approach.runwayIdent, currentIdent);
    NavigationState.Orientation = approach.Object().EulerAngles();
    // The calculator is moved to the selected marker before it calculates, and also while there is
    // no aircraft to measure.
    AccurateILSCalculator->PlaceOver(approach.Object());

    const Aircraft* aircraft = Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft.Get() : nullptr;
    if (!aircraft) return;
    AccurateILSCalculator->Calculate(NavigationState, {.Position = aircraft->Object().Position(),
                                                       .Forward = aircraft->Object().Forward(),
                                                       .Altitude = StateManager::ActiveStateManager->Altitude,
                                                       .StallSpeed = aircraft->StallSpeed,
                                                       .StableFlight = aircraft->StableFlight});
}

void KW_NavigationManager::ResetState() {
    KW_NavigationState& state = NavigationState;
    state.IsAirport = false;
    state.VAngle = state.HAngle = state.Distance = state.Heading = 0;
    state.Orientation = state.Position = {};
    state.Ident = state.Description = {};
}

} // namespace torvane
