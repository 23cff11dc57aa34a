#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Camera;
struct Material;

namespace KTreeManagerSettings {
constexpr int TreesPoolSize = 250;
constexpr float OffDistance = 4000; ///< Metres.
} // namespace KTreeManagerSettings

/// A place where a tree stands, and the imposter that shows it just now.
struct KTreeData {
    std::shared_ptr<torvane::Material> Material;
    Vec3 WorldPosition;
    Vec3 EulerAngles;
    float NextExecutionTime = 0; ///< It is not looked at again before this time since the scene's load.
    Handle<SceneObject> TreeGo;
};

/// Shows imposters, from a limited pool, for those of its trees that are near the main camera and in its view. The
/// farther a tree is, the less often it is looked at. Only the very nearest are solid.
class KTreeManager : public Behaviour {
public:
    std::vector<KTreeData> Trees;
    /// Gives an object a `MeshRenderer` and a disabled `Collider`.
    Builder ImposterPrefab;
    float Range = 6000; ///< The radius around the object in which the trees stand, metres.
    int treesAvailables = KTreeManagerSettings::TreesPoolSize;

    void Compute();

    void OnStart() override;

private:
    void CheckArea(float distance, float now);
    void Show(KTreeData& tree);
    void TakeBack(KTreeData& tree);

    float nextExecutionTime = 0;
    bool activated = false;
};

} // namespace torvane
