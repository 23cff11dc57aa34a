/*
 * Builds the Bullet shape that stands for a collider, keeps it at the object's pose, and tells how
 * it moved and where a ray enters it. The constructor picks a `Make` by the kind of shape and
 * builds to the size measured at that moment; `HasChangedSize` compares against it later.
 * `ReadPose` takes the object's pose, and `EndStep` then moves it into a history of two settled
 * poses, from which `PreviousPose` and `VelocityAt` answer.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/scene/Time.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace torvane {

namespace {

/// Farther than this in one step, in metres, is a teleport and is not swept.
constexpr btScalar LongestSweep = 30;
/// Bullet multiplies the two surfaces' values.
constexpr btScalar Friction = 0.8;

/// Exact, where Bullet's iterative cast is off by centimetres on a box the size of a sea.
std::optional<ColliderProxy::Crossing> CastAtBox(const btVector3& half, const btVector3& from, const btVector3& to,
                                                 btScalar nearest) {
    const btVector3 way = to - from;
    // Stays negative for a ray that starts inside, which therefore has no entry.
    ColliderProxy::Crossing entry{-1, {0, 0, 0}};
    btScalar exit = nearest;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by zero; it misses unless it runs
        // between them.
        if (way[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        // The ray enters by the face that looks against it. With a half size of 1, from -3 to 1 on
        // x, it enters at 2/4 = 0.5 and leaves at 4/4 = 1.
        const btScalar side = way[axis] > 0 ? -1 : 1;
        exit = std::min(exit, (-side * half[axis] - from[axis]) / way[axis]);
        if (const btScalar fraction = (side * half[axis] - from[axis]) / way[axis]; fraction > entry.Fraction) {
            entry = {fraction, {0, 0, 0}};
            entry.Normal[axis] = side;
        }
    }
    // It must have entered on every axis before it leaves on one, or before `nearest`.
    if (entry.Fraction < 0 || entry.Fraction > exit) return {};
    return entry;
}

} // namespace

ColliderProxy::ColliderProxy(Collider& owner) : Owner(owner), builtSize(FullSize()) {
    std::visit([this](const auto& description) { Make(description); }, owner.Shape());
    Volume.setCollisionShape(shape.get());
    Volume.setUserPointer(this);
    Volume.setFriction(Friction);
    // Static, so that Bullet never moves it; kinematic, so that contacts feel the velocity that it is given.
    Volume.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Comes after `Make`, which for terrain sets the offset that the pose includes.
    ReadPose();
    settled = settledBefore = Pose();
}

Vec3 ColliderProxy::FullSize() const {
    const auto* terrain = std::get_if<TerrainShape>(&Owner.Shape());
    // Absolute, since a mirrored object has a negative scale but not a negative size.
    return glm::abs(Owner.Object().Scale()) * (terrain ? terrain->Heights->Size : Vec3(1));
}

bool ColliderProxy::HasChangedSize() const {
    return Distance(FullSize(), builtSize) > 1e-5f * Length(builtSize);
}

void ColliderProxy::Make(const BoxShape& box) {
    shape = std::make_unique<btBoxShape>(ToBullet(box.Size * builtSize / 2.0f));
}

void ColliderProxy::Make(const SphereShape& sphere) {
    // A sphere stays round, so the largest axis decides: radius 0.5 at scale (1, 2, 3) gives 1.5.
    shape = std::make_unique<btSphereShape>(sphere.Radius * std::max({builtSize.x, builtSize.y, builtSize.z}));
}

void ColliderProxy::Make(const CylinderShape& cylinder) {
    const float radius = cylinder.Radius * std::max(builtSize.x, builtSize.z);
    shape = std::make_unique<btCylinderShape>(btVector3(radius, cylinder.Height * builtSize.y / 2, radius));
}

void ColliderProxy::Make(const MeshShape& mesh) {
    const Mesh& geometry = *mesh.Geometry;
    // Keeps its sign, unlike `builtSize`, so that a mirrored object gets a mirrored mesh.
    const Vec3 scale = Owner.Object().Scale();
    if (geometry.Indices.size() < 3) {
        shape = std::make_unique<btEmptyShape>();
    } else if (mesh.Convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounds, which are worked out once after the last point.
        for (const Vec3& position : geometry.Positions) hull->addPoint(ToBullet(position * scale), false);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        shape = std::move(hull);
    } else {
        const auto corner = [&](std::size_t index) {
            return ToBullet(geometry.Positions[geometry.Indices[index]] * scale);
        };
        // The shape refers to these triangles without copying them, so they are a member, declared
        // before `shape` to be destroyed after it.
        triangles = std::make_unique<btTriangleMesh>();
        for (std::size_t i = 0; i + 2 < geometry.Indices.size(); i += 3)
            triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
}

void ColliderProxy::Make(const TerrainShape& terrain) {
    const HeightField& field = *terrain.Heights;
    const int upAxis = 1, cells = field.Resolution() - 1;
    // Bullet reads the field's own samples at each query, so they must outlive the shape. They are
    // taken to lie between 0 and 1.
    shape = std::make_unique<btHeightfieldTerrainShape>(field.Resolution(), field.Resolution(), field.Samples(), 0.0,
                                                        1.0, upAxis, false);
    // 257 samples span 256 cells, so a side of 512 makes each cell 2 wide.
    shape->setLocalScaling(ToBullet(builtSize) / btVector3(cells, 1, cells));
    // Bullet centres the field on its origin; half the size puts its corner there instead. It is
    // left unscaled because `ReadPose` applies the scale.
    shapeOrigin = field.Size / 2.0f;
}

void ColliderProxy::ReadPose() {
    const SceneObject& object = Owner.Object();
    const btTransform frame(ToBullet(object.Rotation()), ToBullet(object.Position()));
    Volume.setWorldTransform(
        btTransform(frame.getBasis(), frame * ToBullet((Owner.Center() + shapeOrigin) * object.Scale())));
    poseRevision = object.PoseRevision();
}

const btTransform& ColliderProxy::PreviousPose() const {
    // After a jump of 31 m the previous pose is the current one, which leaves no way to sweep.
    // Turning alone never counts as a jump.
    return settled.getOrigin().distance2(Pose().getOrigin()) > LongestSweep * LongestSweep ? Pose() : settled;
}

void ColliderProxy::EndStep() {
    // Must come before `settled` is overwritten, since `PreviousPose` reads it. After a teleport
    // both poses are equal, and the velocity is zero.
    settledBefore = PreviousPose();
    settled = Pose();
    Volume.setLinearVelocity((settled.getOrigin() - settledBefore.getOrigin()) / Time::Step);
}

Vec3 ColliderProxy::VelocityAt(Vec3 point) const {
    const btVector3 now = ToBullet(point);
    // Finds where this point of the solid was one step earlier, so turning counts as well as
    // travel.
    return FromBullet((now - settledBefore * settled.invXform(now)) / Time::Step);
}

std::optional<ColliderProxy::Crossing> ColliderProxy::Cast(const btVector3& from, const btVector3& to,
                                                           btScalar nearest) {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(*shape).getHalfExtentsWithMargin();
        std::optional<Crossing> crossing = CastAtBox(half, Pose().invXform(from), Pose().invXform(to), nearest);
        // The cast ran in the box's own space, so the normal is turned back to the world's.
        if (crossing) crossing->Normal = Pose().getBasis() * crossing->Normal;
        return crossing;
    }
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Bullet then reports only hits nearer than this.
    result.m_closestHitFraction = nearest;
    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), &Volume, shape.get(), Pose(),
                                    result);
    if (!result.hasHit()) return {};
    return Crossing{result.m_closestHitFraction, result.m_hitNormalWorld.normalized()};
}

} // namespace torvane
