/*
 * Does the vector, angle and rotation work that is too long to inline. Directions pass through one
 * helper that turns a negligible vector into exact zero, and the rotation builders compare with
 * that zero to fall back to the identity. The functions keep no state of their own; damping stores
 * its speed in the caller's `rate`.
 */
#include "engine/core/Maths.h"

namespace torvane {

namespace {

/// Shorter than this, a vector has no direction worth trusting.
constexpr float Negligible = 1e-5f;

template <class Vector>
Vector Unit(Vector v) {
    const float length = glm::length(v);
    return length > Negligible ? v / length : Vector(0);
}

/// One turn more or less must not round a tiny negative angle up to 360.
float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // -1e-9 + 360 is 360 in a float, hence the test. Adding 0.0f turns -0 into 0.
    return wrapped >= 360 ? 0 : wrapped + 0.0f;
}

} // namespace

Quat Lerp(Quat from, Quat to, float weight) {
    const float share = Clamp01(weight);
    // A quaternion and its negative are the same rotation, so flipping `to` when the dot product
    // is negative blends the short way round. The blend is shorter than unit length until
    // normalized.
    return glm::normalize(from * (1 - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float weight) {
    return glm::normalize(glm::slerp(from, to, Clamp01(weight)));
}

float SmoothStep(float from, float to, float x) {
    const float t = InverseLerp(from, to, x);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxChange) {
    return std::abs(to - from) <= maxChange ? to : from + Sign(to - from) * maxChange;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float SmoothDamp(float from, float to, float& rate, float smoothTime, float dt, float maxRate) {
    // The scalar rides on the x axis, so both versions share one formula.
    Vec3 rates = rate * AxisX;
    const float result = SmoothDamp(from * AxisX, to * AxisX, rates, smoothTime, dt, maxRate).x;
    rate = rates.x;
    return result;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& rate, float smoothTime, float dt, float maxRate) {
    if (dt <= 0) return from;
    const float time = std::max(smoothTime, 1e-4f);
    const float omega = 2 / time;
    const float decay = std::exp(-omega * dt);
    // Capping the gap limits the speed to about `maxRate`. The default, infinity, leaves the gap
    // whole.
    const Vec3 gap = ClampLength(from - to, maxRate * time);
    const Vec3 drift = (rate + omega * gap) * dt;
    rate = (rate - omega * drift) * decay;
    // From 0 to 1 at rest, with `smoothTime` 1 and `dt` 0.5: omega is 2, decay 0.368, gap -1 and
    // drift -1, so the result is 0.264 and the new rate 0.736.
    const Vec3 result = from - gap + (gap + drift) * decay;

    // Positive only when the result lies beyond the target as seen from the start; it then stops
    // there with no speed left.
    const bool overshot = Dot(to - from, result - to) > 0;
    if (overshot) rate = {};
    return overshot ? to : result;
}

float Repeat(float x, float period) {
    const float wrapped = x - std::floor(x / period) * period;
    // A tiny negative `x` can round up to `period` itself, which the range excludes.
    return wrapped >= period || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 becomes 20. Ties go to the even multiple, so 540 gives
    // -180, which the next line folds to 180.
    const float delta = std::remainder(to - from, 360.0f);
    return delta == -180 ? 180 : delta;
}

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}
Vec3 Normalized(Vec3 v) {
    return Unit(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Unit(direction);
    return unit * Dot(v, unit);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Stays accurate near 0 and 180, where an arc cosine loses digits. Adding 0.0f makes a dot
    // product of -0 positive; otherwise a zero vector could give 180.
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * RadToDeg;
}

float HeadingOf(Vec3 direction) {
    return WrapDegrees(std::atan2(direction.x, direction.z));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, AxisY) * glm::angleAxis(radians.x, AxisX) * glm::angleAxis(radians.z, AxisZ);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));

    // Straight up or down, heading and bank turn about the same line; the heading takes it all.
    if (level < Negligible) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Unit(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Unit(forward);
    const Vec3 x = Unit(Cross(up, z));
    // Zero when `forward` is zero or runs along `up`, which leaves the bank undefined; any
    // shortest turn will do.
    if (x == Vec3(0)) return FromToRotation(AxisZ, z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Unit(from), end = Unit(to);
    return start == Vec3(0) || end == Vec3(0) ? Quat() : Quat(start, end);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value picks the shorter of the two equivalent turns, so the angle is within
    // 0..180. Both rotations must have unit length, since `Inverse` only conjugates.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace torvane
