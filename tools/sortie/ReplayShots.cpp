/*
 * Steps through the replay of a finished flight and saves pictures of it, with one log line for
 * each. PhotographReplay opens the replay view, divides the recording among its start points and,
 * for each start point and camera, hands one range of recorded frames to a temporary Stretch.
 * Stretch::Play then ticks the game itself and decides after each tick whether a regular picture
 * or one of a noted event is due. Both work on the same active level and menu view, so the replay
 * view must be open before Play runs.
 */
#include "sortie/ReplayShots.h"

#include "aircraft/Aircraft.h"
#include "aircraft/carrier/Carrier.h"
#include "aircraft/traffic/Aircraft2.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "levels/Level_Replay.h"
#include "menus/flight/MenuViewReplay.h"
#include "menus/framework/MenuMaster.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float FrameSeconds = 0.02f;
/// Pictures of each stretch, besides those of its moments.
constexpr int PicturesOfAStretch = 3;
/// How long after the moment itself its picture is taken: the steam has risen, the wire has stretched.
constexpr float MomentDelay = 0.6f;

/// Where a point falls in the picture, or nothing when it is behind the camera or outside.
std::optional<Vec2> OnScreen(const Camera& camera, Vec3 point) {
    const Vec3 at = camera.WorldToViewport(point);
    // The picture spans 0 to 1 both ways and z is the depth, so (0.5, 0.5, 40) is the centre and
    // anything with z of 0 or less is rejected, whatever its x and y. Nothing tests for objects in
    // between: a hidden aircraft still counts as seen.
    if (at.z <= 0 || at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) return std::nullopt;
    return Vec2(at);
}

bool SteamRises() {
    for (const Carrier* carrier : Scene::FindAllOfType<Carrier>())
        for (const auto& catapult : carrier->LaunchParticleSystems)
            for (const ParticleSystem* steam : catapult)
                if (steam && steam->IsPlaying()) return true;
    return false;
}

/// One camera watching one stretch of the recording.
class Stretch {
public:
    Stretch(Runtime& game, const std::filesystem::path& folder, int start, int end)
        : game(game), folder(folder), start(start), end(end) {}

    void Play() {
        const Level_Replay& level = Replaying();
        const int length = std::max(end - level.ReplayIndex(), 1);
        int nextRegular = 0;
        // Seeded with the present state, so a stretch that begins with the aircraft already on the
        // deck reports no touch-down. Only a change from false to true during the stretch counts.
        bool steam = SteamRises(), down = IsDown(Plane().Stato), hooked = Plane().Agganciato;
        // The index may leave the range at either side. The tick limit, 100000 times 0.02 s or
        // 2000 s of game time, ends the loop if the index stands still.
        for (int frame = 0; frame < 100000 && level.ReplayIndex() >= start && level.ReplayIndex() < end; ++frame) {
            game.Tick(FrameSeconds);
            const Aircraft& aircraft = Plane();
            if (SteamRises() && !std::exchange(steam, true)) Expect("steam");
            if (IsDown(aircraft.Stato) && !std::exchange(down, true)) Expect("touchdown");
            if (aircraft.Agganciato && !std::exchange(hooked, true)) Expect("wire");
            // Copied back after the tests, so that a state which has ended can be noted again:
            // after a bounce, the next contact is a new touch-down.
            steam = SteamRises();
            down = IsDown(aircraft.Stato);
            hooked = aircraft.Agganciato;
            if (momentDue && Time::Now() >= *momentDue) {
                Photograph(moment);
                momentDue.reset();
            }
            // Multiplied out so that integer division loses nothing. With start 300 and length 300
            // the pictures fall due at indices 300, 400 and 500, and are named 1, 2 and 3 because
            // the count rises before it is printed.
            if ((level.ReplayIndex() - start) * PicturesOfAStretch >= nextRegular * length &&
                nextRegular < PicturesOfAStretch) {
                Photograph(fmt::format("{}", ++nextRegular));
            }
        }
    }

private:
    /// A moment to photograph shortly, unless another is already due.
    void Expect(std::string_view name) {
        // A second event within the delay is dropped, not queued. A wire caught 0.2 s after the
        // touch-down gets no picture of its own, but the log line of the touch-down picture still
        // tells whether it is held.
        if (momentDue) return;
        momentDue = Time::Now() + MomentDelay;
        moment = name;
    }

    static bool IsDown(eAereoState state) { return IsOnDeck(state) || IsOnGround(state); }
    static const Level_Replay& Replaying() { return dynamic_cast<const Level_Replay&>(*Level::ActiveLevel); }
    static const Aircraft& Plane() { return *Level::ActiveLevel->ActiveAircraft; }

    void Photograph(std::string_view what) {
        const Level_Replay& level = Replaying();
        const auto* screen = dynamic_cast<const MenuViewReplay*>(MenuMaster::instance->ActiveMenuView.Get());
        std::string title = screen ? screen->CameraTitle->Text : "";
        std::ranges::replace(title, ' ', '_');
        const Camera& camera = *level.MainCamera->Get<Camera>();
        const Aircraft& aircraft = Plane();
        const auto seen = OnScreen(camera, aircraft.Object().DrawnPosition());

        std::string wingman = "none";
        for (const Aircraft2* other : Scene::FindAllOfType<Aircraft2>()) {
            const Vec3 at = other->Object().DrawnPosition();
            const float away = Distance(at, camera.Object().Position());
            wingman = fmt::format("{} at {:.0f} m", OnScreen(camera, at) ? "in sight" : "out of sight", away);
        }

        // The padded index keeps the pictures of one camera and stretch in recorded order when
        // sorted by name, as in 300-Some_Title-0412-steam.png.
        const auto name = fmt::format("{}-{}-{:04}-{}.png", start, title, level.ReplayIndex(), what);
        game.Capture().SavePng(folder / name);
        fmt::print("{:<44} aircraft {} at {:4.0f} m, lens {:4.1f}, gear {}, hook {}, wire {}, steam {}, wingman {}\n",
                   name, seen ? fmt::format("at ({:.2f}, {:.2f})", seen->x, seen->y) : "out of sight",
                   Distance(aircraft.Object().DrawnPosition(), camera.Object().Position()), camera.FieldOfView,
                   aircraft.LandingGearState == eGearState::DOWN ? "down" : "up",
                   aircraft.HookEnabled() ? "down" : "up", aircraft.Agganciato ? "held" : "free",
                   SteamRises() ? "rising" : "none", wingman);
    }

    Runtime& game;
    // Only a reference, so the path must outlive the Stretch; the parameter of PhotographReplay
    // does.
    const std::filesystem::path& folder;
    int start, end;
    std::optional<float> momentDue;
    std::string moment;
};

} // namespace

void PhotographReplay(Runtime& game, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The result comes up, and the player asks for the replay.
    game.Advance(4);
    MenuMaster::instance->LoadView("Replay");
    game.Advance(1);
    auto& screen = dynamic_cast<MenuViewReplay&>(*MenuMaster::instance->ActiveMenuView);
    const auto& level = dynamic_cast<const Level_Replay&>(*Level::ActiveLevel);
    const int frames = level.ReplayFrameCount();
    // A recorded frame counts as two ticks, 0.04 s, so 1500 frames print as 60 s.
    fmt::print("{} frames, {:.0f} s\n", frames, frames * 2 * FrameSeconds);

    for (int start = 0; start < Level_Replay::StartPoints; ++start) {
        // The end of one range is the start of the next, without gap or overlap: 1000 frames over
        // 3 start points would give 0 to 333, 333 to 666 and 666 to 1000.
        const int first = frames * start / Level_Replay::StartPoints;
        const int end =
            start + 1 == Level_Replay::StartPoints ? frames : frames * (start + 1) / Level_Replay::StartPoints;
        // Back to the follow camera, then each that the button offers from here.
        for (int presses = 0; level.ActiveReplayCamera() && presses < 100; ++presses) screen.View();
        // Pass 0 keeps the follow camera, for which ActiveReplayCamera is null. Each later pass
        // rewinds and presses the button once, and null again means that the cameras have come
        // full circle.
        for (int camera = 0; camera < 100; ++camera) {
            screen.PlayFrom(start);
            if (camera > 0) {
                screen.View();
                if (!level.ActiveReplayCamera()) break;
            }
            // With fewer recorded frames than start points a range can be empty; it is widened to
            // one frame.
            Stretch(game, folder, first, std::max(end, first + 1)).Play();
        }
    }
}

} // namespace torvane
