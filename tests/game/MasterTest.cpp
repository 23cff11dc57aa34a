/*
 * Checks how the game's preferences and catalogues are loaded, corrected, stored and reset. Master
 * keeps its state in statics and Settings holds the stored values, so the tests change one side,
 * run Init, LoadPrefs or another load, and read the other. Tests on the GameTest fixture start
 * from a ready profile, while those about restarts create each Runtime themselves. A few smaller
 * checks cover time texts, detail levels and the safe area of a screen.
 */
#include "game/Master.h"

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Localization.h"
#include "game/quality/QualitySet.h"
#include "game/quality/QualitySetDestroy.h"
#include "game/screen/SafeAreaConf.h"
#include "levels/PlayBox.h"
#include "support/Catalogue.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace torvane {
namespace {

using MasterTest = GameTest;

TEST_F(MasterTest, AFreshProfileHasTheDefaults) {
    EXPECT_EQ(Master::SelectedAircraftItem().Name, "F18 SUPER HORNET");
    EXPECT_EQ(Master::Scenario, "Islands");
    EXPECT_EQ(Master::Username(), "pilot");
    EXPECT_EQ(Master::Sensitivity(), 0.5f);
    EXPECT_EQ(Master::MusicVolume(), 0.3f);
    EXPECT_TRUE(Master::SoundOn() && Master::MusicEnabled() && Master::AudioRadioEnabled && Master::InputKeyboard);
    EXPECT_FALSE(Master::ControlModeFull() || Master::ControlModeSimulation());
    EXPECT_EQ(Settings::GetFloat("weatherclouds"), 0.4f);
    EXPECT_THAT(Settings::GetString("FirstExecDate"), testing::MatchesRegex("6[0-9]{17}"));
}

TEST(MasterProfile, PreferencesSurviveARestartAndANewVersion) {
    const TemporaryFolder folder;
    {
        // The inner scope ends this Runtime before the next one begins, as a restart would.
        Runtime runtime({.DataFolder = folder.Path});
        Master::Init();
        Master::SetUsername("Ada");
        Master::SetMusicEnabled(false);
        Master::SetSoundOn(false);
        Master::SetCameraView(2);
        Master::SetControlModeFull(true);
        Settings::SetFloat("weathertime", 0.1f);
        Settings::SetString("Remote_Banner", "old");
        // Makes the next start on this folder find a version other than its own. Set after Init,
        // so nothing stored there can replace it.
        Settings::SetString("Version", "0.1");
    }
    {
        // A profile without the folder lies in between, to show that the muted sound does not
        // linger in the statics.
        Runtime otherProfile;
        Master::Init();
        EXPECT_TRUE(Master::SoundOn());
    }
    Runtime runtime({.DataFolder = folder.Path});
    Master::Init();
    EXPECT_EQ(Master::Username(), "Ada");
    EXPECT_FALSE(Master::MusicEnabled());
    // The stored choice has to reach the audio engine too, not just the flag.
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_EQ(Master::CameraView(), 2);
    EXPECT_TRUE(Master::ControlModeFull());
    EXPECT_EQ(Settings::GetFloat("weathertime"), 0.1f);
    // The new version clears this value, whereas the player's own choices above are kept.
    EXPECT_FALSE(Settings::Has("Remote_Banner"));
}

TEST(MasterProfile, ChoicesStoredBeforeTheFirstStartAreKept) {
    const TemporaryFolder folder;
    Runtime runtime({.DataFolder = folder.Path});
    // Stored before Init has ever run here. Defaults may fill only the gaps, as the value for the
    // clouds shows.
    Settings::SetString("Aircraft", "C130");
    Settings::SetFloat("weathertime", 0.1f);
    Master::Init();
    EXPECT_EQ(Master::Aircraft, "C130");
    EXPECT_EQ(Settings::GetFloat("weathertime"), 0.1f);
    EXPECT_EQ(Settings::GetFloat("weatherclouds"), 0.4f);
}

TEST_F(MasterTest, AResetLeavesOneFreshSetOfCatalogues) {
    Master::SetUsername("Ada");
    Master::SelectedAircraftItem().SetSettingFuel(0);
    Master::ResetPrefs();
    // The lists must be filled anew, not added to, or each would hold its entries twice.
    EXPECT_EQ(Master::AircraftsAvailable.size(), CatalogueTypes().size());
    EXPECT_EQ(Master::ScenariosAvailable.size(), 4u);
    EXPECT_EQ(PlayBox::PlayBoxes.size(), 35u);
    EXPECT_EQ(Master::Username(), "pilot");
    EXPECT_FLOAT_EQ(Master::AircraftsAvailable[0]->GetSettingFuel(), 7 / 11.0f);
}

TEST_F(MasterTest, UnusableChoicesAreReplaced) {
    Settings::SetString("Aircraft", "UFO");
    Settings::SetString("Scenario", "Moon");
    Settings::SetInt("CameraView", 3);
    Master::LoadPrefs();
    // The replacement is written back to the settings, not merely used in memory.
    EXPECT_EQ(Settings::GetString("Aircraft"), "F18");
    EXPECT_EQ(Master::Scenario, "Islands");
    // A view out of range goes back to 0; it is not limited to the nearest valid one.
    EXPECT_EQ(Master::CameraView(), 0);

    Master::SetUsername("Ada");
    Master::SetUsername("mr KalVex");
    // A refused name leaves the previous one in place, while an empty name brings back the
    // default.
    EXPECT_EQ(Master::Username(), "Ada");
    Master::SetUsername("");
    EXPECT_EQ(Settings::GetString("PilotName"), "pilot");
}

TEST_F(MasterTest, OnlyARealChangeOfPauseIsAnnounced) {
    int changes = 0;
    const Tracked listener;
    Master::PausedChanged.Subscribe(listener, [&] { ++changes; });
    // Starting unpaused, only the second and the last call change anything.
    for (bool paused : {false, true, true, false}) Master::SetPaused(paused);
    EXPECT_EQ(changes, 2);
}

TEST_F(MasterTest, TheLanguageBringsItsCultureAndTexts) {
    Master::SetLanguage("ChineseSimplified");
    EXPECT_EQ(Master::AppCulture.Name(), "zh-CN");
    Master::SetLanguage("German");
    // German brings translated words and a decimal comma. Both lengths are rounded separately from
    // one value: exactly 60 ft would be 18.29 m.
    EXPECT_THAT(Master::SelectedAircraftItem().Details(), testing::StartsWith("Länge: 60 ft (18,31 m)\n"));
    Master::SetLanguage("ChineseTraditional");
    // A language without texts of its own falls back to English.
    EXPECT_EQ(Localization::Language(), "english");
}

TEST(FormatTime, RoundsBeforeItSplits) {
    EXPECT_EQ(Master::FormatTime(75.5f), "01:15.50");
    // Rounded to hundredths first, 59.999 becomes 60.00 and carries into the minutes. Split first,
    // it would read 00:60.00.
    EXPECT_EQ(Master::FormatTime(59.999f), "01:00.00");
    EXPECT_EQ(Master::FormatTime(0), "");
}

TEST_F(MasterTest, TheFuelSettingStartsWithoutTanksAndIsStoredOnRequest) {
    EXPECT_FALSE(Master::FindAircraft("F18")->HasSettingFuelTanks());
    EXPECT_EQ(Master::FindAircraft("F35")->GetSettingFuel(), 1);
    EXPECT_FLOAT_EQ((AircraftItem{.InternalFuel = 1000, .ExternalFuel = 2400}).GetSettingFuel(), 2 / 11.0f);

    // Far more than the aircraft holds, so it is limited to 10000 kg, as read back below.
    Master::FindAircraft("F18")->SetSettingFuelKg(99999);
    Master::FindAircraft("F18")->SaveSettingFuel();
    // Not saved, so loading the aircraft again brings back the starting value.
    Master::FindAircraft("HAR")->SetSettingFuelKg(0);
    Master::LoadAircrafts();
    EXPECT_EQ(Master::FindAircraft("F18")->GetSettingFuelKg(), 10000);
    EXPECT_NEAR(Master::FindAircraft("HAR")->GetSettingFuelKg(), 3027, 1);
}

TEST(MasterCatalogues, ACatalogueWithoutItsDefaultIsRefusedByName) {
    const TemporaryFolder fixtures;
    // An empty catalogue and one with only another scenario must both fail, with the file and the
    // absent default in the message.
    fixtures.Write("catalogue/aircraft.yaml", "");
    fixtures.Write("catalogue/scenarios.yaml", "Desert: {Scene: desert, Airports: desert}\n");
    Assets::Overlay(fixtures.Path);
    const auto fails = [](const char* text) { return testing::ThrowsMessage<AssetError>(testing::HasSubstr(text)); };
    // The function itself is passed, not its result, because the matcher has to make the call to
    // catch the exception.
    EXPECT_THAT(Master::LoadAircrafts, fails("catalogue/aircraft.yaml: there is no type F18"));
    EXPECT_THAT(Master::LoadScenarios, fails("catalogue/scenarios.yaml: there is no scenario Islands"));
    // The catalogues are shared by the whole process, so the real ones are loaded again for the
    // tests that follow.
    Assets::Overlay({});
    Master::LoadScenarios();
    Master::LoadAircrafts();
}

TEST_F(MasterTest, TheDetailLevelDecidesWhatStaysInTheScene) {
    for (const auto& [preset, kept, trees] :
         {std::tuple("Details Full", true, 7500), {"Details Low", false, 0}, {"Details Medium", true, 0}}) {
        Settings::SetString("DetailLevel", preset);
        // Reads the preset again, so it has to follow each change of the setting.
        QualitySet::Init();
        const SceneObject& extra = Scene::Create("Extra", [](SceneObject& o) { o.Add<QualitySetDestroy>(); });
        game.Tick(Time::Step);
        // Full and Medium both keep the object but differ in tree distance. Medium comes after
        // Low, so nothing of Low may stick.
        EXPECT_EQ(extra.ActiveSelf(), kept) << preset;
        EXPECT_EQ(QualitySet::TreeDistance, trees) << preset;
    }
}

TEST(SafeArea, AVeryWideScreenGetsAMarginUnlessItHasOne) {
    // The safe area equals the screen, so 5 percent of the width is taken off: 2340 * 0.95 = 2223.
    // The next screen already has a margin and keeps its 2220.
    EXPECT_EQ(SafeAreaConf::GetSafeSize({2340, 1080}, {2340, 1080}), Vec2(2223, 1080));
    EXPECT_EQ(SafeAreaConf::GetSafeSize({2340, 1080}, {2220, 1080}), Vec2(2220, 1080));
    EXPECT_EQ(SafeAreaConf::GetSafeScale({1920, 1080}, {1920, 1080}), Vec3(1));
}

} // namespace
} // namespace torvane
