#include "aircraft/AircraftState.h"
#include "remote/Lan.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::HasSubstr;

constexpr const char *HostAddress = "127.0.0.2", *ControllerAddress = "127.0.0.3";
/// Both devices run their clocks this many times as fast as real time, over real sockets all the same; the waits below
/// are in their clocks.
constexpr float Pace = 4;
/// Real seconds within which a link has given up a peer that has gone, its own patience and a margin.
constexpr float LinkPatience = 15;
/// Real seconds within which two devices pair, mostly the link's handshake in real time.
constexpr float PairingSeconds = 3;

/// The value of `key=` in an event.
std::string Field(const DeviceProcess::Line& line, std::string_view key) {
    const std::size_t start = line.Text.find(std::string(key) + '=');
    if (start == std::string::npos) return {};
    const std::size_t from = start + key.size() + 1;
    return line.Text.substr(from, line.Text.find(' ', from) - from);
}

auto Above(float altitude) {
    return [altitude](const DeviceProcess::Line& line) { return DeviceProcess::Number(line, "altitude") > altitude; };
}

class TwoDevicesTest : public testing::Test {
protected:
    /// The host waits; the controller flies an F14 with its own fuel and weather, which differ from the host's, unless
    /// it is given an aircraft of its own.
    void Start(const std::vector<std::string>& controllerOptions = {}, std::vector<std::string> hostOptions = {}) {
        const std::string pace = std::to_string(Pace);
        hostOptions.insert(hostOptions.end(),
                           {"--as", "host", "--address", HostAddress, "--seconds", "150", "--pace", pace});
        host.emplace(hostOptions);
        std::vector<std::string> options{"--as", "controller", "--address", ControllerAddress, "--pace", pace};
        if (std::ranges::find(controllerOptions, "--aircraft") == controllerOptions.end())
            options.insert(options.end(),
                           {"--aircraft", "F14", "--fuel", "0.3", "--weather-time", "0.25", "--weather-wind", "0.5"});
        options.insert(options.end(), controllerOptions.begin(), controllerOptions.end());
        controller.emplace(options);
        hostSettings = host->Next("settings")->Text;
        controllerSettings = controller->Next("settings")->Text;
    }

    /// Both ends must see the same screens, in the same order.
    void ExpectViews(const std::vector<std::string>& views) {
        for (const std::string& view : views) {
            EXPECT_TRUE(host->Next("view " + view)) << view << " on the host";
            EXPECT_TRUE(controller->Next("view " + view)) << view << " on the controller";
        }
    }

    PrivateNetwork network;
    std::optional<DeviceProcess> host, controller;
    std::string hostSettings, controllerSettings;
};

TEST_F(TwoDevicesTest, TheControllerFliesTheHostsFlightAndBothComeHome) {
    Start();
    const auto paired = controller->Next("paired");
    ASSERT_TRUE(paired) << "no pairing";
    EXPECT_EQ(paired->Text, std::string("paired ") + HostAddress);
    const auto pairing = controller->Next("pairing");
    ASSERT_TRUE(pairing);
    EXPECT_LT(DeviceProcess::Number(*pairing, "seconds"), Pace * PairingSeconds)
        << "seconds to pair, in the controller's clock";
    EXPECT_EQ(host->Next("paired")->Text, std::string("paired ") + ControllerAddress);

    // The controller's aircraft, fuel and weather: 6 h and 15 m/s.
    const auto launch = controller->Any("launch");
    ExpectViews({"Start", "InGame"});
    const auto flight = host->Any("flight");
    ASSERT_TRUE(launch && flight);
    EXPECT_THAT(flight->Text, HasSubstr("flight 0126 F14 " + launch->Text.substr(launch->Text.find("fuel="))));
    EXPECT_THAT(flight->Text, HasSubstr("time=6.00 wind=15.00"));

    // Launched from the catapult and climbing, by the controller's throttle, launch button and stick.
    EXPECT_TRUE(host->Next("aircraft state=12", 20)) << "no catapult stroke";
    const auto climbed = host->Next("aircraft state=0", Above(100), 40);
    ASSERT_TRUE(climbed) << "not flying";
    EXPECT_EQ(Field(*climbed, "throttle"), "1.00");
    const auto mirrored = controller->Next("mirror state=0", Above(100), 5);
    ASSERT_TRUE(mirrored) << "the instruments do not follow";
    EXPECT_GT(DeviceProcess::Number(*mirrored, "climb"), 5) << "the rates come from the host's clock";

    // Paused and ended by the controller; the replay is driven from there too.
    ExpectViews({"Pause", "Win", "Replay", "Win"});
    EXPECT_TRUE(host->Next("view Server")) << "the host waits for the next flight";
    EXPECT_TRUE(controller->Next("scene menu"));
    EXPECT_EQ(Field(*controller->Next("settings"), "sound"), "false") << "a controller keeps silent";

    // The controller leaves remote mode, and each has its own settings and sound back.
    ASSERT_TRUE(host->Next("unpaired"));
    EXPECT_EQ(host->Next("settings")->Text.substr(8), hostSettings.substr(8));
    EXPECT_TRUE(host->Any("scene menu Settings"));
    ASSERT_TRUE(controller->Next("unpaired"));
    const auto restored = controller->Next("settings");
    EXPECT_EQ(Field(*restored, "sound"), "true");
    EXPECT_EQ(Field(*restored, "weathertime"), "0.250") << "its own choice stays";
    EXPECT_TRUE(controller->Next("done"));
}

TEST_F(TwoDevicesTest, TheControllersControlsLandTheHostsAircraft) {
    // Down the runway final by the controller's stick, throttle, gear and flaps, and stopped by its brakes.
    Start({"--entry", "0128", "--aircraft", "F18", "--then", "stay"});
    ASSERT_TRUE(host->Next("view InGame"));
    // Touching down lasts one step, which a line may catch: what follows it tells where the aircraft came down.
    const auto landed = host->Next(
        "aircraft",
        [](const DeviceProcess::Line& line) {
            const int state = int(DeviceProcess::Number(line, "state"));
            return state != int(eAereoState::INVOLO) && state != int(eAereoState::APPONTAGGIO) &&
                   state != int(eAereoState::ATTERRAGGIO) && state != int(eAereoState::AMMARAGGIO);
        },
        100);
    ASSERT_TRUE(landed) << "still in the air";
    EXPECT_EQ(Field(*landed, "state"), "5") << "not rolling on the runway: " << landed->Text;
    EXPECT_TRUE(host->Next("aircraft state=8", 30)) << "not stopped at the airbase";
    const auto rolled = controller->Next(
        "landing", [](const DeviceProcess::Line& line) { return DeviceProcess::Number(line, "brake") > 0.99f; });
    ASSERT_TRUE(rolled) << "the brakes never came on";
    EXPECT_EQ(Field(*rolled, "gear"), "2") << "the gear is not down";
    EXPECT_EQ(Field(*rolled, "flaps"), "40");
    ExpectViews({"Pause", "Win"});
}

TEST_F(TwoDevicesTest, KillingEitherBringsTheOtherBackWithItsOwnSettings) {
    for (const bool killHost : {false, true}) {
        SCOPED_TRACE(killHost ? "host killed" : "controller killed");
        Start({"--then", "stay"});
        ASSERT_TRUE(host->Next("view InGame"));
        ASSERT_TRUE(host->Next("aircraft state=0", 30)) << "not flying";
        (killHost ? host : controller)->Kill();

        DeviceProcess& survivor = killHost ? *controller : *host;
        // The link's patience is in real time, which the survivor's clock outruns.
        const auto unpaired = survivor.Next("unpaired", Pace * LinkPatience);
        ASSERT_TRUE(unpaired) << "the link never ends";
        const auto settings = survivor.Next("settings");
        EXPECT_TRUE(survivor.Any("scene menu Settings"));
        if (killHost) {
            EXPECT_EQ(Field(*settings, "sound"), "true");
        } else {
            EXPECT_EQ(settings->Text.substr(8), hostSettings.substr(8));
        }
        host.reset();
        controller.reset();
    }
}

TEST_F(TwoDevicesTest, OnePacketInTenLostLeavesTheFlightControllable) {
    Start({"--loss", "0.1"}, {"--loss", "0.1"});
    ASSERT_TRUE(controller->Next("paired"));
    ExpectViews({"Start", "InGame"});
    EXPECT_TRUE(host->Next("aircraft state=0", Above(100), 40)) << "not climbing";
    ExpectViews({"Pause", "Win", "Replay", "Win"});
    EXPECT_TRUE(controller->Next("done", 30));
}

} // namespace
} // namespace torvane
