/*
 * Plants trees at given places, sharing them out between two systems: a regular sample goes to a
 * tree manager with its own materials and a collider prefab, and the rest go to a component that
 * holds the species' meshes and a tint for each tree. The meshes are made here from turned
 * outlines, with normals and shading worked out from height. Heading, colour and size come from a
 * hash of the place's index, so the same list gives the same wood again.
 */
#include "content/environment/Environment.h"

#include "engine/core/Noise.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/sky/RingMesh.h"
#include "world/trees/KTreeManager.h"
#include "world/trees/KTreesU.h"

namespace torvane {

namespace {

/// Few enough that the pool covers those in view.
constexpr std::size_t MostImposterPoints = 1500;
constexpr Color Greens[] = {Color::Hex(0x4E7A34), Color::Hex(0x3C6830), Color::Hex(0x62843A), Color::Hex(0x33592F)};
// The scale for shading and normals, not a limit: the two species are 15 and 20 high.
constexpr float TreeHeight = 17;

/// A crown from its outline, top first, darker towards its foot. Its colour is left to the tint.
Mesh Crown(std::initializer_list<Vec2> outline, int sides) {
    // An outline point of radius 0 makes a ring whose corners coincide, so some triangles there
    // have no area. The loop keeps those with a non-zero cross product. It reads the indices in
    // threes, so their number must be a multiple of 3.
    Mesh crown = RingMesh(outline, sides);
    std::vector<std::uint32_t> solid;
    for (auto corner = crown.Indices.begin(); corner != crown.Indices.end(); corner += 3) {
        const Vec3 a = crown.Positions[corner[0]], b = crown.Positions[corner[1]], c = crown.Positions[corner[2]];
        if (Length(Cross(b - a, c - a)) > 0) solid.insert(solid.end(), corner, corner + 3);
    }
    crown.Indices = solid;
    for (const Vec3& position : crown.Positions) {
        // Normals point away from a spot on the axis 17 * 0.3 = 5.1 up, not square to the faces,
        // so a crown of few sides is lit as a rounded mass. Vertices that no triangle uses any
        // more get one too, which keeps the arrays the same length.
        crown.Normals.push_back(Normalized(position - AxisY * (TreeHeight * 0.3f)));
        crown.Colors.push_back(Color::Grey(Lerp(0.55f, 1.15f, position.y / TreeHeight)));
    }
    return crown;
}

Mesh WithTrunk(Mesh crown) {
    // The trunk is a three-sided spike: its tip, at 9, is hidden inside either crown, and its foot
    // goes 2 below the tree's origin.
    crown.Append(Crown({{0, 9}, {0.9f, -2}}, 3), Mat4(1), {1.9f, 0.95f, 1.2f});
    return crown;
}

// Each species has a detailed mesh with a trunk and a four-sided one without, whose outline
// reaches down to 0 instead. BuildWoods picks by green % 2, so there must be at least two.
std::vector<KTreesU::Species> MakeSpecies() {
    return {
        {WithTrunk(Crown({{0, 15}, {4.2f, 13}, {6.3f, 8.5f}, {4.4f, 4.2f}, {0, 3.5f}}, 6)),
         Crown({{0, 15}, {6.8f, 10}, {3, 0}}, 4)},
        {WithTrunk(Crown({{0, 20}, {3.1f, 10.5f}, {1.8f, 10.5f}, {4.8f, 2.5f}}, 6)), Crown({{0, 20}, {5.5f, 0}}, 4)}};
}

} // namespace

void BuildWoods(SceneObject& scene, std::span<const Vec3> places) {
    // With no places there is no area to take a centre from, so nothing is added.
    if (places.empty()) return;
    Bounds area;
    for (const Vec3& place : places) area.Include(place);

    auto& woods = scene.AddChild("Woods").Add<KTreesU>();
    woods.Kinds = MakeSpecies();
    woods.Surface = Material::Lit();

    auto& manager = scene.AddChild("Trees", area.Center()).Add<KTreeManager>();
    // Half the diagonal, measured from the centre, reaches the corners: a flat area of 3000 by
    // 4000 gives 2500.
    manager.Range = Length(area.Size()) / 2;
    // The mesh is copied once and shared by the trees made from this prefab. It has no material,
    // since each entry in Trees brings its own. Raising the collider by 7, half of 14, stands it
    // on the ground.
    manager.ImposterPrefab = [mesh = std::make_shared<Mesh>(woods.Kinds[0].Near)](SceneObject& tree) {
        tree.Add<MeshRenderer>(mesh, nullptr);
        tree.Add<Collider>(CylinderShape{3, 14}, AxisY * 7.0f).SetEnabled(false);
    };
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color& green : Greens) materials.push_back(Material::Lit(green));

    // At least every fourth place: 1000 places give 0, raised to 4, so 250 points; 12000 give 8,
    // so 1500.
    const std::size_t imposterEvery = std::max<std::size_t>(places.size() / MostImposterPoints, 4);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto roll = [&](int what) { return Noise::Hash(int(i), what); };
        const float heading = roll(0) * 360;
        // The roll must stay below 1 to index the four greens: 0.6 * 4 = 2.4 gives 2, which also
        // means species 0 for a planted tree.
        const auto green = std::size_t(roll(1) * std::size(Greens));
        if (i % imposterEvery == 0) manager.Trees.push_back({materials[green], places[i], {0, heading, 0}});
        else woods.Plant({places[i], heading, Lerp(0.75f, 1.35f, roll(2)), Greens[green], green % 2});
    }
}

} // namespace torvane
