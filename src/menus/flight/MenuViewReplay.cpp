/*
 * Drives the level's replay and mirrors it on a timeline. InitView sets Master::Replay and plays
 * from the first start point; OnFrame then moves the thumb to the recording's progress, picks the
 * icon and turns touches into jumps. Back stops the replay, clears the flag and halts time before
 * it loads the result screen. Canvas positions are measured from the centre, so the track runs
 * from -reach to reach.
 */
#include "menus/flight/MenuViewReplay.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level_Replay.h"
#include "menus/framework/MenuMaster.h"

#include <fmt/format.h>

namespace torvane {

namespace {

const Level_Replay* Recording() {
    // Null when the active level is no Level_Replay; progress and start times then read as 0.
    return dynamic_cast<const Level_Replay*>(Level::ActiveLevel.Get());
}

/// 0..1
float PlaybackProgress() {
    const Level_Replay* level = Recording();
    if (!level || level->ReplayFrameCount() == 0) return 0;
    return static_cast<float>(level->ReplayIndex()) / static_cast<float>(level->ReplayFrameCount());
}

} // namespace

void MenuViewReplay::OnCreate() {
    Level_Replay::FollowCameraChosen.Subscribe(*this, [this] { ShowCameraName("FOLLOW"); });
}

void MenuViewReplay::InitView() {
    MenuView::InitView();
    Master::Replay = true;
    seekingTouch = NoTouch;
    Restart();
    LabelStartPoints();
}

void MenuViewReplay::LabelStartPoints() const {
    const Level_Replay* level = Recording();
    for (int point = 0; point < std::ssize(StartPointLabels); ++point) {
        // The fraction is cut off: a first point that starts at 75.8 seconds is labelled 1 1:15.
        const auto seconds = static_cast<int>(level ? level->StartTime(point) : 0);
        StartPointLabels[point]->Text = fmt::format("[b]{}[/b] {}:{:02}", point + 1, seconds / 60, seconds % 60);
    }
}

void MenuViewReplay::Back() {
    Level::ActiveLevel->StopReplay();
    Master::Replay = false;
    Time::SetScale(0);
    MenuMaster::instance->LoadView(Master::GameState == eGameState::WIN ? "Win" : "End");
}

void MenuViewReplay::OnFrame(float /*dt*/) {
    const float reach = Canvas::Size().x / 2 - ThumbMargin;
    Vec3 position = ThumbReplay->LocalPosition();
    position.x = Lerp(-reach, reach, PlaybackProgress());
    ThumbReplay->SetLocalPosition(position);
    PlayIcon->Name = Time::Scale() == 0 ? "play" : "pause";
    SeekFromTimeline();
}

void MenuViewReplay::SeekFromTimeline() {
    if (Master::RemoteControlled) return;
    for (const Touch& touch : Input::Touches()) {
        // A touch has to begin on the timeline, but may then stray from it and go on seeking,
        // since afterwards only its id is compared.
        if (touch.State == Touch::Phase::Began && OnTimeline(touch.Position)) {
            seekingTouch = touch.Id;
            // Matches no start point, so a new press plays even from the point chosen last.
            seekingPoint = -1;
        }
        if (touch.Id != seekingTouch) continue;
        if (touch.IsOver()) {
            seekingTouch = NoTouch;
            continue;
        }
        const int point = Level_Replay::StartPointAt(Along(touch.Position));
        // The exchange stores the new point and returns the old one, so a drag restarts playback
        // only when it reaches another point, not on each frame.
        if (std::exchange(seekingPoint, point) != point) PlayFrom(point);
    }
}

bool MenuViewReplay::OnTimeline(Vec2 pixel) {
    const Vec2 at = Canvas::FromScreen(pixel);
    const float reach = Canvas::Size().x / 2 - ThumbMargin;
    // For a canvas height of 720 the track lies at 28 - 360 = -332, and presses from -348 to -316
    // count.
    return std::abs(at.y - (TimelineHeight - Canvas::Height / 2)) <= TimelineReach && std::abs(at.x) <= reach;
}

float MenuViewReplay::Along(Vec2 pixel) {
    const float reach = Canvas::Size().x / 2 - ThumbMargin;
    // With a reach of 600, an x of -300 gives 0.25, and positions past either end are held at 0 or
    // 1.
    return std::clamp((Canvas::FromScreen(pixel).x + reach) / (2 * reach), 0.0f, 1.0f);
}

void MenuViewReplay::PlayFrom(int startPoint) {
    Level::ActiveLevel->InitReplay(startPoint);
    Level::ActiveLevel->StartReplay();
}

void MenuViewReplay::PlayPause() {
    Level::ActiveLevel->PlayPauseReplay();
}

void MenuViewReplay::View() {
    Level::ActiveLevel->NextReplayCamera();
}

void MenuViewReplay::ShowCameraName(std::string_view name) {
    CameraTitle->Text = Text::ToUpper(Localization::Get(name));
}

} // namespace torvane
