/*
 * Chooses at creation between two shadows: its own projector, kept above the ground track and
 * turned with the heading each late frame, or an instantiated CharacterShadow, after which this
 * component is disabled.
 */
#include "aircraft/effects/ShadowFollow.h"

#include "aircraft/effects/CharacterShadow.h"
#include "aircraft/effects/PlayerAircraft.h"
#include "engine/scene/Scene.h"
#include "game/quality/QualitySet.h"

namespace torvane {

void ShadowFollow::ShowSwept(bool swept) {
    // Types without a swept picture keep the one they have.
    if (Swept) projector->Picture = swept ? Swept : Spread;
}

void ShadowFollow::OnCreate() {
    projector = Object().Get<Projector>();
    const bool simple = QualitySet::BlobShadowLevel == 0;
    projector->SetEnabled(simple);
    if (simple) return;

    SetEnabled(false);
    // As a child, it is hidden with this object when the aircraft explodes.
    Scene::Instantiate("Aircrafts/Shared/BlobShadowHD", &Object(), [&](SceneObject& detailed) {
        CharacterShadow& shadow = *detailed.Get<CharacterShadow>();
        // CharacterShadow::OnStart disables itself without a target and reads Size, so both are
        // set while building.
        if (const Aircraft* aircraft = PlayerAircraft()) shadow.target = &aircraft->Object();
        shadow.Size = BlobShadowHDSize;
    });
}

void ShadowFollow::OnLateFrame(float /*dt*/) {
    const Aircraft* aircraft = PlayerAircraft();
    if (!aircraft) return;
    const Vec3 attitude = ToEuler(aircraft->Object().DrawnRotation());
    Object().SetEulerAngles({90, attitude.y, 0});
    Object().SetPosition(aircraft->Object().DrawnPosition() + Object().Rotation() * Offset);
    // Banking narrows the picture: 60 degrees halves the width, and the floor keeps it above zero
    // at 90.
    projector->Size.x = projector->Size.y * std::max(std::abs(CosDeg(attitude.z)), 0.01f);
}

} // namespace torvane
