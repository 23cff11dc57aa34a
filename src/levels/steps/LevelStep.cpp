/*
 * Holds what all steps share: the chained setters that describe a step, the tracking of its
 * message, the highlight on a cockpit control, and the ways to end. Init resolves the target, and
 * Update waits for the message to appear and then lights the control. Accomplish or Fail passes
 * the outcome to the active level. Level and aircraft are fetched through the static
 * Level::ActiveLevel at each use, so both must exist while a step runs.
 */
#include "levels/steps/LevelStep.h"

#include "aircraft/Aircraft.h"
#include "cockpit/GUIMessage.h"
#include "controls/SingleControlManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/ControlNames.h"

namespace torvane {

LevelStep& LevelStep::Target(std::string_view name) {
    // The null object leaves the search by name to Init.
    return Target(name, nullptr);
}

LevelStep& LevelStep::Target(std::string_view name, SceneObject* object) {
    TargetName = name;
    TargetGO = object;
    return *this;
}

LevelStep& LevelStep::Within(float distance) {
    Distance = distance;
    return *this;
}

LevelStep& LevelStep::Below(float altitude) {
    AltLimit = altitude;
    return *this;
}

LevelStep& LevelStep::Briefing(std::string_view key) {
    // Control names are fixed here, when the step is described, not when the checklist is shown.
    MessageBriefing = NameControls(Localization::Get(key));
    return *this;
}

LevelStep& LevelStep::Says(std::string_view key) {
    return Says(TextMessageEntity::CreateLocalized(key));
}

LevelStep& LevelStep::Says(TextMessageEntity message) {
    Message = std::move(message);
    return *this;
}

LevelStep& LevelStep::Calls(std::string_view audioClip) {
    AudioClipName = audioClip;
    return *this;
}

void LevelStep::Init() {
    // An object given by the level is kept. An unset or empty name is not searched for, and the
    // target stays null.
    if (!TargetGO && TargetName && !TargetName->empty()) TargetGO = Scene::Find(*TargetName);
}

void LevelStep::Update(float /*dt*/) {
    // Once set, the flag skips the rest, so the highlight starts only once per showing. An empty
    // text counts as shown, because waiting for it to appear could hold the step up.
    if (Displayed) return;
    Displayed = ActiveLevel().GUIMessage->isShowing() || (Message && Message->text.empty());
    if (Displayed) ShowEvidence();
}

void LevelStep::DisplayStartMessage() const {
    ActiveLevel().StartDisplayCurrentstepMessage(Message ? Message->delay : 0, AudioClipName,
                                                 Message ? &*Message : nullptr);
}

SingleControlManager* LevelStep::EvidenceTarget() const {
    // Each missing link gives null, which callers take as nothing to highlight: no message, no
    // verb, or a name the level's controls lack.
    if (Master::RemoteControlled || !Message || Message->evidenceVerb.empty()) return nullptr;
    const auto& controls = ActiveLevel().SingleControls;
    const auto found = controls.find(Message->evidenceTargetName);
    return found == controls.end() ? nullptr : found->second.Get();
}

void LevelStep::ShowEvidence() const {
    if (SingleControlManager* control = EvidenceTarget()) {
        // The control may be inactive, so it is activated before it is highlighted.
        control->Object().SetActive(true);
        control->Evidence(Message->evidenceVerb);
    }
}

void LevelStep::StopEvidence() const {
    if (SingleControlManager* control = EvidenceTarget()) control->StopEvidence();
}

Level& LevelStep::ActiveLevel() {
    return *Level::ActiveLevel;
}

Aircraft& LevelStep::Player() {
    return *ActiveLevel().ActiveAircraft;
}

float LevelStep::DistanceToTarget() const {
    // Infinity makes every "nearer than" test false, so a missing target is never reached. A
    // "farther than" test must check TargetGO itself.
    return TargetGO ? torvane::Distance(Player().Object().Position(), TargetGO->Position()) : INFINITY;
}

void LevelStep::Accomplish() {
    Accomplished = true;
    // The highlight is found through this step's message, so it is stopped before the level moves
    // on.
    StopEvidence();
    ActiveLevel().NextStep();
}

void LevelStep::AccomplishAndClear() {
    // The message is stopped first, so that this cannot take down one that the next step puts up.
    ActiveLevel().GUIMessage->Stop();
    Accomplish();
}

void LevelStep::Fail(std::string_view messageKey) {
    ActiveLevel().GameOver(Localization::Get(messageKey));
}

} // namespace torvane
