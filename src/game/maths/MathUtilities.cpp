/*
 * Interpolates smoothly through unit quaternions and eases a parameter. `GetSquadIntermediate`
 * derives a control rotation from a key's neighbours by logarithm and exponential, and
 * `GetQuatSquad` blends keys and controls with three calls of `Slerp`.
 */
#include "game/maths/MathUtilities.h"

namespace torvane::MathUtilities {

namespace {

constexpr float QuarterTurn = Pi / 2;
constexpr float SmallestSine = 0.0001f;

Vec3 VectorPart(Quat q) {
    return {q.x, q.y, q.z};
}

} // namespace

Quat GetQuatLog(Quat q) {
    // Rounding can push w slightly past 1, where `acos` would give NaN.
    const float angle = std::acos(Clamp(q.w, -1, 1));
    const float sine = std::sin(angle);
    return {0, VectorPart(q) * (std::abs(sine) > SmallestSine ? angle / sine : 1)};
}

Quat GetQuatExp(Quat q) {
    const float angle = Length(VectorPart(q));
    const float sine = std::sin(angle);
    return {std::cos(angle), VectorPart(q) * (std::abs(sine) > SmallestSine ? sine / angle : 1)};
}

Quat Slerp(Quat p, Quat q, float t) {
    constexpr float Tolerance = 0.00001f;
    const float cosine = glm::dot(p, q);
    if (1 + cosine <= Tolerance) {
        const Quat perpendicular(p.z, -p.y, p.x, -p.w);
        return p * std::sin((1 - t) * QuarterTurn) + perpendicular * std::sin(t * QuarterTurn);
    }
    // For nearly equal rotations the sine below approaches 0, so a linear blend avoids the
    // division.
    if (1 - cosine <= Tolerance) return p * (1 - t) + q * t;
    const float angle = std::acos(cosine);
    return (p * std::sin((1 - t) * angle) + q * std::sin(t * angle)) / std::sin(angle);
}

Quat GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1) {
    // The weight is 0 at both ends, so the curve meets `q0` and `q1` exactly, and peaks at 0.5
    // halfway.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2 * t * (1 - t));
}

Quat GetSquadIntermediate(Quat q0, Quat q1, Quat q2) {
    const Quat back = GetQuatConjugate(q1);
    return q1 * GetQuatExp((GetQuatLog(back * q0) + GetQuatLog(back * q2)) * -0.25f);
}

float Ease(float t, float k1, float k2) {
    // Distances covered at a cruising speed of 1. Dividing by their sum makes the curve end at 1.
    const float speedingUp = k1 / QuarterTurn, cruising = k2 - k1, slowingDown = (1 - k2) / QuarterTurn;
    const float covered = t < k1   ? speedingUp * (1 - std::cos(t / k1 * QuarterTurn))
                          : t < k2 ? speedingUp + t - k1
                                   : speedingUp + cruising + slowingDown * std::sin((t - k2) / (1 - k2) * QuarterTurn);
    return covered / (speedingUp + cruising + slowingDown);
}

} // namespace torvane::MathUtilities
