/*
 * Exercises three services through their static entry points and checks what they leave behind:
 * files in a temporary folder, the pilot's name and a stored setting, and a line in the log.
 */
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/Master.h"
#include "game/analytics/KAnalytics.h"
#include "game/services/ExpansionFiles.h"
#include "game/services/ServiceStartups.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace torvane {
namespace {

using ServicesTest = GameTest;

TEST(DeleteOldObbs, TouchesOnlyTheGamesOwnExpansionFolder) {
    const TemporaryFolder root;
    const std::array others{"share/notes.txt", "obb/share/notes.txt", "data/torvane/notes.txt"};
    for (const char* file : others) root.Write(file, "mine");
    root.Write("obb/torvane/main.obb", "old");

    // Only the last path has Android's data/<package>/files layout, which leads to obb/<package>.
    // The same steps from data/share/torvane would reach obb/share, where a file must survive.
    for (const char* dataFolder : {"share/torvane", "data/share/torvane", "data/torvane/files"})
        DeleteOldObbs::Clean(root.Path / dataFolder);
    for (const char* file : others) EXPECT_TRUE(exists(root.Path / file)) << file;
    EXPECT_FALSE(exists(root.Path / "obb/torvane/main.obb"));
}

TEST_F(ServicesTest, SigningInNamesOnlyANamelessPilotAndAFailureIsRemembered) {
    GamecenterStartup::ProcessAuthentication(true, "Валентина Терешкова");
    GamecenterStartup::ProcessAuthentication(true, "Someone else");
    // The name is cut to ten characters, the space included. In UTF-8 these are 19 bytes, so a cut
    // by bytes would fail here.
    EXPECT_EQ(Master::Username(), "Валентина ");

    Scene::Create("Services").Add<GamecenterStartup>();
    game.Advance(5);
    EXPECT_EQ(Settings::GetInt("SocialUserCancelled"), 1);
}

TEST(KAnalytics, AnEmptyPartKeepsItsColon) {
    std::string logged;
    Log::Observe([&](Log::Severity, std::string_view line) { logged = line; });
    KAnalytics::DesignEvents("PLAY", "Results", "");
    // The observer holds a reference to a local string, so it is removed before the test returns.
    Log::Observe({});
    EXPECT_THAT(logged, testing::EndsWith(" PLAY:Results:"));
}

} // namespace
} // namespace torvane
