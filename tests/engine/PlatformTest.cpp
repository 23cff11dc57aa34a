/*
 * Runs the engine's settings store, web requests, input and sound against real files, processes
 * and a local server. The settings tests open a store in a temporary folder, change it through
 * static calls, then damage, lock, kill or restrict what lies behind it and open it again to see
 * what survived. The input tests queue events in InputFeed and read them through Input after a
 * frame has been ticked, so feeding comes before ticking. Settings, the log's observer and the
 * input are shared by the whole process, so each settings test works in a folder of its own and
 * closes the store or opens another.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/WebServer.h"

#include <grp.h>
#include <sqlite3.h>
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
    // An SQLite page holds at most 65,536 bytes, so a value of this size has to be spread over
    // several pages and put together again on reading.
    const std::string large(500'000, 'x');
    Settings::Open(folder.Path);
    Settings::SetString("digits", "12");
    Settings::SetString("large", large);
    Settings::SetFloat("whole", 2);
    Settings::SetInt("gone", 1);
    // The deletion below comes after this Save, and no Close follows it. Only the second Open can
    // carry it to the disk, so "gone" would come back if opening dropped the changes still
    // pending.
    Settings::Save();
    Settings::Delete("gone");
    Settings::Open(folder.Path);
    EXPECT_EQ(Settings::GetString("digits"), "12");
    // Text that looks like a number stays text: asking for it as an integer gives the fallback,
    // -1, and not 12.
    EXPECT_EQ(Settings::GetInt("digits", -1), -1);
    EXPECT_EQ(Settings::GetString("large"), large);
    EXPECT_EQ(Settings::GetFloat("whole"), 2);
    EXPECT_FALSE(Settings::Has("gone"));
    Settings::Close();
}

TEST(Settings, ADamagedFileIsMovedAsideAndAnUnwritableFolderStillPlays) {
    const TemporaryFolder folder;
    folder.Write("settings.db", std::string(9000, '?'));
    // The second place lies beneath settings.db, which is a plain file, so no folder can ever be
    // made there. A value set in that round lives only in memory: it reads back as 5 at once and
    // is gone after the next Open.
    for (const auto& [place, kept] :
         {std::pair(folder.Path, true), std::pair(folder.Path / "settings.db/below", false)}) {
        Settings::Open(place);
        Settings::SetInt("key", 5);
        EXPECT_EQ(Settings::GetInt("key"), 5);
        Settings::Open(place);
        EXPECT_EQ(Settings::Has("key"), kept);
    }
    // The size of 9000 shows that the old bytes were moved aside as they were, not cut,
    // overwritten or replaced by a new database.
    EXPECT_EQ(std::filesystem::file_size(folder.Path / "settings.db.damaged1"), 9000);
}

TEST(Settings, AKillNeverDamagesThemOrLosesWhatWasSaved) {
    const TemporaryFolder folder;
    // Every round goes on in the same folder, so the count grows from round to round and harm done
    // by an early kill would show in the later ones.
    for (int kills = 0; kills < 200; ++kills) {
        // The child writes a count into this pipe only after Save has returned. Whatever the
        // parent reads here is therefore a promise that the store has to keep.
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Settings::Open(folder.Path);
            for (int count = Settings::GetInt("count") + 1;; ++count) {
                Settings::SetInt("count", count);
                // The padding makes each save large enough for a kill to land in the middle of it.
                // The count at its end ties both records to one save, so a half-written save would
                // show as two different numbers.
                Settings::SetString("echo", std::string(40'000, ' ') + std::to_string(count));
                Settings::Save();
                if (write(saved[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The parent has to give up its own writing end. Otherwise the reads below would never
        // meet the end of the pipe once the child is dead, and would wait forever.
        close(saved[1]);
        std::this_thread::sleep_for(Random::Range(0, 12'000) * 1us);
        kill(writer, SIGKILL);
        // Waiting makes sure that the child is gone, and its file locks with it, before the parent
        // opens the same store. It also leaves no dead process behind in any of the 200 rounds.
        waitpid(writer, nullptr, 0);
        int lastSaved = 0;
        // At the end of the pipe read returns 0 and leaves the variable alone, so it keeps the
        // last count sent, or 0 if the child was killed before its first save.
        while (read(saved[0], &lastSaved, sizeof lastSaved) > 0) {
        }
        close(saved[0]);

        Settings::Open(folder.Path);
        const int count = Settings::GetInt("count");
        // The count may be ahead of the pipe by a save, when the kill fell after Save had finished
        // but before the number was sent. It may never be behind.
        ASSERT_GE(count, lastSaved);
        // The space in front of the number makes the match exact: without it, an echo ending in
        // 112 would pass for a count of 12. A count of 0 means that no save was finished yet, so
        // there is no echo to compare.
        ASSERT_TRUE(count == 0 || Settings::GetString("echo").ends_with(" " + std::to_string(count)));
        Settings::Close();
    }
    EXPECT_FALSE(exists(folder.Path / "settings.db.damaged1"));
}

/// Warnings while it lives.
struct Warnings {
    // The observer keeps this object's address, so the object has to stay where it was built for
    // as long as it listens.
    Warnings() {
        Log::Observe([this](Log::Severity severity, std::string_view line) {
            if (severity == Log::Severity::Warning) Lines.emplace_back(line);
        });
    }
    // The body of a destructor runs before the members are destroyed, so the log has let go of the
    // observer by the time Lines goes.
    ~Warnings() { Log::Observe({}); }
    std::vector<std::string> Lines;
};

/// Another program, which holds the store locked against readers and writers until it is let go or the test ends.
class LockHolder {
public:
    // The constructor returns only after the child has reported through the pipe, so the lock is
    // either held or known to have failed before the test goes on. The settings table has to exist
    // already, as the child writes a row into it.
    explicit LockHolder(const std::filesystem::path& file) {
        if (pipe(locked) != 0) return;
        holder = fork();
        if (holder == 0) {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            // The exclusive transaction is begun and never committed. The row "other" is thus
            // written under the lock but must not be seen by anyone afterwards.
            const int status = sqlite3_exec(database,
                                            "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                                            "REPLACE INTO settings VALUES ('other', 1)",
                                            nullptr, nullptr, nullptr);
            char byte = status == SQLITE_OK ? 1 : 0;
            // After its report the child sleeps for good with the transaction open; only the kill
            // in Release ends it. If the lock failed it still reports, with a 0, so that the
            // parent does not wait in vain.
            if (write(locked[1], &byte, 1) == 1)
                for (;;) pause();
            _exit(1);
        }
        char byte = 0;
        Locked = read(locked[0], &byte, 1) == 1 && byte == 1;
    }
    // A copy would kill the same process and close the same pipe ends a second time.
    LockHolder(const LockHolder&) = delete;
    ~LockHolder() {
        Release();
        for (const int end : locked) close(end);
    }

    /// It ends without committing.
    void Release() {
        // This guard matters: kill with -1 signals every process that the caller may signal, and
        // with 0 its whole process group. The holder is -1 before the fork, after a failed one and
        // once released, so a second Release, as from the destructor, does nothing.
        if (holder <= 0) return;
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        holder = -1;
    }

    bool Locked = false;

private:
    int locked[2] = {-1, -1};
    pid_t holder = -1;
};

TEST(Settings, AFileLockedByAnotherProgramIsTakenInOnceFreeUnderTheSessionsChanges) {
    const TemporaryFolder folder;
    Settings::Open(folder.Path);
    Settings::SetInt("score_old", 42);
    Settings::SetString("choice", "on disk");
    Settings::Close();

    // The lock is taken while the store is closed, so the next Open is the one that runs into it.
    LockHolder holder(folder.Path / "settings.db");
    ASSERT_TRUE(holder.Locked) << "the other program could not lock the file";

    const Warnings warnings;
    Settings::Open(folder.Path);
    EXPECT_FALSE(Settings::Has("score_old")) << "nothing can be read while it is held";
    Settings::SetInt("score_new", 7);
    Settings::SetString("choice", "this session's");
    Settings::Save();
    // One warning comes from Open and one from Save. The two calls that set values in between say
    // nothing, as they only change the session's own copy.
    EXPECT_THAT(warnings.Lines, testing::ElementsAre(testing::HasSubstr("another program holds the file locked"),
                                                     testing::HasSubstr("another program holds the file locked")));
    EXPECT_THAT(warnings.Lines[0], testing::HasSubstr("cannot be read yet"));
    EXPECT_THAT(warnings.Lines[1], testing::HasSubstr("cannot be saved yet"));

    holder.Release();
    // The session's value holds whether or not the file has been taken in yet. The Close below
    // then merges both: score_old from the disk, score_new from the session, and for "choice" the
    // session's value over the one on disk.
    EXPECT_EQ(Settings::GetInt("score_new"), 7);
    Settings::Close();
    Settings::Open(folder.Path);
    EXPECT_EQ(Settings::GetInt("score_old"), 42) << "the records on disk";
    EXPECT_EQ(Settings::GetInt("score_new"), 7) << "and the session's";
    EXPECT_EQ(Settings::GetString("choice"), "this session's");
    EXPECT_FALSE(Settings::Has("other")) << "the other program never committed";
    Settings::Close();
}

TEST(Settings, AFileThatCannotBeWrittenIsStillReadAndTheCauseNamed) {
    const TemporaryFolder folder;
    Settings::Open(folder.Path);
    Settings::SetInt("score_old", 42);
    Settings::Close();
    std::filesystem::permissions(folder.Path / "settings.db", std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::group_read |
                                                                  std::filesystem::perms::others_read);
    // The folder loses its write permission too, as SQLite would otherwise be able to create its
    // journal beside the file.
    std::filesystem::permissions(folder.Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                  std::filesystem::perms::others_read |
                                                  std::filesystem::perms::others_exec);
    // In a process of its own, which for the superuser gives up the right to write anything.
    const pid_t player = fork();
    if (player == 0) {
        constexpr int Nobody = 65534;
        // The order counts: changing the groups needs the superuser's rights, which setuid gives
        // up, so it comes last. Status 77 tells the parent that the process could not become
        // another user.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(77);
        const Warnings warnings;
        Settings::Open(folder.Path);
        if (Settings::GetInt("score_old") != 42) _exit(1);
        Settings::SetInt("score_new", 7);
        Settings::Save();
        // A failed expectation in a forked child would not reach the parent's test run, so the
        // child reports by exit status instead.
        if (warnings.Lines.size() != 1 || warnings.Lines[0].find("the file is read-only") == std::string::npos)
            _exit(2);
        _exit(0);
    }
    int status = 0;
    waitpid(player, &status, 0);
    // The folder has to be writable again before the test ends, or its files could not be removed
    // with it.
    std::filesystem::permissions(folder.Path, std::filesystem::perms::owner_all);
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no other user to be";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the records were not read, 2: the cause was not named";
}

TEST(Settings, AColumnThatAnotherVersionAddedIsNamedOnceAndLeftAlone) {
    const TemporaryFolder folder;
    Settings::Open(folder.Path);
    Settings::SetInt("score_old", 42);
    Settings::Close();
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path / "settings.db").c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, "ALTER TABLE settings ADD COLUMN note TEXT", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    {
        const Warnings warnings;
        Settings::Open(folder.Path);
        Settings::SetInt("score_new", 7);
        Settings::Close();
        // Opening, writing and closing together give just one warning. The block ends the observer
        // before the store is opened again below, so that second opening is not counted.
        ASSERT_EQ(warnings.Lines.size(), 1u);
        EXPECT_THAT(warnings.Lines[0], testing::HasSubstr((folder.Path / "settings.db").string()));
        EXPECT_THAT(warnings.Lines[0], testing::HasSubstr("(note)"));
    }
    Settings::Open(folder.Path);
    EXPECT_EQ(Settings::GetInt("score_old"), 42);
    EXPECT_EQ(Settings::GetInt("score_new"), 7) << "saved beside the column";
    Settings::Close();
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
        // Every answer may hold 100 bytes, so the 101 of "/huge" are one too many. Only the
        // stalled address gets the short limit of 0.2 s; the others have 20 s, so a slow machine
        // does not turn a success into a timeout.
        WebRequest request(url, expected == TimedOut ? 0.2f : 20, 100);
        while (!request.Poll()) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(request.Result(), expected) << url;
        // A request that fails leaves no partial body, not even the bytes of "/huge" that fitted
        // within the limit.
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
    // Press and release came before a single tick, yet the game sees them in two frames, first
    // Began and then Ended. Both carry (10, 20), the place of the click, although the mouse had
    // moved on to (500, 500) before the first frame.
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

/// On a slow machine a menu gets a whole row of taps in one frame; each key still changes at most once a frame, and
/// the presses reach the game in the order they were made, one frame after another.
TEST_F(InputTest, TapsOfSeveralKeysWithinOneFrameArriveInTheirOrder) {
    for (const Key key : {Key::Down, Key::Down, Key::Return}) InputFeed::Tap(key);
    std::vector<std::pair<int, Key>> presses;
    for (int frame = 0; frame < 8; ++frame) {
        runtime.Tick(0.1f);
        for (const Key key : {Key::Down, Key::Return})
            if (Input::Pressed(key)) presses.emplace_back(frame, key);
    }
    using Press = std::pair<int, Key>;
    // Down is pressed in frame 0, let go in 1 and pressed again in 2. Its second release and the
    // press of Return are changes of different keys, so they can share frame 3.
    EXPECT_THAT(presses, testing::ElementsAre(Press{0, Key::Down}, Press{2, Key::Down}, Press{3, Key::Return}));
    EXPECT_FALSE(Input::Held(Key::Down) || Input::Held(Key::Return));
}

TEST_F(InputTest, AKeyAxisRampsLeansTheAccelerometerAndCentresWithTheFocusLost) {
    Input::BindAxis("Horizontal", {Key::Left, Key::Right});
    InputFeed::SetKey(Key::Right, true);
    runtime.Tick(0.1f);
    // A ramp of 3 a second over a frame of 0.1 s gives 0.3.
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.3f);
    EXPECT_GT(Input::Acceleration().x, 0);
    runtime.SetFocused(false);
    runtime.Advance(0.2f);
    EXPECT_EQ(Input::Acceleration(), Vec3(0, 0, -1));
}

/// The sum over the physics steps of the key axis "Horizontal" times the step, which ramps up at 10 a second and back
/// at 5.
struct AxisArea : Behaviour {
    float Area = 0;
    void OnStep(float dt) override { Area += Input::Axis("Horizontal") * dt; }

    static AxisArea& Ramping() {
        Input::BindAxis("Horizontal", {.Negative = Key::Left, .Positive = Key::Right, .RampRate = 10, .CenterRate = 5});
        return Scene::Create("Summer").Add<AxisArea>();
    }
};

/// The sum over the physics steps of a key axis times the step is its area, so the key's answer: for a tap that
/// begins and ends part-way through frames it is that of the time the key was held, at any frame rate. Ramping up at
/// 10 a second and back at 5, a tap of 0.05 s reaches 0.5 and has an area of 0.0125 + 0.025.
TEST_F(InputTest, AKeyAxisAnswersTheTimeHeldAtAnyFrameRate) {
    AxisArea& summer = AxisArea::Ramping();
    constexpr double Press = 0.113, Release = Press + 0.05;
    for (const float fps : {20.0f, 30.0f, 50.0f, 60.0f, 144.0f}) {
        // A second of frames at the new rate comes first, so that nothing of the previous round's
        // tap is left in the axis when the sum starts again from 0.
        runtime.Advance(1, fps);
        summer.Area = 0;
        double now = 0;
        for (int frame = 0; frame < fps; ++frame) {
            const double end = now + 1 / fps;
            // Each frame takes the moments after its start and up to its end, so an event on a
            // border is fed once. The third argument counts back from the frame's end: at 20
            // frames a second the press at 0.113 s falls into the frame ending at 0.15 s and is
            // fed as 0.037 s ago.
            for (const auto [moment, down] : {std::pair{Press, true}, std::pair{Release, false}})
                if (moment > now && moment <= end)
                    InputFeed::SetKey(Key::Right, down, static_cast<float>(end - moment));
            runtime.Tick(1 / fps);
            now = end;
        }
        EXPECT_NEAR(summer.Area, 0.0375f, 0.0005f) << fps;
    }
}

/// A window that reads its events once a frame may hand over a press and its release with one moment, when a slow
/// frame saw both: the tap counts as held through that frame. Ramping up at 10 a second and back at 5, a hold of
/// 0.1 s reaches 1 and has an area of 0.05 + 0.1.
TEST_F(InputTest, ATapWhoseReleaseComesWithItsPressIsHeldThroughItsFrame) {
    AxisArea& summer = AxisArea::Ramping();
    runtime.Advance(1, 10);
    summer.Area = 0;
    InputFeed::SetKey(Key::Right, true, 0);
    InputFeed::SetKey(Key::Right, false, 0);
    runtime.Advance(1, 10);
    EXPECT_NEAR(summer.Area, 0.15f, 0.005f);
}

/// A key that comes with its moment counts from then; a lost focus lets go of it; one without a moment counts from
/// the start of the frame in which it is seen.
TEST_F(InputTest, AKeyAxisCountsAMomentWithinItsFrameAndLetsGoWithTheFocus) {
    Input::BindAxis("Horizontal", {Key::Left, Key::Right});
    // Pressed 0.05 s before the end of the frame, at 3 a second, the axis reaches 0.15. The key
    // fed below without a moment counts for the whole 0.1 s and reaches -0.3.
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
    // At a pitch of 2 the clip lasts half its length, so it still plays 0.1 s before that point
    // and has ended 0.1 s after it. The 20 s spent paused do not count, while a time scale of 0
    // does not hold the sound up.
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
    // Without this a folder that was empty or held no .ogg files would pass, as the loop would
    // compare nothing.
    EXPECT_GT(sounds, 10);
}

TEST(AudioClipLength, IsMissingOrCutShortForBrokenBytes) {
    const std::string ogg = Assets::Read("Audio/Effects/Explosion.ogg");
    const float whole = OggVorbisLength(ogg).value();
    EXPECT_GT(whole, 0);
    // These are no bytes at all, plain text, the page mark followed by zeros, and a real sound
    // shifted by one byte so that it no longer starts with its mark.
    for (const std::string& broken : {std::string(), std::string("not a sound at all, but long enough to be read"),
                                      "OggS" + std::string(40, '\0'), ogg.substr(1)})
        EXPECT_EQ(OggVorbisLength(broken), std::nullopt) << broken.size();
    // A stream cut inside its last pages counts what remains.
    const std::optional<float> cut = OggVorbisLength(ogg.substr(0, ogg.size() / 2));
    ASSERT_TRUE(cut.has_value());
    EXPECT_LT(*cut, whole);
    EXPECT_THROW(AudioClip("Broken", "OggS"), AssetError);

    const Warnings warnings;
    const AudioClip kept("Audio/Effects/Explosion", ogg.substr(0, ogg.size() / 2));
    EXPECT_EQ(kept.Length(), *cut) << "what remains still plays";
    const AudioClip sound("Audio/Effects/Explosion", ogg);
    // Exactly one warning is expected, which also shows that the whole sound, made after the cut
    // one, gives none.
    EXPECT_THAT(warnings.Lines, testing::ElementsAre(testing::AllOf(testing::HasSubstr("Audio/Effects/Explosion.ogg"),
                                                                    testing::HasSubstr("cut short"))));
}

} // namespace
} // namespace torvane
