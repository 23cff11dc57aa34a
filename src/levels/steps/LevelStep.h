#pragma once

#include "engine/scene/SceneObject.h"
#include "levels/steps/TextMessageEntity.h"

#include <optional>
#include <string>

namespace torvane {

class Aircraft;
class Level;
class SingleControlManager;

/// One objective of a level. While it is current the level updates it in every physics step, until it hands over to
/// the next step or fails the flight. This base has no goal, and so never ends by itself.
class LevelStep {
public:
    Handle<SceneObject> TargetGO;
    /// The navigation target. An empty name clears it; none keeps that of the step before.
    std::optional<std::string> TargetName;
    float Distance = 0; ///< Metres; each kind says to what.
    float AltLimit = 0; ///< Metres; 0 is no limit.
    /// The step's line in the checklist, localised; a step without one is not listed.
    std::string MessageBriefing;
    std::string AudioClipName;
    std::optional<TextMessageEntity> Message;
    /// The message has been on screen since the step began, or since the last pause.
    bool Displayed = false;
    bool Accomplished = false;

    virtual ~LevelStep() = default;

    // For levels to describe a step in one statement.

    /// Aims at a navigation id, and at the scene object that goes with it.
    LevelStep& Target(std::string_view name);
    LevelStep& Target(std::string_view name, SceneObject* object);
    LevelStep& Within(float distance);
    LevelStep& Below(float altitude);
    LevelStep& Briefing(std::string_view key);
    LevelStep& Says(std::string_view key);
    LevelStep& Says(TextMessageEntity message);
    /// The same text in the checklist and as the message.
    LevelStep& Orders(std::string_view key) { return Briefing(key).Says(key); }
    LevelStep& Calls(std::string_view audioClip);

    /// As a level's first step, puts the aircraft where the briefing should show it.
    virtual void Preview() {}
    /// The step becomes current.
    virtual void Init();
    virtual void Update(float dt);
    virtual void DisplayStartMessage() const;
    void ShowEvidence() const;
    void StopEvidence() const;

protected:
    static Level& ActiveLevel();
    static Aircraft& Player();
    /// From the player's aircraft; infinite while the target is missing.
    float DistanceToTarget() const;
    void Accomplish();
    /// Also takes the message off the screen.
    void AccomplishAndClear();
    static void Fail(std::string_view messageKey);
    /// The control that the message highlights; none on a remote host or where the message names none.
    SingleControlManager* EvidenceTarget() const;
};

} // namespace torvane
