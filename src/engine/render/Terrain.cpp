#include "engine/render/Terrain.h"

#include "engine/core/Parallel.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GroundBake.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/Viewpoint.h"

#include <fmt/format.h>

#include <bit>
#include <mutex>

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
/// The sides of a patch's painted pictures, in pixels.
constexpr int FewestPaintedPixels = 16, MostPaintedPixels = 512;
/// Steep ground that needs more than this on its chart keeps its layers: so near, its strata would blur, and its
/// pictures, holding the ground around it too, would crowd the budget.
constexpr int MostChartedPixels = 256;
/// Patches are quartered for painting down to about this width, in metres: the most pixels of a painted patch at the
/// finest texel of the ground's pictures.
constexpr float FinestPaintedWidth = 400;
/// A painted pixel is this much of the ground that one pixel of the screen covers where the patch is nearest, or of the
/// finest texel of the pictures that it is painted from, whichever is the larger.
constexpr float PaintedSharpness = 0.5f;
/// A pixel painted on a chart is at most this much of the ground that one pixel of the screen covers where the patch is
/// nearest: a chart's square holds the ground around the patch too, and the pictures would not fit the budget finer.
constexpr float ChartedSharpness = 1.5f;
/// Ground seen at a grazing angle covers more along the view than across it: at most so many times more is counted.
constexpr float MostStretch = 8;
/// The meshes of a patch that has not been drawn in so many frames are let go, and made again if it comes back into
/// view: held for all the ground ever seen, they would grow with the flight.
constexpr std::uint64_t MeshesKeptFrames = 250;
/// Ground steeper than this, as a rise over its run, is painted on its chart: seen from above, its faces would smear.
constexpr float SteepestFromAbove = 1.2f;

enum Side { West, North, East, South };

bool IsSteep(const TerrainMesh::Patch& patch) {
    return patch.Steepest > SteepestFromAbove;
}

/// The columns are the planes that give u and v, then which of the first and the last four weights is the layer's.
Mat4 MappingOf(const TerrainLayer& layer, int index) {
    Mat4 mapping(0);
    mapping[0] = Vec4(1, 0, layer.Upright ? 0.6f : 0, layer.TileOffset.x) / layer.TileSize.x;
    mapping[1] = Vec4(layer.Upright ? AxisY : AxisZ, layer.TileOffset.y) / layer.TileSize.y;
    mapping[2 + index / 4][index % 4] = 1;
    return mapping;
}

/// A sample of a field, continuing its slope beyond an edge.
float SampleAlone(const HeightField& field, int x, int z) {
    const int last = field.Resolution() - 1, insideX = std::clamp(x, 0, last), insideZ = std::clamp(z, 0, last);
    if (x == insideX && z == insideZ) return field.At(x, z);
    return 2 * field.At(insideX, insideZ) - field.At(2 * insideX - x, 2 * insideZ - z);
}

/// `heightOf(x, z)` gives a sample of the field, also one beyond an edge.
template <class Heights>
std::shared_ptr<Texture> PaintNormalsOf(const HeightField& field, const Heights& heightOf) {
    const int resolution = field.Resolution();
    const Vec2 steepness = field.Size.y * (resolution - 1) / (2.0f * Horizontal(field.Size));
    Image image(resolution, resolution);
    const auto paintRows = [&](int first, int last) {
        for (int z = first; z < last; ++z) {
            for (int x = 0; x < resolution; ++x) {
                const Vec2 fall =
                    steepness * Vec2(heightOf(x - 1, z) - heightOf(x + 1, z), heightOf(x, z - 1) - heightOf(x, z + 1));
                const Vec3 packed = glm::normalize(Vec3(fall.x, 1, fall.y)) * 0.5f + 0.5f;
                image.At(x, z) = Pixel::From({packed.x, packed.y, packed.z});
            }
        }
    };
    ForEachBand(resolution, paintRows, LeastRowsPerThread);
    return std::make_shared<Texture>(std::move(image), MapOptions);
}

/// The map of a lone field, kept with what it was painted from, so that a scene loaded again over the same ground,
/// or after its preparation, need not paint it again.
struct KeptNormals {
    std::mutex Guard;
    std::tuple<std::shared_ptr<HeightField>, std::uint32_t, Vec3> From;
    std::shared_ptr<Texture> Map;

    /// Under the guard.
    const std::shared_ptr<Texture>& Of(const std::shared_ptr<HeightField>& field) {
        const auto from = std::tuple(field, field->Revision(), field->Size);
        if (!Map || From != from) {
            Map = PaintNormalsOf(*field, [&](int x, int z) { return SampleAlone(*field, x, z); });
            From = from;
        }
        return Map;
    }
} keptNormals;

} // namespace

struct Terrain::State {
    SplatMap Splats;
    std::array<Handle<Terrain>, 4> Neighbors;

    // Made for drawing, and dropped when what they were made from changes.
    std::optional<TerrainMesh> Patches;
    /// The patches that hold meshes.
    std::vector<TerrainMesh::Patch*> Meshed;
    std::shared_ptr<Texture> Normals;
    std::array<std::shared_ptr<Texture>, 2> Weights;
    /// By the layers shown, whether with grain, and whether for painting.
    std::map<std::tuple<unsigned, bool, bool>, Material> Materials;

    std::shared_ptr<HeightField> KnownHeights;
    std::uint32_t KnownRevision = 0;
    Vec3 KnownSize;
    std::vector<TerrainLayer> KnownLayers;
    /// Empty when no ground comes near it.
    std::optional<float> SnowLine;
    /// The frame in which the maps were last made again: nothing is painted in it, which may well be a load's.
    std::uint64_t RemadeIn = 0;

    void Refresh(const Terrain& terrain);
    void NoteDrawn(TerrainMesh::Patch& patch);
    void ForgetUnseenMeshes();
    Vec2 WidthOf(const TerrainMesh::Patch& patch) const;
    float FinestTexel(unsigned layers) const;
    float PaintedPixels(TerrainMesh::Patch& patch, float footprint);
    const Material* PaintedSurface(TerrainMesh::Patch& patch, float pixels, bool grain);
    Material Surface(bool grain) const;
    float HeightOfSample(int x, int z) const;
    void PaintNormals();
    float WeightOfCell(int x, int z, int layer) const;
    void PaintWeights();
    unsigned LayersOn(const TerrainMesh::Patch& patch) const;
    const Material& MaterialFor(unsigned layers, bool grain, bool painting = false);
};

void Terrain::State::Refresh(const Terrain& terrain) {
    if (KnownHeights != terrain.Heights || KnownRevision != KnownHeights->Revision() ||
        KnownSize != KnownHeights->Size) {
        KnownHeights = terrain.Heights;
        KnownRevision = KnownHeights->Revision();
        KnownSize = KnownHeights->Size;
        Patches.emplace(*KnownHeights, FinestPaintedWidth);
        Meshed.clear();
        Normals.reset();
    }
    if (Normals && Weights[0] && KnownLayers == terrain.Layers) return;

    KnownLayers = terrain.Layers;
    RemadeIn = Graphics::FramesDrawn();
    if (!Normals) PaintNormals();
    if (!Weights[0]) PaintWeights();
    SnowLine =
        Patches->Root().Box.Max.y + SnowReach > terrain.SnowLine ? std::optional(terrain.SnowLine) : std::nullopt;
    Patches->ForgetLayers();
    Materials.clear();
}

void Terrain::State::NoteDrawn(TerrainMesh::Patch& patch) {
    if (patch.Meshes.empty()) Meshed.push_back(&patch);
    patch.DrawnIn = Graphics::FramesDrawn();
}

void Terrain::State::ForgetUnseenMeshes() {
    const std::uint64_t frame = Graphics::FramesDrawn();
    std::erase_if(Meshed, [&](TerrainMesh::Patch* patch) {
        if (patch->DrawnIn + MeshesKeptFrames > frame) return false;
        patch->Meshes.clear();
        return true;
    });
}

// One sample beyond an edge is the neighbour's, or else continues the slope.
float Terrain::State::HeightOfSample(int x, int z) const {
    const HeightField& own = *KnownHeights;
    const int last = own.Resolution() - 1, insideX = std::clamp(x, 0, last), insideZ = std::clamp(z, 0, last);
    if (x == insideX && z == insideZ) return own.At(x, z);
    const Terrain* neighbor = Neighbors[x < 0 ? West : x > last ? East : z < 0 ? South : North];
    if (!neighbor || neighbor->Heights->Resolution() != own.Resolution()) return SampleAlone(own, x, z);
    return neighbor->Heights->At(x - (x - insideX) * last, z - (z - insideZ) * last);
}

void Terrain::State::PaintNormals() {
    const bool alone = std::ranges::none_of(Neighbors, [](const Handle<Terrain>& neighbor) { return bool(neighbor); });
    if (!alone) {
        Normals = PaintNormalsOf(*KnownHeights, [&](int x, int z) { return HeightOfSample(x, z); });
        return;
    }
    const std::scoped_lock lock(keptNormals.Guard);
    Normals = keptNormals.Of(KnownHeights);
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

// What every material of the terrain shares. Whole numbers of repeats let the noise run on across terrains of one size.
Material Terrain::State::Surface(bool grain) const {
    Material material;
    material.Shader = "Terrain";
    material.Values = {{"Noise", NoiseTexture()},
                       {"NoiseRepeats", glm::max(glm::round(KnownSize.x / NoisePeriods), 1.0f)},
                       {"InverseSize", 1.0f / Horizontal(KnownSize)},
                       {"Grain", grain ? GrainDistance : 0}};
    return material;
}

const Material& Terrain::State::MaterialFor(unsigned layers, bool grain, bool painting) {
    const auto [entry, isNew] = Materials.try_emplace({layers, grain, painting});
    Material& material = entry->second;
    if (!isNew) return material;

    material = Surface(grain);
    material.Set("Normals", Normals);
    material.Set("Weights", Weights[0]);
    material.Set("Samples", float(Normals->Width()));
    material.Set("SplatCell", 1.0f / float(Weights[0]->Width()));
    if (painting) material.Set("Baking", 1.0f);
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

Vec2 Terrain::State::WidthOf(const TerrainMesh::Patch& patch) const {
    return Vec2(patch.Last - patch.First) * Horizontal(KnownSize) / float(KnownHeights->Resolution() - 1);
}

// Painting finer than the pictures and the noise that it is made from would gain nothing.
float Terrain::State::FinestTexel(unsigned layers) const {
    float finest = NoisePeriods.y / float(NoiseTexture()->Width());
    for (int index = 0; index < std::ssize(KnownLayers); ++index) {
        const TerrainLayer& layer = KnownLayers[index];
        if (layers >> index & 1 && layer.Picture)
            finest = std::min(finest, std::min(layer.TileSize.x, layer.TileSize.y) / float(layer.Picture->Width()));
    }
    return finest;
}

// How many pixels across its painted pictures need, for `footprint`: the metres that a pixel of the screen covers a
// metre away, or anywhere in an orthographic view.
float Terrain::State::PaintedPixels(TerrainMesh::Patch& patch, float footprint) {
    if (!patch.LayersShown) patch.LayersShown = LayersOn(patch);
    const float finest = FinestTexel(*patch.LayersShown);
    if (IsSteep(patch))
        return Patches->ChartOf(patch, true).Side() / std::max(ChartedSharpness * footprint, PaintedSharpness * finest);
    const Vec2 width = WidthOf(patch);
    // Sloping ground shows more of itself than its square seen from above.
    const float slope = std::sqrt(1 + Square(patch.Steepest)), widest = std::max(width.x, width.y);
    return widest / (PaintedSharpness * std::max(footprint / slope, finest));
}

// Null where the patch cannot be painted in this frame. Steep ground is painted on its chart, with the ground around it
// so that the smaller levels of its pictures blend in nothing but ground.
const Material* Terrain::State::PaintedSurface(TerrainMesh::Patch& patch, float pixels, bool grain) {
    const int wanted =
        std::clamp(int(std::bit_ceil(unsigned(std::ceil(pixels)))), FewestPaintedPixels, MostPaintedPixels);
    auto bake = std::static_pointer_cast<GroundBake>(patch.Painted);
    const bool held = bake && bake->IsHeld();
    if (held && bake->Size() >= wanted) return &bake->Surface(grain);
    if (!GroundBake::MayPaint(wanted)) return held && bake->Size() * 2 >= wanted ? &bake->Surface(grain) : nullptr;

    if (!bake || bake->Size() != wanted) patch.Painted = bake = std::make_shared<GroundBake>(wanted);
    // The shader places what it paints by the chart alone, which the patch has from when it was first drawn.
    const Material& painter = MaterialFor(*patch.LayersShown, false, true);
    if (IsSteep(patch)) bake->Paint(Patches->SurroundOf(patch), painter, Mat4(1));
    else bake->Paint(Patches->GeometryOf(patch, -INFINITY, 0), painter, Mat4(1));

    const bool water = MaterialFor(*patch.LayersShown, false).Values.contains("Water");
    for (const bool withGrain : {false, true}) {
        Material& surface = bake->Surfaces[withGrain];
        surface = Surface(withGrain);
        surface.Set("Baked", bake->Color());
        surface.Set("BakedNormals", bake->Normals());
        if (water) surface.Set("Water", 1.0f);
    }
    return &bake->Surface(grain);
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

std::shared_ptr<Texture> Terrain::Prepare(const std::shared_ptr<HeightField>& heights) {
    const std::scoped_lock lock(keptNormals.Guard);
    return keptNormals.Of(heights);
}

float Terrain::HeightAt(Vec3 position) const {
    const Vec3 origin = Object().Position();
    return origin.y + Heights->HeightAt(Horizontal(position - origin));
}

void Terrain::Submit(DrawList& list) {
    state->ForgetUnseenMeshes();
    const Transform::DrawnPose pose{Object().Drawn().Position};
    if (Layers.empty() || !list.Sees({{}, Heights->Size}, pose)) return;
    state->Refresh(*this);

    const Camera& camera = list.Viewer();
    const Vec3 eye = list.View().Eye - pose.Position;
    const float pixelAngle = 2 * list.View().HalfSize.y / camera.PixelRect().Size.y;
    const float tolerance = PixelError * pixelAngle;
    const bool paints = PaintOnce && Graphics::IsAvailable() && Graphics::FramesDrawn() > state->RemadeIn;
    // What a pixel of the screen covers of the patch where it is nearest, stretched by the angle that it is seen at.
    // A steep face is seen more nearly square on, and its chart keeps its texels square on its surface.
    const auto footprint = [&](const TerrainMesh::Patch& patch, float distance) {
        if (camera.Orthographic) return pixelAngle;
        if (IsSteep(patch)) return pixelAngle * std::max(distance, 1e-3f);
        const float above = std::max(eye.y - patch.Box.Max.y, 0.0f) + patch.Box.Size().y;
        const float stretch = std::min(distance / std::max(above, 1e-3f), MostStretch);
        return pixelAngle * std::max(distance, 1e-3f) * std::max(stretch, 1.0f);
    };
    std::vector<TerrainMesh::Patch*> pending{&state->Patches->Root()}, drawn;
    std::vector<float> distances;
    std::vector<std::optional<float>> pixels;
    while (!pending.empty()) {
        TerrainMesh::Patch& patch = *pending.back();
        pending.pop_back();
        if (pose.Position.y + patch.Box.Max.y < HiddenBelow || !list.Sees(patch.Box, pose)) continue;
        const float distance = DistanceTo(patch.Box, eye);
        const auto painted =
            paints ? std::optional(state->PaintedPixels(patch, footprint(patch, distance))) : std::nullopt;
        const bool coarse = patch.Error > tolerance * (camera.Orthographic ? 1 : distance);
        // Only patches of every sample are quartered for paint alone; the others paint no finer than they can.
        const bool fine = patch.Stride == 1 && painted > float(MostPaintedPixels);
        if (!patch.Quarters.empty() && (coarse || fine)) {
            for (TerrainMesh::Patch& quarter : patch.Quarters) pending.push_back(&quarter);
            continue;
        }
        drawn.push_back(&patch);
        distances.push_back(distance);
        pixels.push_back(painted);
    }

    const std::vector<unsigned> skirts = TerrainMesh::SkirtsAmong(drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        TerrainMesh::Patch& patch = *drawn[i];
        state->NoteDrawn(patch);
        if (!patch.LayersShown) patch.LayersShown = state->LayersOn(patch);
        // Charted before it is first meshed, its mesh is made once with the places on its pictures.
        if (PaintOnce) state->Patches->ChartOf(patch, IsSteep(patch));
        const bool grain = distances[i] < GrainDistance;
        const bool paintable = pixels[i] && (!IsSteep(patch) || *pixels[i] <= float(MostChartedPixels));
        const Material* surface = paintable ? state->PaintedSurface(patch, *pixels[i], grain) : nullptr;
        list.Add(state->Patches->GeometryOf(patch, HiddenBelow - pose.Position.y, skirts[i]),
                 surface ? *surface : state->MaterialFor(*patch.LayersShown, grain), pose);
    }
}

} // namespace torvane
