#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvane {

// Space is left-handed: +x right or east, +y up, +z forward or north. Angles are degrees unless a name says otherwise.
// Vectors start at zero, quaternions and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; ///< Constructed as (w, x, y, z). `a * b` applies b first; `q * v` rotates a vector.
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;

constexpr Vec3 AxisX{1, 0, 0};
constexpr Vec3 AxisY{0, 1, 0};
constexpr Vec3 AxisZ{0, 0, 1};

constexpr float Square(float x) {
    return x * x;
}
constexpr float Cube(float x) {
    return x * x * x;
}
/// Unlike std::clamp, safe with reversed bounds: the lower one is tested first.
constexpr float Clamp(float x, float low, float high) {
    return x < low ? low : x > high ? high : x;
}
constexpr float Clamp01(float x) {
    return Clamp(x, 0, 1);
}
/// The sign of 0 is 1.
constexpr float Sign(float x) {
    return x >= 0 ? 1.0f : -1.0f;
}

/// Every interpolation clamps its weight to 0..1.
constexpr float Lerp(float from, float to, float weight) {
    return from + (to - from) * Clamp01(weight);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float weight) {
    return from + (to - from) * Clamp01(weight);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float weight) {
    return from + (to - from) * Clamp01(weight);
}
Quat Lerp(Quat from, Quat to, float weight);
Quat Slerp(Quat from, Quat to, float weight);
/// Where `x` lies between the bounds, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float x) {
    return from == to ? 0 : Clamp01((x - from) / (to - from));
}
/// Eases from 0 at `from` to 1 at `to`.
float SmoothStep(float from, float to, float x);
float MoveTowards(float from, float to, float maxChange);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Critically damped approach that takes about `smoothTime` seconds; `rate` carries its state between calls.
float SmoothDamp(float from, float to, float& rate, float smoothTime, float dt, float maxRate = INFINITY);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& rate, float smoothTime, float dt, float maxRate = INFINITY);

/// Halves go to the even neighbour.
inline int RoundToInt(float x) {
    return static_cast<int>(std::lrint(x));
}
inline int FloorToInt(float x) {
    return static_cast<int>(std::floor(x));
}
inline int CeilToInt(float x) {
    return static_cast<int>(std::ceil(x));
}
/// Wraps into [0, period).
float Repeat(float x, float period);

inline float SinDeg(float degrees) {
    return std::sin(degrees * DegToRad);
}
inline float CosDeg(float degrees) {
    return std::cos(degrees * DegToRad);
}
/// The short way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The same angle in (-180, 180].
inline float SignedAngle(float degrees) {
    return DeltaAngle(0, degrees);
}
inline float LerpAngle(float from, float to, float weight) {
    return from + DeltaAngle(from, to) * Clamp01(weight);
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The part of `v` that lies along `direction`, which need not have unit length.
Vec3 Project(Vec3 v, Vec3 direction);
/// Unsigned, 0..180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// The x and z of a vector: its place on the map.
inline Vec2 Horizontal(Vec3 v) {
    return {v.x, v.z};
}
/// Compass heading of a direction in [0, 360): 0 along +z, 90 along +x.
float HeadingOf(Vec3 direction);

/// Applied z, then x, then y. Positive x lowers the nose, positive y turns right, positive z banks left.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that takes +z to `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = AxisY);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float AngleBetween(Quat a, Quat b);
/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

} // namespace torvane
