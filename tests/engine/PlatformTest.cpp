#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/WebServer.h"

#include <sys/wait.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace torvane {
namespace {

using namespace std::chrono_literals;

TEST(Settings, KeepTheirTypesAcrossARestart) {
    const TemporaryFolder folder;
    const std::string large(500'000, 'x');
    Settings::Open(folder.Path);
    Settings::SetString("digits", "12");
    Settings::SetString("large", large);
    Settings::SetFloat("whole", 2);
    Settings::SetInt("gone", 1);
    Settings::Save();
    Settings::Delete("gone");
    Settings::Open(folder.Path);
    EXPECT_EQ(Settings::GetString("digits"), "12");
    EXPECT_EQ(Settings::GetInt("digits", -1), -1);
    EXPECT_EQ(Settings::GetString("large"), large);
    EXPECT_EQ(Settings::GetFloat("whole"), 2);
    EXPECT_FALSE(Settings::Has("gone"));
    Settings::Close();
}

TEST(Settings, ADamagedFileIsMovedAsideAndAnUnwritableFolderStillPlays) {
    const TemporaryFolder folder;
    folder.Write("settings.db", std::string(9000, '?'));
    for (const auto& [place, kept] :
         {std::pair(folder.Path, true), std::pair(folder.Path / "settings.db/below", false)}) {
        Settings::Open(place);
        Settings::SetInt("key", 5);
        EXPECT_EQ(Settings::GetInt("key"), 5);
        Settings::Open(place);
        EXPECT_EQ(Settings::Has("key"), kept);
    }
    EXPECT_EQ(std::filesystem::file_size(folder.Path / "settings.db.damaged1"), 9000);
}

TEST(Settings, AKillNeverDamagesThemOrLosesWhatWasSaved) {
    const TemporaryFolder folder;
    for (int kills = 0; kills < 200; ++kills) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Settings::Open(folder.Path);
            for (int count = Settings::GetInt("count") + 1;; ++count) {
                Settings::SetInt("count", count);
                Settings::SetString("echo", std::string(40'000, ' ') + std::to_string(count));
                Settings::Save();
                if (write(saved[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(saved[1]);
        std::this_thread::sleep_for(Random::Range(0, 12'000) * 1us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        int lastSaved = 0;
        while (read(saved[0], &lastSaved, sizeof lastSaved) > 0) {
        }
        close(saved[0]);

        Settings::Open(folder.Path);
        const int count = Settings::GetInt("count");
        ASSERT_GE(count, lastSaved);
        ASSERT_TRUE(count == 0 || Settings::GetString("echo").ends_with(" " + std::to_string(count)));
        Settings::Close();
    }
    EXPECT_FALSE(exists(folder.Path / "settings.db.damaged1"));
}

TEST(WebRequest, SucceedsOnlyWithABoundedAnswerOverHttp) {
    using enum WebRequest::Status;
    WebServer server;
    server.Serve("/fine", {"hello"});
    server.Serve("/moved", {.RedirectTo = "/fine"});
    server.Serve("/escape", {.RedirectTo = "file:///etc/hostname"});
    server.Serve("/huge", {std::string(101, 'x')});
    server.Serve("/stalled", {.Stall = true});

    const std::string base = server.Address();
    const std::pair<std::string, WebRequest::Status> cases[] = {
        {base + "/fine", Succeeded},   {base + "/moved", Succeeded}, {base + "/escape", Failed},
        {base + "/huge", Failed},      {base + "/absent", Failed},   {"file:///etc/hostname", Failed},
        {base + "/stalled", TimedOut},
    };
    for (const auto& [url, expected] : cases) {
        WebRequest request(url, expected == TimedOut ? 0.2f : 20, 100);
        while (!request.Poll()) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(request.Result(), expected) << url;
        EXPECT_EQ(request.Body(), expected == Succeeded ? "hello" : "");
    }
}

using InputTest = EngineTest;

TEST_F(InputTest, AClickBetweenTwoFramesIsSeenWhereItWasMade) {
    InputFeed::MoveMouse({10, 20});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::SetMouseButton(MouseButton::Left, false);
    InputFeed::MoveMouse({500, 500});
    InputFeed::Tap(Key::Tab);
    for (const Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
        runtime.Tick(0.1f);
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].State, phase);
        EXPECT_EQ(Input::Touches()[0].Position, Vec2(10, 20));
        EXPECT_EQ(Input::Pressed(Key::Tab), phase == Touch::Phase::Began);
    }
    runtime.Tick(0.1f);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::MousePosition(), Vec2(500, 500));
}

TEST_F(InputTest, AKeyAxisRampsLeansTheAccelerometerAndCentresWithTheFocusLost) {
    Input::BindAxis("Horizontal", {Key::Left, Key::Right});
    InputFeed::SetKey(Key::Right, true);
    runtime.Tick(0.1f);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.3f);
    EXPECT_GT(Input::Acceleration().x, 0);
    runtime.SetFocused(false);
    runtime.Advance(0.2f);
    EXPECT_EQ(Input::Acceleration(), Vec3(0, 0, -1));
}

/// The sum over the physics steps of a key axis times the step is its area, so the key's answer: for a tap that
/// begins and ends part-way through frames it is that of the time the key was held, at any frame rate. Ramping up at
/// 10 a second and back at 5, a tap of 0.05 s reaches 0.5 and has an area of 0.0125 + 0.025.
TEST_F(InputTest, AKeyAxisAnswersTheTimeHeldAtAnyFrameRate) {
    struct Summer : Behaviour {
        float Area = 0;
        void OnStep(float dt) override { Area += Input::Axis("Horizontal") * dt; }
    };
    Input::BindAxis("Horizontal", {.Negative = Key::Left, .Positive = Key::Right, .RampRate = 10, .CenterRate = 5});
    Summer& summer = Scene::Create("Summer").Add<Summer>();
    constexpr double Press = 0.113, Release = Press + 0.05;
    for (const float fps : {20.0f, 30.0f, 50.0f, 60.0f, 144.0f}) {
        runtime.Advance(1, fps);
        summer.Area = 0;
        double now = 0;
        for (int frame = 0; frame < fps; ++frame) {
            const double end = now + 1 / fps;
            for (const auto [moment, down] : {std::pair{Press, true}, std::pair{Release, false}})
                if (moment > now && moment <= end)
                    InputFeed::SetKey(Key::Right, down, static_cast<float>(end - moment));
            runtime.Tick(1 / fps);
            now = end;
        }
        EXPECT_NEAR(summer.Area, 0.0375f, 0.0005f) << fps;
    }
}

/// A key that comes with its moment counts from then; a lost focus lets go of it; one without a moment counts from
/// the start of the frame in which it is seen.
TEST_F(InputTest, AKeyAxisCountsAMomentWithinItsFrameAndLetsGoWithTheFocus) {
    Input::BindAxis("Horizontal", {Key::Left, Key::Right});
    InputFeed::SetKey(Key::Right, true, 0.05f);
    runtime.Tick(0.1f);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.15f);
    runtime.SetFocused(false);
    runtime.Advance(1);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    InputFeed::SetKey(Key::Left, true);
    runtime.Tick(0.1f);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), -0.3f);
}

using AudioTest = EngineTest;

TEST_F(AudioTest, ASoundAdvancesAndEndsWithNoDevice) {
    auto& source = Scene::Create("Speaker").Add<AudioSource>("Audio/Effects/Explosion");
    source.Pitch = 2;
    source.Play();
    Audio::SetPaused(true);
    runtime.Advance(20);
    Audio::SetPaused(false);
    Time::SetScale(0);
    runtime.Advance(source.Clip->Length() / 2 - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    runtime.Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClipLength, ReadFromThePagesAgreesWithTheDecoderOnEveryShippedSound) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::PathOf("Audio"))) {
        if (entry.path().extension() != ".ogg") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string ogg = (std::ostringstream() << file.rdbuf()).str();
        int error = 0;
        stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                                    static_cast<int>(ogg.size()), &error, nullptr);
        ASSERT_NE(stream, nullptr) << entry.path();
        const float decoded = stb_vorbis_stream_length_in_seconds(stream);
        stb_vorbis_close(stream);
        EXPECT_EQ(OggVorbisLength(ogg), decoded) << entry.path();
        ++sounds;
    }
    EXPECT_GT(sounds, 10);
}

TEST(AudioClipLength, IsMissingOrCutShortForBrokenBytes) {
    const std::string ogg = Assets::Read("Audio/Effects/Explosion.ogg");
    const float whole = OggVorbisLength(ogg).value();
    EXPECT_GT(whole, 0);
    for (const std::string& broken : {std::string(), std::string("not a sound at all, but long enough to be read"),
                                      "OggS" + std::string(40, '\0'), ogg.substr(1)})
        EXPECT_EQ(OggVorbisLength(broken), std::nullopt) << broken.size();
    // A stream cut inside its last pages counts what remains.
    const std::optional<float> cut = OggVorbisLength(ogg.substr(0, ogg.size() / 2));
    ASSERT_TRUE(cut.has_value());
    EXPECT_LT(*cut, whole);
    EXPECT_THROW(AudioClip("Broken", "OggS"), AssetError);
}

} // namespace
} // namespace torvane
