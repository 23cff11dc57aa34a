#pragma once

#include "engine/core/Maths.h"

#include <cstdint>

namespace torvane {

/// The pose of a scene object within its parent, and through its parents within the world. Names without "Local" are
/// in world space.
///
/// A pose written during a physics step is drawn blended between the last two steps; one written during a frame is
/// drawn as it stands. Something that follows a moving object from a frame hook therefore reads its `Drawn` pose.
class Transform {
public:
    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(local.Rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down the tree, axis by axis.
    Vec3 Scale() const { return World().Scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * AxisX; }
    Vec3 Up() const { return Rotation() * AxisY; }
    Vec3 Forward() const { return Rotation() * AxisZ; }

    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Along the object's own axes, whatever its scale.
    void MoveLocal(Vec3 offset) { Move(Rotation() * offset); }
    /// By Euler angles about the world's axes, or about the object's own.
    void Rotate(Vec3 degrees) { SetRotation(FromEuler(degrees) * Rotation()); }
    void RotateLocal(Vec3 degrees) { SetLocalRotation(local.Rotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = AxisY);

    /// From the object's own space to the world and back. Points are scaled and moved; directions only turned.
    Vec3 TransformPoint(Vec3 point) const { return Position() + World().Basis * point; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }
    Mat4 Matrix() const;
    /// Changes whenever the world pose may have.
    std::uint32_t PoseRevision() const { return World().Revision; }

    /// The pose as this frame shows it. Its position is exact enough to subtract a camera's from.
    struct DrawnPose {
        glm::dvec3 Position;
        Quat Rotation;
        Mat3 Basis; ///< Rotation and scale.
    };
    DrawnPose Drawn() const;
    Vec3 DrawnPosition() const { return Drawn().Position; }
    Quat DrawnRotation() const { return Drawn().Rotation; }
    /// After a teleport: draws the object where it now is. A jump too long to be motion does this by itself.
    void ResetInterpolation();
    /// Moves the object and its drawn past alike, for a shift of the world's origin.
    void Shift(Vec3 offset);

protected:
    Transform() = default;
    ~Transform() = default;

    /// Takes a new parent and either keeps the world pose or keeps the local one.
    void Reframe(const Transform* newFrame, bool keepWorldPose);
    void Invalidate();
    virtual void InvalidateChildren() = 0;

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
    };
    struct WorldPose : Pose {
        Vec3 Scale{1};
        Mat3 Basis;
        std::uint32_t Revision = 0;
    };

    const WorldPose& World() const {
        if (stale) Recalculate();
        return world;
    }
    void Recalculate() const;
    DrawnPose Blended(float fraction) const;

    const Transform* frame = nullptr;
    Pose local;
    Vec3 scale{1};
    Pose beforeStep; ///< The local pose before the steps noted below changed it.
    static constexpr std::uint64_t Never = ~std::uint64_t{0};
    std::uint64_t movedInStep = Never, turnedInStep = Never;
    mutable WorldPose world;
    mutable bool stale = true;
};

} // namespace torvane
