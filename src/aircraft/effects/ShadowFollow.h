#pragma once

#include "engine/render/Projector.h"

namespace torvane {

/// The player's shadow at its simplest: a picture of the aircraft from above, cast straight down. Where the quality
/// profile allows more, it gives way to a `CharacterShadow`.
class ShadowFollow : public Behaviour {
public:
    Vec3 Offset{0};
    /// Half the width of the detailed shadow, in metres.
    float BlobShadowHDSize = 10;
    /// The pictures of a swing-wing type.
    std::shared_ptr<Texture> Spread, Swept;

    void ShowSwept(bool swept);

    void OnCreate() override;
    void OnLateFrame(float dt) override;

private:
    Handle<Projector> projector;
};

} // namespace torvane
