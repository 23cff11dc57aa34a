/*
 * Builds the cockpit of each aircraft type from its scene template and checks its instruments, the
 * layout of its board and its brightness at night, then checks how two kinds of message type out
 * their text. The tests follow one pattern: put objects into the scene, let the game run for a
 * chosen time, then read the components. Both fixtures create a StateManager before any cockpit.
 * Tests that loop over types destroy one cockpit and run a frame before they build the next.
 */
#include "aircraft/StateManager.h"
#include "cameras/CameraTouch.h"
#include "cockpit/ApproachAids.h"
#include "cockpit/CockpitView.h"
#include "cockpit/EngineGauges.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/Instruments.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "game/scene/Layers.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace torvane {
namespace {

class CockpitsTest : public GameTest {
protected:
    CockpitsTest() { Scene::Create("StateManager").Add<StateManager>(); }
};

/// Of every type of the catalogue, its engines' gauges and whether it has a canopy to open.
struct Type {
    std::string_view Id;
    // Compared for equality with the number of PSI displays, so a gauge too many fails as well as
    // one too few: the C130 needs exactly four.
    int Engines;
    bool Canopy;
};
constexpr Type Panels[] = {{"F18", 2, true},     {"A6", 2, true},  {"F14", 2, true},    {"F4E", 2, true},
                           {"HAR", 1, true},     {"F35", 1, true}, {"M29", 2, true},    {"F16", 1, true},
                           {"C2A", 2, false},    {"A7", 1, true},  {"F22", 2, true},    {"SU47", 1, true},
                           {"C130", 4, false},   {"EF", 2, true},  {"RAFALE", 2, true}, {"A10", 2, true},
                           {"TORNADO", 2, true}, {"F104", 1, true}};

TEST_F(CockpitsTest, EveryTypeHasACockpitWithLiveInstruments) {
    for (const AircraftItem& item : Master::Aircrafts) {
        // The search compares the Id member of each row, and gives the end of the table when no
        // row matches.
        const auto* found = std::ranges::find(Panels, std::string_view(item.ID), &Type::Id);
        if (found == std::end(Panels)) {
            // This failure does not end the test, so the rest of the catalogue is still checked.
            // The ASSERT lines below do end it, and the types after the failing one then go
            // unchecked.
            ADD_FAILURE() << item.ID << " has no panel in this test";
            continue;
        }
        const Type& type = *found;
        const std::string path = fmt::format("Aircrafts/{}/Cockpit", type.Id);
        ASSERT_TRUE(Scene::HasTemplate(path)) << path;
        SceneObject& cockpit = Scene::Instantiate(path);
        game.Advance(0.1f);

        const SceneObject* eye = cockpit.FindDescendant("innercockpitcamera");
        ASSERT_TRUE(eye) << type.Id;
        EXPECT_TRUE(eye->Get<CameraCockpitTouch>());
        // Equality, not a test for one bit: the eye may draw the cockpit layer and no other.
        EXPECT_EQ(eye->Get<Camera>()->Layers, MaskOf(Layers::Cockpit));
        // At least one of each is enough here, since a cockpit may carry the same dial more than
        // once.
        for (const auto& [name, count] : {std::pair{"airspeed", cockpit.GetAllInChildren<AnalogicSpeed>().size()},
                                          {"altimeter", cockpit.GetAllInChildren<AnalogicAlt>().size()},
                                          {"horizon", cockpit.GetAllInChildren<ArtificialHorizont>().size()},
                                          {"compass", cockpit.GetAllInChildren<GUI_Compass>().size()},
                                          {"fuel", cockpit.GetAllInChildren<GUIFuel>().size()},
                                          {"stall", cockpit.GetAllInChildren<GUIStall>().size()},
                                          {"radar", cockpit.GetAllInChildren<GUIRadarHeading>().size()},
                                          {"landing aid", cockpit.GetAllInChildren<GUIIflols>().size()}})
            EXPECT_GE(count, 1u) << type.Id << " " << name;
        EXPECT_EQ(cockpit.GetAllInChildren<GUI_Engine_PSI_Display>().size(), static_cast<size_t>(type.Engines))
            << type.Id;
        // Checked in both directions: the C2A and the C130 must have no moving canopy, and the
        // others must have one. Inactive objects are searched too, so a canopy that is switched
        // off still counts.
        EXPECT_EQ(cockpit.GetInChildren<CockpitMove>(Search::IncludeInactive) != nullptr, type.Canopy) << type.Id;
        EXPECT_TRUE(cockpit.FindDescendant("glassfront")) << type.Id;
        EXPECT_FALSE(cockpit.GetAllInChildren<ParticleSystem>(Search::IncludeInactive).empty())
            << "rain on " << type.Id;
        cockpit.Destroy();
        game.Advance(0.02f);
    }
}

TEST_F(CockpitsTest, EveryDialAndDisplayKeepsToItsBoard) {
    for (const Type& type : Panels) {
        SceneObject& cockpit = Scene::Instantiate(fmt::format("Aircrafts/{}/Cockpit", type.Id));
        const SceneObject* board = cockpit.FindDescendant("Board");
        ASSERT_TRUE(board) << type.Id;
        const SceneObject* face = board->FindChild("Instruments");
        ASSERT_TRUE(face) << type.Id;
        // In the face's own units, as its parts are laid out.
        const float half = board->Get<MeshRenderer>()->Geometry->CalculateBounds().Max.x / face->LocalScale().x;
        for (const SceneObject* part : face->Children()) {
            const auto* drawing = part->Get<Sprite>();
            // Children without a sprite have no size to compare here, so they are passed over.
            if (!drawing) continue;
            // The distance of the centre plus half the width is the outer edge, on whichever side
            // the part lies: a sprite 20 wide at x = -40 reaches 50. Height is not checked.
            EXPECT_LE(std::abs(part->LocalPosition().x) + drawing->Size.x / 2, half) << type.Id << " " << part->Name;
        }
        cockpit.Destroy();
        game.Advance(0.02f);
    }
}

/// A cockpit alone before black, seen by its own eye.
class DrawnCockpitsTest : public GameTest {
protected:
    static constexpr int Size = 96;

    DrawnCockpitsTest() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = Size, .Height = Size}) {
        Scene::Create("StateManager").Add<StateManager>();
        // With no layer in its mask this camera draws no objects.
        Scene::Create("Black").Add<Camera>().Layers = 0;
    }

    /// The mean brightness of what the eye sees, 0..1: by day under a high sun, or on a night with no moon.
    float Brightness(std::string_view type, bool night) {
        SceneObject& cockpit = Scene::Instantiate(fmt::format("Aircrafts/{}/Cockpit", type));
        // The lighting is shared by the whole scene and outlasts the cockpit, so each call sets
        // all four values again. The sun's direction is the same for day and night.
        Lighting& light = Lighting::Current();
        light.SunColor = night ? Color::Grey(0) : Color::Hex(0xF8F2E2);
        light.Ambient = Color::Hex(night ? 0x141A28 : 0x72829C);
        light.SunDirection = Normalized(Vec3(0.3f, 0.8f, -0.5f));
        light.Night = night ? 1 : 0;
        game.Tick(0.02f);
        game.Tick(0.02f);
        const Image shot = game.Capture();
        cockpit.Destroy();
        game.Tick(0.02f);
        double sum = 0;
        // A plain mean of the three channels, without weights for the eye: a pure red pixel counts
        // as one third.
        for (const Pixel& pixel : shot.Pixels) sum += (pixel.r + pixel.g + pixel.b) / (3 * 255.0);
        return static_cast<float>(sum / static_cast<double>(shot.Pixels.size()));
    }
};

TEST_F(DrawnCockpitsTest, OnADarkNightTheFloodLampsLightTheFrameAndTheBoards) {
    for (const std::string_view type : {"F18", "C130"}) {
        // The instruments light themselves; without the lamps the rest would all but vanish.
        const float day = Brightness(type, false), night = Brightness(type, true);
        EXPECT_GT(night, day / 2) << type << ": " << night << " at night, " << day << " by day";
    }
}

TEST_F(CockpitsTest, MessagesTypeAtTheirRateWithEveryScript) {
    SceneObject& box = Scene::Create("GUIMessage");
    auto& message = box.Add<GUIMessage>();
    message.Label = &box.AddChild("Label").Add<Label>();
    message.TypingSound = &box.Add<AudioSource>();
    message.CharsPerSecond = 4;
    // The text has 14 letters but 26 bytes in UTF-8, as the Cyrillic letters take two bytes each
    // and the Japanese ones three. A count by bytes would therefore give other figures below.
    const std::string text = "Курс 270, 着艦せよ";
    const float start = Time::Real();
    // Shown for 8 s after a delay of 1 s, hence the end at 9 s.
    message.DisplayMessage(text, 8, 1);
    game.Advance(0.5f);
    EXPECT_TRUE(message.isProcessingAMessage());
    EXPECT_FALSE(message.isShowing()) << "it waits for its delay";
    // From the end of the delay, by letters and not by bytes.
    for (const auto [at, letters] : {std::pair{2.0f, 4}, {3.0f, 8}}) {
        // Advances by what is left until the wanted moment, so that small errors of the steps do
        // not add up. From 0.5 s to 2 s that is 1.5 s; one second past the delay at 4 letters a
        // second gives 4.
        game.Advance(at - Time::Real() + start);
        EXPECT_EQ(message.Label->VisibleCharacters, letters) << at;
    }
    EXPECT_EQ(Text::Length(text), 14);
    EXPECT_EQ(message.Label->Text, text) << "the text is kept whole";
    Master::SetPaused(true);
    const int before = message.Label->VisibleCharacters;
    // The pause comes at 3 s with 8 of the 14 letters out. Typing would end at 4.5 s, so half a
    // second more still has letters to add.
    game.Advance(0.5f);
    EXPECT_GT(message.Label->VisibleCharacters, before) << "typing goes on through a pause";
    Master::SetPaused(false);
    game.Advance(6);
    EXPECT_FALSE(message.isProcessingAMessage()) << "closed at 9 s";
}

TEST_F(CockpitsTest, AnIntroductionTypesItsLinesWithNoBoxOrBar) {
    SceneObject& caption = Scene::Create("Intro");
    caption.SetActive(false);
    // The parts are wired while the caption is inactive, and the test never activates it itself.
    auto& message = caption.Add<GUIMessageIntro>();
    message.Label = &caption.AddChild("Label").Add<Label>();
    message.TypingSound = &caption.Add<AudioSource>();
    // Hidden as in the message box, which shows them when its typing starts.
    for (std::string_view part : {"Box", "Bar"}) caption.AddChild(part).SetActive(false);
    message.Background = &caption.FindChild("Box")->Add<Sprite>();
    message.Bar = &caption.FindChild("Bar")->Add<Sprite>();
    const std::string text = "CARRIER QUALIFICATION\nPart one";
    message.DisplayMessage(text, 3);
    game.Advance(1);
    // ActiveSelf reads the object's own switch, so the answer does not depend on whether the
    // caption above it is active.
    EXPECT_FALSE(caption.FindChild("Box")->ActiveSelf());
    EXPECT_FALSE(caption.FindChild("Bar")->ActiveSelf());
    EXPECT_EQ(message.Label->Text, text);
    // The count runs on past the 30 letters of the text and is not cut to its length. No rate is
    // set here, so 40 in one second is the introduction's own.
    EXPECT_EQ(message.Label->VisibleCharacters, 40);
    // Brings the time to 3.5 s, past the 3 s for which the message was asked.
    game.Advance(2.5f);
    EXPECT_FALSE(message.isProcessingAMessage());
}

} // namespace
} // namespace torvane
