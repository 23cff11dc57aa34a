/*
 * Drives the dials, the fuel gauge and the stall light, and fits elements to the screen. The speed
 * and altitude needles split their work: a routine samples a target at intervals, and each frame
 * eases the shown value toward it and turns the needle. The fuel gauge and the stall light run on
 * named repeating calls, started on enabling and cancelled by the same name on disabling. Screen
 * elements are laid out at start, scaled first and anchored second, because the anchor is worked
 * out from the scale.
 */
#include "cockpit/Instruments.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cockpit/Readouts.h"
#include "cockpit/Units.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float FuelFirstLook = 1, FuelPeriod = 20;
constexpr float StallPeriod = 0.4f;

/// A needle that has not moved by a visible amount is left alone, so that its panel is not laid out again.
constexpr float Steady = 0.05f;

void TurnDial(SceneObject& needle, float degrees) {
    // DeltaAngle compares across the full turn, so 359.98 and 0.01 count as 0.03 apart and the
    // needle rests.
    const Vec3 angles = needle.LocalEulerAngles();
    if (std::abs(DeltaAngle(angles.z, degrees)) > Steady) needle.SetLocalEulerAngles({angles.x, angles.y, degrees});
}

} // namespace

// The scale is compressed in pieces that meet at 90 degrees for 180 kt, 180 for 500 and 315 for
// 1,400, so a change to one slope must be carried into the next piece's start. For example, 250 kt
// gives 90 + 70 * 0.28125, about 109.7 degrees.
float AnalogicSpeed::Angle(float knots) {
    if (knots <= 20) return 0;
    if (knots <= 180) return (knots - 20) * 0.5625f;
    if (knots <= 500) return 90 + (knots - 180) * 0.28125f;
    if (knots <= 1400) return 180 + (knots - 500) * 0.15f;
    return -35;
}

void AnalogicSpeed::OnCreate() {
    // Read once here, so changing RotationInverted later has no effect on the needle.
    rotationInversion = RotationInverted ? -1 : 1;
}

void AnalogicSpeed::OnEnable() {
    StartRoutine(Sample(), "Sample");
}

Routine AnalogicSpeed::Sample() {
    for (;;) {
        // Without an active manager the last sample stands, and the needle settles on it.
        if (StateManager::ActiveStateManager) speed = Units::Knots(StateManager::ActiveStateManager->Speed);
        co_await WaitSeconds(SamplePeriod);
    }
}

void AnalogicSpeed::OnFrame(float dt) {
    currentSpeed = Lerp(currentSpeed, speed, 2 * dt);
    TurnDial(Object(), rotationInversion * Angle(currentSpeed));
}

void AnalogicAlt::OnCreate() {
    rotationInversion = RotationInverted ? -1 : 1;
}

void AnalogicAlt::OnEnable() {
    StartRoutine(Sample(), "Sample");
}

Routine AnalogicAlt::Sample() {
    for (;;) {
        if (StateManager::ActiveStateManager) altitude = Units::Feet(StateManager::ActiveStateManager->Altitude);
        co_await WaitSeconds(SamplePeriod);
    }
}

void AnalogicAlt::OnFrame(float dt) {
    // The altitude is eased, not the angle, so that passing 10,000 ft carries the needle on
    // through zero instead of back round the dial.
    currentAltitude = Lerp(currentAltitude, altitude, 2 * dt);
    // The angle may exceed one turn: 12,500 ft gives 450 degrees, which points where 90 does.
    TurnDial(Object(), rotationInversion * currentAltitude / (mode100 ? 100.0f : 1000.0f) * 36);
}

// Sets the world rotation outright, so none of the parent's bank is inherited. With the cockpit
// pitched by 10 the ball stands at 20, thus 10 relative to the cockpit.
void ArtificialHorizont::OnStep(float /*dt*/) {
    const SceneObject* parent = Object().Parent();
    const Vec3 cockpit = parent ? parent->EulerAngles() : Vec3();
    // Seen from behind, a ball that only kept level would show the horizon rising as the nose rises. Pitched twice as
    // far as the cockpit, it shows the horizon as the windscreen does; the bank it takes from staying level.
    Object().SetRotation(FromEuler({0, cockpit.y, 0}) * FromEuler({2 * SignedAngle(cockpit.x), 0, 0}));
}

void GUI_Compass::OnFrame(float /*dt*/) {
    const float heading = StateManager::ActiveStateManager->AircraftEulerAngles.y;
    if (std::abs(DeltaAngle(Object().LocalEulerAngles().z, heading)) > Steady)
        Object().SetLocalEulerAngles({1, 1, heading});
}

// Bounds are strict: 0.5 exceeds 0.48 and gives step 4, while exactly 0.48 gives 3. Any fuel above
// zero shows at least step 1, leaving step 0 for an empty tank.
int GUIFuel::Step(float fuelLeft) {
    constexpr std::array Above{0.8f, 0.64f, 0.48f, 0.32f, 0.16f, 0.0f};
    for (size_t i = 0; i < Above.size(); ++i)
        if (fuelLeft > Above[i]) return Steps - 1 - static_cast<int>(i);
    return 0;
}

void GUIFuel::OnCreate() {
    sprite = Object().Get<Sprite>();
    Listen("UpdateImmediate", [this] { UpdateImmediate(); });
}

void GUIFuel::OnEnable() {
    CallEvery("Refresh", FuelFirstLook, FuelPeriod, [this] { UpdateImmediate(); });
}

void GUIFuel::OnDisable() {
    CancelCall("Refresh");
}

void GUIFuel::UpdateImmediate() {
    const int step = Step(StateManager::ActiveStateManager->FuelLeft);
    // The same step indexes both arrays, so the sprite names and the textures must be kept in the
    // same order.
    if (sprite) sprite->Name = SpriteFuel[step];
    else if (auto* renderer = Object().Get<MeshRenderer>()) renderer->Surface->MainTexture = Fuel[step];
}

void GUIStall::OnCreate() {
    sprite = Object().Get<Sprite>();
}

void GUIStall::OnEnable() {
    CallEvery("Refresh", 0, StallPeriod, [this] { Refresh(); });
}

void GUIStall::OnDisable() {
    CancelCall("Refresh");
}

void GUIStall::Refresh() {
    const Level* level = Level::ActiveLevel;
    const Aircraft* aircraft = level ? level->ActiveAircraft.Get() : nullptr;
    const bool stalled = aircraft && aircraft->Stallo;
    if (sprite) sprite->SetEnabled(stalled);
    else if (auto* renderer = Object().Get<MeshRenderer>()) renderer->SetEnabled(stalled);
    // The legend can come on before the light does, since being near the stall is enough for it.
    if (Legend) Legend->Object().SetActive(stalled || (aircraft && GUISpeed::IsNearStall(*aircraft)));
}

void AnElement::OnStart() {
    if (!PlatformANDROID) {
        Object().SetActive(false);
        return;
    }
    Layout();
}

float AnElement::Factor() const {
    return Master::IsTablet() ? ScaleTabletFactor : ScaleFactor;
}

// With an aspect of 2, a factor of 0.2 and an unscaled parent, SCALEBYWIDTH gives 0.4 and
// SCALEBYHEIGHT 0.1. NONE keeps the element's own scale but still anchors it.
void AnElement::Layout() {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const Vec3 parentScale = Object().Parent() ? Object().Parent()->Scale() : Vec3(1);
    float s = Factor(), offset = Offset;
    if (ScaleType == eAnControlScaleType::SCALEBYWIDTH) {
        s = aspect * s / parentScale.y;
        Object().SetLocalScale({s, s, 1});
    } else if (ScaleType == eAnControlScaleType::SCALEBYHEIGHT) {
        s = s / aspect / parentScale.x;
        Object().SetLocalScale({s, s, 1});
        offset = Offset + OffsetH / aspect;
    }
    if (ScaleType != eAnControlScaleType::NONE) scale = s;
    Anchor(offset);
}

// Positions are centres, hence the half sizes: an offset of 0.05 and a width of 0.1 put the centre
// at 0.9 for RIGHT and 0.1 for LEFT. An axis aligned to NONE is left as it was.
void AnElement::Anchor(float offset) {
    const Vec3 size = Object().LocalScale();
    Vec3 position = Object().LocalPosition();
    if (Align == eAnControlAlign::RIGHT) position.x = 1 - (offset + size.x / 2);
    if (Align == eAnControlAlign::LEFT) position.x = offset + size.x / 2;
    if (VAlign == eAnControlVAlign::BOTTOM) position.y = VOffset + size.y / 2;
    if (VAlign == eAnControlVAlign::TOP) position.y = 1 - VOffset - size.y / 2;
    Object().SetLocalPosition(position);
}

void AnTexture::Layout() {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const Picture* picture = Object().Get<Picture>();
    const float width = picture && picture->Source ? static_cast<float>(picture->Source->Width()) : 1;
    const float height = picture && picture->Source ? static_cast<float>(picture->Source->Height()) : 1;
    const Vec3 parentScale = Object().Parent() ? Object().Parent()->Scale() : Vec3(1);

    // Every type but SCALEBYWIDTH takes the second formula, NONE included, so a texture is always
    // rescaled.
    const bool byWidth = ScaleType == eAnControlScaleType::SCALEBYWIDTH;
    const float s = (byWidth ? height / width * aspect : width / height / aspect) * Factor();
    scale = s;
    // Unless Absolute is set, the parent's scale multiplies this one; the branches below divide it
    // out.
    if (!Absolute) Object().SetLocalScale({s, s, 1});
    else if (byWidth) Object().SetLocalScale({s / parentScale.y, s / parentScale.y, 1});
    else Object().SetLocalScale({s / parentScale.x, s / parentScale.y, 1});
    Anchor(Offset);
}

} // namespace torvane
