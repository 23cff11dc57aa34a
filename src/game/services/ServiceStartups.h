#pragma once

#include "engine/scene/Behaviour.h"
#include "game/services/GameServices.h"

namespace torvane {

/// Signs the player in shortly after the start, unless an earlier attempt failed or was declined.
class GamecenterStartup : public Behaviour {
public:
    static inline bool userCancelled = false;

    void OnStart() override;
    /// The account's name becomes the pilot's, unless the player has chosen one.
    static void ProcessAuthentication(bool success, std::string_view playerName = GameServices::PlayerName());
};

/// Signs the player in and opens the leaderboards.
class SocialStartup : public Behaviour {
public:
    void OnCreate() override;
};

/// Starts the platform's push notifications, of which a desktop has none.
class PushStartup : public Behaviour {
public:
    void OnStart() override;
};

/// Words the platform's request for a rating. With no store to rate in, asking only writes to the log.
class RatePromptSetup : public Behaviour {
public:
    struct Wording {
        std::string Title, Message, Rate, Postpone, Reject;
    };
    static inline Wording Texts;

    void OnCreate() override;
    static void AskForRating();
};

} // namespace torvane
