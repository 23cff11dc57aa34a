#pragma once

#include "engine/physics/BulletMaths.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

namespace torvane {

/// A running collider as Bullet knows it: a shape at a pose. Rays and triggers find it, and unless it belongs to a free
/// body it also stands in the way of those.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& owner);

    Collider& Owner; ///< A collider takes its proxy away when it stops running.
    Handle<RigidBody> Body;
    btRigidBody Volume{0, nullptr, nullptr};

    static ColliderProxy* Of(const btBroadphaseProxy* entry) {
        return static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(entry->m_clientObject)->getUserPointer());
    }

    bool IsConvex() const { return shape->isConvex(); }
    btCollisionShape& Shape() const { return *shape; }
    const btTransform& Pose() const { return Volume.getWorldTransform(); }
    /// Where it stood at the end of the last step, or where it is if it has been teleported since.
    const btTransform& PreviousPose() const;
    /// How fast a point on it moved during the last step.
    Vec3 VelocityAt(Vec3 point) const;

    bool HasMoved() const { return Owner.Object().PoseRevision() != poseRevision; }
    /// Only a height field can take a new size while its object keeps its pose, scale included.
    bool MayResizeUnmoved() const { return std::holds_alternative<TerrainShape>(Owner.Shape()); }
    bool HasChangedSize() const;
    void ReadPose();
    void EndStep();

    /// The share of the way at which a ray enters, if that is less than `nearest`.
    struct Crossing {
        btScalar Fraction;
        btVector3 Normal;
    };
    std::optional<Crossing> Cast(const btVector3& from, const btVector3& to, btScalar nearest);

private:
    Vec3 FullSize() const;
    void Make(const BoxShape& box);
    void Make(const SphereShape& sphere);
    void Make(const CylinderShape& cylinder);
    void Make(const MeshShape& mesh);
    void Make(const TerrainShape& terrain);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    Vec3 builtSize;
    Vec3 shapeOrigin; ///< Where Bullet's centre of the shape lies in the collider's space.
    std::uint32_t poseRevision = 0;
    btTransform settled, settledBefore;
};

} // namespace torvane
