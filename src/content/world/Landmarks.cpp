/*
 * Turns each entry of the landmark catalogue into a scene template. When a template is created,
 * the entry's parts are joined into one mesh, which is both drawn and collided with, and the
 * object is set down on the ground beneath it.
 */
#include "content/world/Landmarks.h"

#include "content/scenery/Solids.h"
#include "engine/core/Data.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"

namespace torvane {
namespace {

constexpr std::string_view Catalogue = "kworld/landmarks.yaml";

/// A tile sets a landmark up far below the ground; this lifts it onto it.
class RestOnGround : public Behaviour {
public:
    // The ray starts 11,000 above the object and ends at the object itself, so only ground above
    // the starting height is found. This happens once, so the ground's collider must be there
    // already; without a hit the object stays where it is.
    void OnCreate() override {
        constexpr float AboveAllGround = 11'000;
        const Ray down{Object().Position() + AxisY * AboveAllGround, -AxisY};
        if (const auto hit = Physics::Raycast(down, AboveAllGround, MaskOf(Layers::Ground)))
            Object().SetPosition(hit->Point);
    }
};

Mesh ShapeOf(const Data& landmark) {
    Mesh mesh;
    for (const Data& part : landmark["parts"].Items()) {
        const Mesh solid = Solids::Turned(part["profile"].AsList<Vec2>(), part["sides"].Or(4));
        const Vec2 stretch = part["stretch"].Or(Vec2(1));
        const Mat4 own =
            PoseMatrix(part["at"].Or(Vec3()), FromEuler(part["turn"].Or(Vec3())), {stretch.x, 1, stretch.y});
        const int copies = part["copies"].Or(1);
        for (int copy = 0; copy < copies; ++copy) {
            // A part is posed first and then turned about the vertical axis through the landmark's
            // origin, so 4 copies stand at 0, 90, 180 and 270 degrees.
            const Mat4 around = PoseMatrix({}, AngleAxis(360.0f * float(copy) / float(copies), AxisY));
            mesh.Append(solid, around * own, part["colour"].Or(landmark["colour"].As<Color>()));
        }
    }
    return mesh;
}

void BuildLandmark(SceneObject& object, const Data& landmark) {
    const auto shape = std::make_shared<Mesh>(ShapeOf(landmark));
    object.Add<RestOnGround>();
    // The heading turns the child only, so the parent's position is all that `RestOnGround` has to
    // change.
    SceneObject& body = object.AddChild("Building");
    body.SetLocalEulerAngles({0, landmark["heading"].Or(0.0f), 0});
    body.Add<MeshRenderer>(shape, Material::Lit({}, landmark["gloss"].Or(0.0f)));
    body.Add<Collider>(MeshShape{shape});
}

} // namespace

void RegisterLandmarks() {
    for (const auto& entry : Data::Load(Catalogue).Entries()) {
        // Each template keeps its own copy of its entry, since it is used after this loop has
        // ended.
        Scene::RegisterTemplate("kworld/landmarks/" + entry.first,
                                [landmark = entry.second](SceneObject& object) { BuildLandmark(object, landmark); });
    }
}

} // namespace torvane
