#pragma once

#include "engine/audio/AudioSource.h"

#include <deque>

namespace torvane {

/// The music outside the flight: one player, kept across scenes, that fades from one short playlist to the next. The
/// last piece of a playlist loops.
class MenuMusic : public Behaviour {
public:
    enum Piece { Opening, MenuLoop, Briefing, GameOver };

    static inline Handle<MenuMusic> instance;

    /// By `Piece`.
    std::vector<std::shared_ptr<AudioClip>> AudioClips;

    void PlayClips(int clipnumber1, int clipnumber2) { Request({clipnumber1, clipnumber2}, false); }
    void PlayClip(int clipnumber) { Request({clipnumber}, false); }
    /// From a random place in the piece.
    void RandomPlayClip(int clipnumber) { Request({clipnumber}, true); }
    void Stop() { Request({}, false); }

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    /// Stops for the mission, and plays for its end.
    void FollowTheFlight();
    void Request(std::deque<int> pieces, bool fromRandomPlace);
    void FadeInNext();
    void PlayNext();

    Handle<AudioSource> source;
    std::deque<int> playlist;
    float factor = 0, targetFactor = 0;
    bool random = false;
};

} // namespace torvane
