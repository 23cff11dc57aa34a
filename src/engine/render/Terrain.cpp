#include "engine/render/Terrain.h"

#include "engine/core/Parallel.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/Viewpoint.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr int MaxLayers = 8;
/// The shader sharpens the blend so much that a lesser weight does not show.
constexpr float FaintestWeight = 0.1f;
/// The lengths over which the shader's three scales of noise repeat, in metres.
constexpr Vec3 NoisePeriods{9000, 530, 29};
/// The finest of them is left out beyond this distance, in metres.
constexpr float GrainDistance = 700;
/// Snow reaches no farther below its line than this, in metres.
constexpr float SnowReach = 700;
constexpr Texture::Options MapOptions{.Repeat = false, .Mipmaps = false};
/// The maps are painted in bands of rows on several threads; a band smaller than this is not worth a thread.
constexpr int LeastRowsPerThread = 64;

enum Side { West, North, East, South };

/// The columns are the planes that give u and v, then which of the first and the last four weights is the layer's.
Mat4 MappingOf(const TerrainLayer& layer, int index) {
    Mat4 mapping(0);
    mapping[0] = Vec4(1, 0, layer.Upright ? 0.6f : 0, layer.TileOffset.x) / layer.TileSize.x;
    mapping[1] = Vec4(layer.Upright ? AxisY : AxisZ, layer.TileOffset.y) / layer.TileSize.y;
    mapping[2 + index / 4][index % 4] = 1;
    return mapping;
}

} // namespace

struct Terrain::State {
    SplatMap Splats;
    std::array<Handle<Terrain>, 4> Neighbors;

    // Made for drawing, and dropped when what they were made from changes.
    std::optional<TerrainMesh> Patches;
    std::shared_ptr<Texture> Normals;
    std::array<std::shared_ptr<Texture>, 2> Weights;
    /// By the layers shown, and whether with grain.
    std::map<std::pair<unsigned, bool>, Material> Materials;

    std::shared_ptr<HeightField> KnownHeights;
    std::uint32_t KnownRevision = 0;
    Vec3 KnownSize;
    std::vector<TerrainLayer> KnownLayers;
    /// Empty when no ground comes near it.
    std::optional<float> SnowLine;

    void Refresh(const Terrain& terrain);
    float HeightOfSample(int x, int z) const;
    void PaintNormals();
    float WeightOfCell(int x, int z, int layer) const;
    void PaintWeights();
    unsigned LayersOn(const TerrainMesh::Patch& patch) const;
    const Material& MaterialFor(unsigned layers, bool grain);
};

void Terrain::State::Refresh(const Terrain& terrain) {
    if (KnownHeights != terrain.Heights || KnownRevision != KnownHeights->Revision() ||
        KnownSize != KnownHeights->Size) {
        KnownHeights = terrain.Heights;
        KnownRevision = KnownHeights->Revision();
        KnownSize = KnownHeights->Size;
        Patches.emplace(*KnownHeights);
        Normals.reset();
    }
    if (Normals && Weights[0] && KnownLayers == terrain.Layers) return;

    KnownLayers = terrain.Layers;
    if (!Normals) PaintNormals();
    if (!Weights[0]) PaintWeights();
    SnowLine =
        Patches->Root().Box.Max.y + SnowReach > terrain.SnowLine ? std::optional(terrain.SnowLine) : std::nullopt;
    Patches->ForgetLayers();
    Materials.clear();
}

// One sample beyond an edge is the neighbour's, or else continues the slope.
float Terrain::State::HeightOfSample(int x, int z) const {
    const HeightField& own = *KnownHeights;
    const int last = own.Resolution() - 1, insideX = std::clamp(x, 0, last), insideZ = std::clamp(z, 0, last);
    if (x == insideX && z == insideZ) return own.At(x, z);
    const Terrain* neighbor = Neighbors[x < 0 ? West : x > last ? East : z < 0 ? South : North];
    if (!neighbor || neighbor->Heights->Resolution() != own.Resolution())
        return 2 * own.At(insideX, insideZ) - own.At(2 * insideX - x, 2 * insideZ - z);
    return neighbor->Heights->At(x - (x - insideX) * last, z - (z - insideZ) * last);
}

void Terrain::State::PaintNormals() {
    // A lone field's map is kept, so that a scene loaded again over the same ground need not paint it again.
    static std::tuple<std::shared_ptr<HeightField>, std::uint32_t, Vec3> keptFrom;
    static std::shared_ptr<Texture> kept;
    const bool alone = std::ranges::none_of(Neighbors, [](const Handle<Terrain>& neighbor) { return bool(neighbor); });
    const auto from = std::tuple(KnownHeights, KnownRevision, KnownSize);
    if (alone && kept && from == keptFrom) {
        Normals = kept;
        return;
    }

    const int resolution = KnownHeights->Resolution();
    const Vec2 steepness = KnownSize.y * (resolution - 1) / (2.0f * Horizontal(KnownSize));
    Image image(resolution, resolution);
    const auto paintRows = [&](int first, int last) {
        for (int z = first; z < last; ++z) {
            for (int x = 0; x < resolution; ++x) {
                const Vec2 fall = steepness * Vec2(HeightOfSample(x - 1, z) - HeightOfSample(x + 1, z),
                                                   HeightOfSample(x, z - 1) - HeightOfSample(x, z + 1));
                const Vec3 packed = glm::normalize(Vec3(fall.x, 1, fall.y)) * 0.5f + 0.5f;
                image.At(x, z) = Pixel::From({packed.x, packed.y, packed.z});
            }
        }
    };
    ForEachBand(resolution, paintRows, LeastRowsPerThread);
    Normals = std::make_shared<Texture>(std::move(image), MapOptions);
    if (alone) std::tie(keptFrom, kept) = std::tuple(from, Normals);
}

// One cell beyond an edge is the neighbour's, if that is painted with the same layers.
float Terrain::State::WeightOfCell(int x, int z, int layer) const {
    if (layer >= Splats.LayerCount) return layer == 0;
    const int size = Splats.Resolution, insideX = std::clamp(x, 0, size - 1), insideZ = std::clamp(z, 0, size - 1);
    if (x == insideX && z == insideZ) return Splats.At(x, z, layer);
    const Terrain* neighbor = Neighbors[x < 0 ? West : x >= size ? East : z < 0 ? South : North];
    if (!neighbor || neighbor->Splats().Resolution != size || neighbor->Splats().LayerCount != Splats.LayerCount ||
        !std::ranges::equal(KnownLayers, neighbor->Layers, {}, &TerrainLayer::Picture, &TerrainLayer::Picture))
        return Splats.At(insideX, insideZ, layer);
    return x != insideX ? neighbor->Splats().At(size - 1 - insideX, insideZ, layer)
                        : neighbor->Splats().At(x, size - 1 - insideZ, layer);
}

// Four layers to a picture, with a border of one cell.
void Terrain::State::PaintWeights() {
    for (int first = 0; first < MaxLayers; first += 4) {
        const int size = first < Splats.LayerCount ? Splats.Resolution + 2 : 1;
        Image image(size, size);
        const auto paintRows = [&](int firstRow, int lastRow) {
            for (int z = firstRow; z < lastRow; ++z) {
                for (int x = 0; x < size; ++x) {
                    const auto weight = [&](int i) { return WeightOfCell(x - 1, z - 1, first + i); };
                    image.At(x, z) = Pixel::From({weight(0), weight(1), weight(2), weight(3)});
                }
            }
        };
        ForEachBand(size, paintRows, LeastRowsPerThread);
        Weights[first / 4] = std::make_shared<Texture>(std::move(image), MapOptions);
    }
}

unsigned Terrain::State::LayersOn(const TerrainMesh::Patch& patch) const {
    const float cellsPerSample = float(Splats.Resolution) / float(KnownHeights->Resolution() - 1);
    const glm::ivec2 first = glm::ivec2(Vec2(patch.First) * cellsPerSample) - 1;
    const glm::ivec2 last = glm::min(glm::ivec2(Vec2(patch.Last) * cellsPerSample) + 1, Splats.Resolution);
    const int count = std::min({Splats.LayerCount, int(KnownLayers.size()), MaxLayers});
    unsigned shown = 0;
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x)
            for (int layer = 0; layer < count; ++layer)
                shown |= unsigned{WeightOfCell(x, z, layer) > FaintestWeight} << layer;
    return shown ? shown : 1;
}

const Material& Terrain::State::MaterialFor(unsigned layers, bool grain) {
    const auto [entry, isNew] = Materials.try_emplace({layers, grain});
    Material& material = entry->second;
    if (!isNew) return material;

    // Whole numbers of repeats let the noise run on across terrains of one size.
    const Vec3 repeats = glm::max(glm::round(KnownSize.x / NoisePeriods), 1.0f);
    material.Shader = "Terrain";
    material.Values = {{"Normals", Normals},
                       {"Weights", Weights[0]},
                       {"Noise", NoiseTexture()},
                       {"NoiseRepeats", repeats},
                       {"InverseSize", 1.0f / Horizontal(KnownSize)},
                       {"Samples", float(Normals->Width())},
                       {"SplatCell", 1.0f / Weights[0]->Width()},
                       {"Grain", grain ? GrainDistance : 0}};
    if (SnowLine) material.Set("SnowLine", *SnowLine);
    if (layers >> 4) material.Set("MoreWeights", Weights[1]);
    int slot = 0;
    for (int index = 0; index < std::ssize(KnownLayers); ++index) {
        if (!(layers >> index & 1)) continue;
        const TerrainLayer& layer = KnownLayers[index];
        material.Set(fmt::format("Layer{}", slot), layer.Picture);
        material.Set(fmt::format("Mapping{}", slot), MappingOf(layer, index));
        material.Set(fmt::format("Gloss{}", slot++), layer.Gloss);
        if (layer.Gloss > 0) material.Set("Water", 1.0f);
    }
    return material;
}

Terrain::Terrain(std::shared_ptr<HeightField> heights)
    : Heights(std::move(heights)), state(std::make_unique<State>()) {}

Terrain::~Terrain() = default;

const SplatMap& Terrain::Splats() const {
    return state->Splats;
}

void Terrain::SetSplats(SplatMap splats) {
    state->Splats = std::move(splats);
    state->Weights = {};
    for (Terrain* neighbor : state->Neighbors)
        if (neighbor) neighbor->state->Weights = {};
}

void Terrain::SetNeighbors(Terrain* west, Terrain* north, Terrain* east, Terrain* south) {
    state->Neighbors = {west, north, east, south};
    state->Normals.reset();
    state->Weights = {};
}

float Terrain::HeightAt(Vec3 position) const {
    const Vec3 origin = Object().Position();
    return origin.y + Heights->HeightAt(Horizontal(position - origin));
}

void Terrain::Submit(DrawList& list) {
    const Transform::DrawnPose pose{Object().Drawn().Position};
    if (Layers.empty() || !list.Sees({{}, Heights->Size}, pose)) return;
    state->Refresh(*this);

    const Camera& camera = list.Viewer();
    const Vec3 eye = list.View().Eye - pose.Position;
    const float tolerance = PixelError * 2 * list.View().HalfSize.y / camera.PixelRect().Size.y;
    std::vector<TerrainMesh::Patch*> pending{&state->Patches->Root()}, drawn;
    std::vector<float> distances;
    while (!pending.empty()) {
        TerrainMesh::Patch& patch = *pending.back();
        pending.pop_back();
        if (pose.Position.y + patch.Box.Max.y < HiddenBelow || !list.Sees(patch.Box, pose)) continue;
        const float distance = DistanceTo(patch.Box, eye);
        if (patch.Error > tolerance * (camera.Orthographic ? 1 : distance)) {
            for (TerrainMesh::Patch& quarter : patch.Quarters) pending.push_back(&quarter);
            continue;
        }
        drawn.push_back(&patch);
        distances.push_back(distance);
    }

    const std::vector<unsigned> skirts = TerrainMesh::SkirtsAmong(drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        TerrainMesh::Patch& patch = *drawn[i];
        if (!patch.LayersShown) patch.LayersShown = state->LayersOn(patch);
        list.Add(state->Patches->GeometryOf(patch, HiddenBelow - pose.Position.y, skirts[i]),
                 state->MaterialFor(*patch.LayersShown, distances[i] < GrainDistance), pose);
    }
}

} // namespace torvane
