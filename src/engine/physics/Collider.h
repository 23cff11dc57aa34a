#pragma once

#include "engine/core/HeightField.h"
#include "engine/core/Mesh.h"
#include "engine/scene/Behaviour.h"

#include <variant>

namespace torvane {

class RigidBody;

struct BoxShape {
    Vec3 Size{1};
    bool operator==(const BoxShape&) const = default;
};
struct SphereShape {
    float Radius = 0.5f;
    bool operator==(const SphereShape&) const = default;
};
/// Upright, along y.
struct CylinderShape {
    float Radius = 0.5f;
    float Height = 1;
    bool operator==(const CylinderShape&) const = default;
};
/// The triangles themselves, solid from both sides; or, when `Convex`, their hull.
struct MeshShape {
    std::shared_ptr<const Mesh> Geometry;
    bool Convex = false;
    bool operator==(const MeshShape&) const = default;
};
/// Follows the field's changes by itself.
struct TerrainShape {
    std::shared_ptr<const HeightField> Heights;
    bool operator==(const TerrainShape&) const = default;
};
using ColliderShape = std::variant<BoxShape, SphereShape, CylinderShape, MeshShape, TerrainShape>;

/// A volume that follows its object's pose and scale: solid, or a trigger that only reports what overlaps it.
///
/// A trigger is reported against solids and other triggers when at least one of the two belongs to a rigid body, and
/// never within one body. It is swept along its motion, so speed cannot carry it through something thin. Triangle
/// meshes and terrain are never pushed, and do not meet one another.
///
///     deck.Add<Collider>(BoxShape{{70, 2, 330}}, Vec3(0, 19, 0));
///     gate.Add<Collider>(SphereShape{40}).IsTrigger = true;
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape, Vec3 center = {}) : shape(std::move(shape)), center(center) {}

    /// Set before the collider is first active.
    bool IsTrigger = false;
    /// Meets other triggers alone, as a waypoint that waits for a marker does: it need not be tested against the
    /// ground and the hulls around it.
    bool MeetsTriggersOnly = false;

    const ColliderShape& Shape() const { return shape; }
    void SetShape(ColliderShape value);
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// The nearest body on this object or above it, or null.
    RigidBody* Body() const;
    /// The object's name, by which the game knows its surfaces.
    const std::string& Name() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();

    ColliderShape shape;
    Vec3 center;
};

} // namespace torvane
