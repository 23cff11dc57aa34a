#pragma once

#include "engine/core/Maths.h"

namespace torvane {

namespace MathHelper {

/// Does not clamp `step`.
constexpr float Lerp(double from, double to, double step) {
    return static_cast<float>((to - from) * step + from);
}

} // namespace MathHelper

/// Smooth interpolation through a series of rotations.
namespace MathUtilities {

inline float GetQuatLength(Quat q) {
    return glm::length(q);
}
inline Quat GetQuatConjugate(Quat q) {
    return glm::conjugate(q);
}
Quat GetQuatLog(Quat q);
Quat GetQuatExp(Quat q);
/// Unlike the engine's, neither clamps `t` nor takes the short way.
Quat Slerp(Quat p, Quat q, float t);
/// From `q0` to `q1`, bent by their intermediates `a0` and `a1`.
Quat GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1);
/// The intermediate of `q1`, given its neighbours in the series.
Quat GetSquadIntermediate(Quat q0, Quat q1, Quat q2);
/// From 0 to 1 as `t` does: speeds up until `k1`, and slows down from `k2`.
float Ease(float t, float k1, float k2);

} // namespace MathUtilities

} // namespace torvane
