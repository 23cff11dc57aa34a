#pragma once

#include "engine/core/Geometry.h"

namespace torvane::gl {

/// The `View` block of shaders/include/common.glsl.
struct ViewBlock {
    Mat4 ViewProjection;
    Vec3 EyePosition;
    float Time;
    Vec3 EyeRight;
    float FarDepth;
    Vec3 EyeUp;
    float PixelAngle;
    Vec3 SunDirection;
    float Night;
    Vec3 SunColor;
    float FogDensity;
    Vec3 Ambient;
    float FogClosing;
    Vec4 FogColor, Zenith, Glow;
    Vec3 GlowDirection;
    float Glare;
    Vec4 Viewport;

    /// Makes it the block that programs read.
    void Send() const;
};

} // namespace torvane::gl
