#include "aircraft/StateManager.h"
#include "engine/platform/Settings.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/GuestSettings.h"
#include "remote/RemoteTest.h"
#include "world/KW_Main.h"

#include <limits>
#include <random>

namespace torvane {
namespace {

using namespace Protocol;

constexpr int Packets = 1'000'000;
/// Packets between two frames of the game.
constexpr int PacketsPerFrame = 2000;

/// One sound message of each kind that a host hears during a flight, but for the two that end it.
std::vector<std::string> Commands() {
    return {CmdSetSettings.Pack("F14", "random", "1", 0.25f, 0.5f, 0.25f, 0.5f, "LIRF;LIPX;"),
            CmdStartLevel.Pack("no such entry", 5000),
            CmdLoadReplayServer.Pack(),
            CmdReplayBackServer.Pack(),
            CmdReplayRestartServer.Pack(),
            CmdReplayPlayPauseServer.Pack(),
            CmdReplayViewServer.Pack(),
            CmdSetRealPitch.Pack(10),
            CmdSetRealYaw.Pack(-20),
            CmdSetPotenza.Pack(0.8f),
            CmdSetAirbrake.Pack(0.5f),
            CmdSetFlaps.Pack(25),
            CmdSetRudder.Pack(0.3f),
            CmdSetPanAngle.Pack(0.2f, -0.4f),
            CmdSetZoom.Pack(0.5f),
            CmdSetCalibrationServer.Pack(-35),
            CmdSetLandingGearDown.Pack(),
            CmdSetLancio.Pack(),
            CmdResetView.Pack(),
            CmdSetLandingGearUp.Pack(),
            CmdSetWingsDown.Pack(),
            CmdSetWingsUp.Pack(),
            CmdNextRadarTarget.Pack(),
            CmdSetResumed.Pack(),
            CmdSetPaused.Pack(),
            CmdSetViewBase.Pack(),
            CmdSetViewChanged.Pack(),
            CmdSetVertical.Pack(true)};
}

/// One sound message of each kind that a controller hears.
std::vector<std::string> Calls() {
    return {RpcLoadView.Pack("Pause"),
            RpcLoadViewImmediate.Pack("InGame"),
            RpcSetAircraft.Pack({10, 200, 30}, {350, 90, 5}, 120, 200, 1, false, 0.6f, 42),
            RpcSetTarget.Pack("LIPX", 12000, 270, 0.2f, -0.1f),
            RpcSetApproach.Pack(true, true, 90, -3, 2, true, true, true, 600, 80),
            RpcSetStatoAereo.Pack(eAereoState::INVOLO),
            RpcSetStatoLandingGear.Pack(eGearState::DOWN),
            RpcSetStatoWings.Pack(eGearState::UP),
            RpcInitializeInputGUI.Pack(eGearState::DOWN, 0.4f),
            RpcResetView.Pack(),
            RpcForceVertical.Pack(),
            RpcSetClientResumed.Pack()};
}

/// Spoils sound packets in the ways that a network or a stranger would, and makes up others from nothing.
class Mutator {
public:
    explicit Mutator(std::vector<std::string> corpus) : corpus(std::move(corpus)) {}

    std::string Next() {
        if (Chance(0.05f)) return Noise(Below(80));
        std::string packet = corpus[Below(corpus.size())];
        for (int count = 1 + static_cast<int>(Below(3)); count > 0; --count) Spoil(packet);
        // Mostly with a length that agrees, so that the arguments are read too.
        if (Chance(0.8f) && packet.size() >= 2) {
            const auto length = static_cast<std::uint16_t>(packet.size() - 2);
            packet[0] = static_cast<char>(length);
            packet[1] = static_cast<char>(length >> 8);
        }
        return packet;
    }

private:
    bool Chance(float share) { return std::bernoulli_distribution(share)(generator); }
    std::size_t Below(std::size_t bound) { return bound ? generator() % bound : 0; }
    std::string Noise(std::size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(generator());
        return bytes;
    }

    void Spoil(std::string& packet) {
        constexpr float Specials[] = {std::numeric_limits<float>::quiet_NaN(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(),
                                      1e9f,
                                      -1e9f,
                                      3e38f,
                                      -0.0f,
                                      1e-45f};
        const std::size_t at = Below(packet.size() + 1);
        switch (Below(7)) {
        case 0:
            if (at < packet.size()) packet[at] = static_cast<char>(packet[at] ^ (1 << Below(8)));
            break;
        case 1:
            if (at < packet.size()) packet[at] = static_cast<char>(generator());
            break;
        case 2: packet.insert(at, Noise(1 + Below(8))); break;
        case 3: packet.erase(at, 1 + Below(8)); break;
        case 4: packet.resize(at); break;
        case 5: {
            const float special = Specials[Below(std::size(Specials))];
            packet.replace(std::min(at, packet.size()), 4, reinterpret_cast<const char*>(&special), 4);
            break;
        }
        default: packet.insert(at, packet.substr(Below(packet.size()), 1 + Below(16)));
        }
    }

    std::vector<std::string> corpus;
    std::mt19937 generator{20430};
};

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

class PeerInputFuzzTest : public RemoteTest {
protected:
    /// Each packet is carried out, or dropped whole; the game goes on between them.
    int Feed(Mutator& mutator, const std::function<void()>& check) {
        int sound = 0;
        for (int packet = 1; packet <= Packets; ++packet) {
            sound += NetworkMain::Receive(mutator.Next());
            if (packet % PacketsPerFrame) continue;
            game.Tick(0.02f);
            check();
            if (HasFailure()) break;
        }
        return sound;
    }
};

TEST_F(PeerInputFuzzTest, AMillionSpoiltCommandsLeaveTheHostSoundAndItsSettingsItsOwn) {
    Settings::SetFloat("weathertime", 0.75f);
    Settings::SetFloat(InputManager::OffsetPitchSetting, -30);
    const std::string ownPlan = KW_Main::FlightPlan.SerializeData();
    FlyAsHost(InTheAir);
    Mutator mutator(Commands());

    const int sound = Feed(mutator, [] {
        const InputManager& hub = *InputManager::ActiveInputManager;
        for (const float value : {hub.RealPitch, hub.RealYaw, hub.Potenza, hub.Airbrake, hub.Flaps, hub.Rudder,
                                  hub.Zoom, hub.OffsetPitch, hub.PanAngle.x, hub.PanAngle.y})
            ASSERT_TRUE(std::isfinite(value));
        ASSERT_TRUE(hub.Potenza >= 0 && hub.Potenza <= 1);
        ASSERT_TRUE(std::abs(hub.OffsetPitch) <= 180);
        if (const Level* level = Level::ActiveLevel; level && level->ActiveAircraft) {
            const SceneObject& aircraft = level->ActiveAircraft->Object();
            ASSERT_TRUE(IsFinite(aircraft.Position()) && IsFinite(aircraft.EulerAngles()));
        }
    });
    EXPECT_GT(sound, Packets / 40) << "too few reached the bodies to try them";

    GuestSettings::Return();
    EXPECT_EQ(Settings::GetFloat("weathertime"), 0.75f);
    EXPECT_EQ(Settings::GetFloat(InputManager::OffsetPitchSetting), -30);
    EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), ownPlan);
}

TEST_F(PeerInputFuzzTest, AMillionSpoiltCallsLeaveTheControllerSound) {
    BecomeController();
    Master::SelectedPlayBox = PlayBox::Find(InTheAir);
    game.Enter("remote");
    Mutator mutator(Calls());

    const int sound = Feed(mutator, [] {
        const StateManager& mirror = *StateManager::ActiveStateManager;
        for (const float value : {mirror.Speed, mirror.Altitude, mirror.VerticalSpeed, mirror.DeltaSpeed,
                                  mirror.FuelLeft, mirror.LevelTime})
            ASSERT_TRUE(std::isfinite(value));
        ASSERT_TRUE(IsFinite(mirror.AircraftPosition) && IsFinite(mirror.AircraftEulerAngles));
        ASSERT_TRUE(mirror.FuelLeft >= 0 && mirror.FuelLeft <= 1);
        const KW_NavigationState& target = KW_NavigationManager::instance->NavigationState;
        ASSERT_TRUE(std::isfinite(target.Distance) && std::isfinite(target.VAngle));
        ASSERT_LE(static_cast<int>(InputManager::ActiveInputManager->StatoAereo),
                  static_cast<int>(eAereoState::AMMARATO));
    });
    EXPECT_GT(sound, Packets / 40) << "too few reached the bodies to try them";
    EXPECT_EQ(Scene::Name(), "remote");
}

} // namespace
} // namespace torvane
