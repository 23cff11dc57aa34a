#include "menus/framework/MenuMusic.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {
namespace {
constexpr float FadeRate = 2; ///< Per second.
/// A frame this long is a scene load, which must not jump the fade.
constexpr float Hitch = 0.4f;
} // namespace

void MenuMusic::OnCreate() {
    instance = this;
    FollowTheFlight();
    source = Object().Get<AudioSource>();
    Object().Name = "MenuMusic";
    Scene::KeepAcrossScenes(Object());
}

void MenuMusic::Request(std::deque<int> pieces, bool fromRandomPlace) {
    playlist = std::move(pieces);
    random = fromRandomPlace;
    targetFactor = 0;
    if (!source->IsPlaying() && !playlist.empty()) FadeInNext();
}

void MenuMusic::FadeInNext() {
    targetFactor = 1;
    source->Volume = factor = 0;
    PlayNext();
    if (random) source->SetPlaybackTime(Random::Range(0.0f, source->Clip->Length()));
}

void MenuMusic::PlayNext() {
    source->Stop();
    source->Clip = AudioClips.at(playlist.front());
    playlist.pop_front();
    source->Loop = playlist.empty();
    source->Play();
}

void MenuMusic::OnFrame(float /*dt*/) {
    if (Time::RealDelta() >= Hitch) return;
    if (targetFactor == 1 && !source->IsPlaying() && !playlist.empty()) return PlayNext();

    if (factor != targetFactor) {
        factor = Master::MusicEnabled() ? MoveTowards(factor, targetFactor, FadeRate * Time::RealDelta()) : 0;
        source->Volume = factor * Master::MusicVolume();
    } else if (factor == 0) {
        // Stopped rather than left silent, or a change of volume in the settings would bring it back.
        if (playlist.empty()) source->Stop();
        else FadeInNext();
    }
}

void MenuMusic::FollowTheFlight() {
    Level::MissionStarted.Subscribe(*this, [this] { Stop(); });
    Level::FlightWon.Subscribe(*this, [this] { PlayClips(Opening, MenuLoop); });
    Level::FlightLost.Subscribe(*this, [this] { PlayClip(GameOver); });
}

} // namespace torvane
