#include "menus/flight/MenuViewReplay.h"

#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level_Replay.h"
#include "menus/framework/MenuMaster.h"

namespace torvane {

namespace {

/// 0..1
float PlaybackProgress() {
    const auto* level = dynamic_cast<const Level_Replay*>(Level::ActiveLevel.Get());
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
    Restart();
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
