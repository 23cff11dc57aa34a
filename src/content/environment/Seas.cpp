#include "content/environment/Environment.h"

#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/Terrain.h"
#include "game/scene/Layers.h"
#include "world/sea/KalvexWater1.h"
#include "world/sea/OceanMove.h"
#include "world/sea/ShallowsCover.h"
#include "world/sky/Sky.h"

#include <mutex>

namespace torvane {

namespace {

constexpr Color DeepWater = Color::Hex(0x0B3A5C);
/// The depth, in metres, below which the sea floor no longer shows; the shallows map keeps depths up to it, in one
/// channel, and the sea's shader colours them.
constexpr float ShallowsDepth = 28;

/// A terrain as the shallows are painted from it: its field, the field's revision, its size and its position.
using Ground = std::tuple<std::shared_ptr<HeightField>, std::uint32_t, Vec3, Vec3>;

/// Reads only what it is given, so that the bands of the map can be painted at the same time.
float DepthAt(Vec2 place, const std::vector<Ground>& grounds) {
    float depth = INFINITY;
    for (const auto& [heights, revision, size, position] : grounds)
        if (Rect{Horizontal(position), Horizontal(size)}.Contains(place))
            depth = std::min(depth, -(position.y + heights->HeightAt(place - Horizontal(position))));
    return depth;
}

using Fields = std::vector<std::pair<std::shared_ptr<HeightField>, Vec3>>;

/// The map of the shallows, and where it holds any, kept with what they were painted from.
std::pair<std::shared_ptr<Texture>, std::shared_ptr<const ShallowsCover>> PaintedShallows(const Fields& fields,
                                                                                          float reach) {
    static std::pair<std::vector<Ground>, float> keptShore;
    static std::pair<std::shared_ptr<Texture>, std::shared_ptr<const ShallowsCover>> kept;
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    std::pair<std::vector<Ground>, float> shore{{}, reach};
    for (const auto& [heights, position] : fields)
        shore.first.emplace_back(heights, heights->Revision(), heights->Size, position);
    if (kept.first && shore == keptShore) return kept;
    Image map = PaintImage(1536, [&](Vec2 uv) {
        const float depth = DepthAt((uv * 2.0f - 1.0f) * reach, shore.first);
        return Color::Grey(InverseLerp(0, ShallowsDepth, depth));
    });
    kept.second = std::make_shared<const ShallowsCover>(map);
    kept.first =
        std::make_shared<Texture>(std::move(map), Texture::Options{.Repeat = false, .Mipmaps = false, .Channels = 1});
    keptShore = std::move(shore);
    return kept;
}

template <class Water>
KalvexWater& AddWater(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Sea");
    object.Layer = Layers::Water;
    auto& sea = object.Add<Water>();
    // After the land and the ships, which hide much of it.
    sea.mat = {.Shader = "Sea", .Tint = DeepWater, .Queue = RenderQueue::Sky - 1, .BoundsMargin = INFINITY};
    // Its disc reaches past the fog's end, and hides the sky below the horizon but from high up.
    if (SceneObject* sky = scene.FindChild("Sky"); sky && sky->Get<Sky>()) {
        sky->Get<Sky>()->Floor = &sea;
        sky->Get<Sky>()->FloorReach = Lighting().FogEnd;
    }
    return sea;
}

} // namespace

KalvexWater& BuildWaves(SceneObject& scene) {
    return AddWater<KalvexWater1>(scene);
}

KalvexWater& BuildSea(SceneObject& scene) {
    SceneObject& body = scene.AddChild("SeaBody");
    body.Layer = Layers::Water;
    const BoxShape box{{8 * OceanMove::Stride, 200, 8 * OceanMove::Stride}};
    const Vec3 center{0, -box.Size.y / 2, 0};
    auto& move = body.Add<OceanMove>();
    move.Water = &body.AddChild("Ocean").Add<Collider>(box, center);
    // A film on top, so that a wheel meets it first and ditches rather than crashes.
    move.Surface = &body.AddChild("over_Ocean", AxisY * 0.02f).Add<Collider>(box, center);
    return AddWater<KalvexWater>(scene);
}

void PaintShallows(KalvexWater& sea, std::span<Terrain* const> terrains, float reach) {
    if (!Graphics::IsAvailable()) return;
    std::vector<std::pair<std::shared_ptr<HeightField>, Vec3>> fields;
    for (const Terrain* terrain : terrains) fields.emplace_back(terrain->Heights, terrain->Object().Position());
    sea.WatermapTile = Vec2(KalvexWater::WatermapSpan / (2 * reach));
    std::tie(sea.Watermap, sea.WatermapCover) = PaintedShallows(fields, reach);
}

std::shared_ptr<Texture> ShallowsMap(const std::vector<std::pair<std::shared_ptr<HeightField>, Vec3>>& fields,
                                     float reach) {
    return PaintedShallows(fields, reach).first;
}

} // namespace torvane
