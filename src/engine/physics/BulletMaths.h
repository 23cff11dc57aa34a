#pragma once

#include "engine/core/Maths.h"

#include <LinearMath/btTransform.h>

namespace torvane {

// Bullet's arithmetic has no handedness, so coordinates cross over unchanged.
inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return glm::dquat(q.w(), q.x(), q.y(), q.z());
}

} // namespace torvane
