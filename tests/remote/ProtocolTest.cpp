#include "aircraft/StateManager.h"
#include "engine/core/Log.h"
#include "engine/net/Link.h"
#include "engine/platform/Settings.h"
#include "remote/GuestSettings.h"
#include "remote/MessageTable.h"
#include "remote/RemoteTest.h"
#include "world/KW_Main.h"

#include <limits>
#include <set>

namespace torvane {
namespace {

using namespace Protocol;

TEST(Protocol, IdsAreTheHashesOfTheNames) {
    EXPECT_EQ(CmdSetSettings.Id(), 4149147902u);
    EXPECT_EQ(CmdStartLevel.Id(), 2173044425u);
    EXPECT_EQ(RpcSetAircraft.Id(), 227253851u);
    EXPECT_EQ(RpcSetTarget.Id(), 375911958u);
    EXPECT_EQ(CmdSetVertical.Id(), 730375249u);
}

TEST(Protocol, ThirtyCommandsThenTwelveCallsEachWithAnIdOfItsOwn) {
    const auto& entries = MessageTable::Instance().Entries;
    ASSERT_EQ(entries.size(), 42);
    std::set<std::uint32_t> ids;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        EXPECT_EQ(entries[index].Type, index < 30 ? Kind::Command : Kind::Call) << entries[index].Name;
        EXPECT_TRUE(entries[index].Name.starts_with(index < 30 ? "Cmd" : "Rpc"));
        ids.insert(entries[index].Id());
    }
    EXPECT_EQ(ids.size(), entries.size());
    EXPECT_EQ(entries.front().Name, "CmdSetSettings");
    EXPECT_EQ(entries.back().Name, "RpcSetClientResumed");
}

TEST(Protocol, APacketIsItsLengthKindIdObjectAndArguments) {
    const std::string packet = CmdSetPotenza.Pack(0.5f);
    PacketReader reader(packet);
    std::uint16_t length = 0, kind = 0;
    std::uint32_t id = 0, object = 0;
    float throttle = 0;
    ASSERT_TRUE(reader.Read(length) && reader.Read(kind) && reader.Read(id) && reader.Read(object) &&
                reader.Read(throttle));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(length, packet.size() - 2);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(id, CmdSetPotenza.Id());
    EXPECT_EQ(object, LinkObjectId);
    EXPECT_EQ(throttle, 0.5f);
    EXPECT_EQ(RpcResetView.Pack()[2], 2) << "a call";

    const std::string snapshot = RpcSetAircraft.Pack({1, 2, 3}, {4, 5, 6}, 7, 8, 2, true, 0.5f, 9);
    const auto frame = Frame::Open(snapshot);
    ASSERT_TRUE(frame);
    const auto values = decltype(RpcSetAircraft)::Unpack(frame->Arguments);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, std::tuple(Vec3(1, 2, 3), Vec3(4, 5, 6), 7.0f, 8.0f, 2u, true, 0.5f, 9.0f));
}

/// The framing around any arguments, with its length word `skew` bytes off.
std::string Framed(Kind kind, std::uint32_t id, std::string_view arguments, std::uint32_t object = LinkObjectId,
                   int skew = 0) {
    PacketWriter body, packet;
    body.Write(static_cast<std::uint16_t>(kind));
    body.Write(id);
    body.Write(object);
    body.Bytes += arguments;
    packet.Write(static_cast<std::uint16_t>(body.Bytes.size() + skew));
    return packet.Bytes + body.Bytes;
}

std::string FloatBytes(float number) {
    PacketWriter writer;
    writer.Write(number);
    return writer.Bytes;
}

class PeerInputTest : public RemoteTest {};

TEST_F(PeerInputTest, UnsoundPacketsAreDroppedWhole) {
    FlyAsHost(InTheAir);
    const float before = Hub().Potenza;
    const std::string half = FloatBytes(0.5f);
    const std::uint32_t throttle = CmdSetPotenza.Id();
    const struct {
        const char* What;
        std::string Packet;
    } cases[] = {
        {"cut short", Framed(Kind::Command, throttle, half.substr(0, 3))},
        {"a byte too many", Framed(Kind::Command, throttle, half + '\0')},
        {"a length that is not its own", Framed(Kind::Command, throttle, half, LinkObjectId, 1)},
        {"nothing at all", ""},
        {"only a length", std::string("\2\0", 2)},
        {"larger than a packet can be", CmdSetSettings.Pack(std::string(5000, 'F'), "", "", 0, 0, 0, 0, "")},
        {"an unknown id", Framed(Kind::Command, throttle + 1, half)},
        {"for another object", Framed(Kind::Command, throttle, half, LinkObjectId + 1)},
        {"a command's id as a call", Framed(Kind::Call, throttle, half)},
        {"an unknown kind", Framed(static_cast<Kind>(7), throttle, half)},
        {"not a number", CmdSetPotenza.Pack(std::numeric_limits<float>::quiet_NaN())},
        {"infinite", CmdSetPotenza.Pack(std::numeric_limits<float>::infinity())},
        {"beyond any quantity", CmdSetPotenza.Pack(1e30f)},
        {"a call at the host", RpcSetStatoAereo.Pack(eAereoState::INVOLO)},
    };
    for (const auto& [what, packet] : cases) {
        EXPECT_FALSE(NetworkMain::Receive(packet)) << what;
        EXPECT_EQ(Hub().Potenza, before) << what;
    }
    EXPECT_FALSE(NetworkMain::Receive(Framed(Kind::Command, CmdSetVertical.Id(), "\2"))) << "a flag that is not one";
    EXPECT_TRUE(Deliver(CmdSetPotenza, 0.25f));
    EXPECT_EQ(Hub().Potenza, 0.25f);
}

TEST_F(PeerInputTest, ACallWithAnUnknownStateIsDropped) {
    Scene::Create("InputManager").Add<InputManager>();
    BecomeController();
    PacketWriter state;
    state.Write(std::uint32_t{17});
    EXPECT_FALSE(NetworkMain::Receive(Framed(Kind::Call, RpcSetStatoAereo.Id(), state.Bytes)));
    EXPECT_FALSE(Deliver(CmdSetPotenza, 1)) << "a command at the controller";
    EXPECT_TRUE(Deliver(RpcSetStatoAereo, eAereoState::AMMARATO));
    EXPECT_EQ(Hub().StatoAereo, eAereoState::AMMARATO);
}

TEST_F(PeerInputTest, ControlsAreBroughtIntoTheirRanges) {
    FlyAsHost(InTheAir);
    const struct {
        const Command<float>& Message;
        float Sent, Applied;
        const float InputManager::*Field;
    } cases[] = {
        {CmdSetPotenza, 5, 1, &InputManager::Potenza},
        {CmdSetPotenza, -2, 0, &InputManager::Potenza},
        {CmdSetAirbrake, 3, 1, &InputManager::Airbrake},
        {CmdSetFlaps, 90, InputManager::LandingFlaps, &InputManager::Flaps},
        {CmdSetRudder, -7, -1, &InputManager::Rudder},
        {CmdSetRealPitch, 1000, 180, &InputManager::RealPitch},
        {CmdSetRealYaw, -400, -90, &InputManager::RealYaw},
        {CmdSetZoom, 9, 1, &InputManager::Zoom},
        {CmdSetCalibrationServer, -1e6f, -180, &InputManager::OffsetPitch},
    };
    for (const auto& [message, sent, applied, field] : cases) {
        EXPECT_TRUE(Deliver(message, sent)) << message.Name;
        EXPECT_EQ(Hub().*field, applied) << message.Name;
    }
    EXPECT_TRUE(Deliver(CmdSetPanAngle, 4, -4));
    EXPECT_EQ(Hub().PanAngle, Vec2(1, -1));
    game.Advance(1);
    EXPECT_EQ(Player().Potenza, 0) << "the last throttle sent";
}

TEST_F(PeerInputTest, AControlledHostLeavesTheStartToItsController) {
    Settings::SetFloat(InputManager::OffsetPitchSetting, -30);
    BecomeHost();
    Open(InTheAir);
    Tap(Key::Return);
    EXPECT_FALSE(TheLevel().Started);
    EXPECT_EQ(Settings::GetFloat(InputManager::OffsetPitchSetting), -30) << "its own calibration stays";
    EXPECT_TRUE(Deliver(CmdSetResumed));
    EXPECT_TRUE(TheLevel().Started);
}

TEST_F(PeerInputTest, TheControllersChoicesAreLentAndGivenBack) {
    Settings::SetFloat("weathertime", 0.75f);
    Settings::SetFloat(InputManager::OffsetPitchSetting, -30);
    Settings::SetString("ControlModeSimulation", "0");
    KW_Main::FlightPlan.LoadData("LIPX;");
    const std::string ownPlan = KW_Main::FlightPlan.SerializeData();
    BecomeHost();

    EXPECT_TRUE(Deliver(CmdSetSettings, "F14", "random", "1", 0.25f, 0.2f, 7, 0.5f, "LIRF;"));
    EXPECT_TRUE(Deliver(CmdSetCalibrationServer, 12.5f));
    EXPECT_EQ(Master::Aircraft, "F14");
    EXPECT_EQ(Master::WeatherEngine, "random");
    EXPECT_EQ(Settings::GetFloat("weathertype"), 1) << "brought into range";
    EXPECT_EQ(Settings::GetFloat(InputManager::OffsetPitchSetting), 12.5f);
    EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), "LIRF;");
    EXPECT_EQ(PlayBox::Find(InTheAir)->weather.TimeUTC, 6) << "the catalogue carries the controller's weather";

    EXPECT_TRUE(Deliver(CmdSetSettings, "no such type", "fine", "yes", 0.5f, 0.2f, 0, 0, "ZZZZ;"));
    EXPECT_EQ(Master::Aircraft, Master::DefaultAircraft);
    EXPECT_EQ(Master::WeatherEngine, "settings");
    EXPECT_EQ(Settings::GetString("ControlModeSimulation"), "0");
    EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), "LIRF;") << "a plan with no airport that is known";

    GuestSettings::Return();
    EXPECT_EQ(Settings::GetFloat("weathertime"), 0.75f);
    EXPECT_EQ(Settings::GetFloat(InputManager::OffsetPitchSetting), -30);
    EXPECT_EQ(Settings::GetString("ControlModeSimulation"), "0");
    EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), ownPlan);
    EXPECT_EQ(PlayBox::Find(InTheAir)->weather.TimeUTC, 18);
}

TEST_F(PeerInputTest, AFlightPlanThatWouldCostTheHostTooMuchIsRefusedWithOneLine) {
    KW_Main::FlightPlan.LoadData("LIPX;");
    BecomeHost();
    std::string huge;
    while (huge.size() + 10 < Link::LargestPacket - 100) huge += "KJFK;WSSS;";
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Warning) warnings.emplace_back(line);
    });
    EXPECT_TRUE(Deliver(CmdSetSettings, "F14", "random", "1", 0.25f, 0.2f, 0, 0.5f, huge));
    Log::Observe({});
    EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), "LIPX;") << "the host keeps its own";
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("flight plan is refused")));
    EXPECT_EQ(Master::Aircraft, "F14") << "the rest of the settings is taken";

    EXPECT_TRUE(Deliver(CmdSetSettings, "F14", "random", "1", 0.25f, 0.2f, 0, 0.5f, "KJFK;EGLL;WSSS;YSSY;KLAX;"));
    EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), "KJFK;EGLL;WSSS;YSSY;KLAX;") << "a flight round the world is not";
    GuestSettings::Return();
}

TEST_F(PeerInputTest, AMessageFromTheWrongSideIsLoggedOnceAThousand) {
    BecomeHost();
    int errors = 0;
    Log::Observe([&](Log::Severity severity, std::string_view) { errors += severity == Log::Severity::Error; });
    for (int i = 0; i < 2500; ++i) EXPECT_FALSE(Deliver(RpcSetStatoAereo, eAereoState::INVOLO));
    Log::Observe({});
    EXPECT_THAT(errors, testing::AllOf(testing::Ge(2), testing::Le(3))) << "the first, then one in each thousand";
}

TEST_F(PeerInputTest, TheControllersRatesComeFromTheHostsClock) {
    auto& snapshot = Scene::Create("StateManager").Add<StateManager>();
    BecomeController();
    const auto at = [&](float height, float speed, float levelTime) {
        EXPECT_TRUE(Deliver(RpcSetAircraft, {0, height, 0}, {}, speed, height, 0, false, 1, levelTime));
    };
    at(100, 50, 1);
    at(110, 60, 1.5f);
    EXPECT_FLOAT_EQ(snapshot.VerticalSpeed, 20);
    EXPECT_FLOAT_EQ(snapshot.DeltaSpeed, 20);
    at(150, 90, 1.5f);
    at(150, 90, 1.2f);
    EXPECT_FLOAT_EQ(snapshot.VerticalSpeed, 20) << "no time passed, so the last rates stand";
    EXPECT_EQ(snapshot.Altitude, 150);
}

TEST_F(PeerInputTest, AMessageWithNothingToActOnDoesNothing) {
    BecomeController();
    EXPECT_TRUE(Deliver(RpcSetAircraft, {1, 2, 3}, {}, 100, 1000, 0, false, 1, 10));
    EXPECT_TRUE(Deliver(RpcLoadView, "Pause"));
    NetworkMain::IsClient = false;
    BecomeHost();
    for (const auto* command : {&CmdEndClient, &CmdSetResumed, &CmdLoadReplayServer, &CmdReplayBackServer})
        EXPECT_TRUE(NetworkMain::Receive(command->Pack())) << command->Name;
    EXPECT_TRUE(Deliver(CmdStartLevel, "no such entry", 1000));
    EXPECT_FALSE(Master::SelectedPlayBox);
}

} // namespace
} // namespace torvane
