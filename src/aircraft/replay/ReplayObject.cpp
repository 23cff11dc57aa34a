/*
 * Registers the object with the active level and gathers event words between recordings. Filling a
 * frame moves those words into it along with the pose.
 */
#include "aircraft/replay/ReplayObject.h"

#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

void ReplayObject::OnStart() {
    if (Level* level = Level::ActiveLevel) level->ReplayObjectList.emplace_back(&Object());
}

void ReplayObject::AddPendingReplayEvents(std::string_view replayEvent) {
    if (Master::Replay) return;
    if (!PendingReplayEvents.empty()) PendingReplayEvents += ';';
    PendingReplayEvents += replayEvent;
}

void ReplayObject::Fill(ObjectFrame& frame) {
    frame.Position = Object().Position();
    frame.EulerAngles = Object().EulerAngles();
    // The exchange empties the pending text, so an event lands in one frame only and is not
    // replayed twice.
    frame.Events = std::exchange(PendingReplayEvents, {});
}

void ReplayObject::TakePose(const ObjectFrame& frame) {
    Object().SetPosition(frame.Position);
    Object().SetEulerAngles(frame.EulerAngles);
}

} // namespace torvane
