#pragma once

#include "engine/core/HeightField.h"
#include "engine/core/Image.h"
#include "engine/render/Renderer.h"

namespace torvane {

/// A ground texture and the way it repeats.
struct TerrainLayer {
    std::shared_ptr<Texture> Picture;
    Vec2 TileSize{100}; ///< m
    Vec2 TileOffset;    ///< m
    /// Above 0 the layer shines like water.
    float Gloss = 0;
    /// Stands the picture up, so that its rows lie level like strata on a cliff; `TileSize.y` is then a height.
    bool Upright = false;

    bool operator==(const TerrainLayer&) const = default;
};

/// How strongly each layer shows across a terrain: a square grid whose weights add up to 1 at every point. A weight is
/// kept in a byte, as fine as the maps that the ground is drawn from, and a quarter of the memory of a float.
struct SplatMap {
    /// One weight, which takes a number from 0 to 1 and gives back the nearest of 256 levels.
    class Weight {
    public:
        explicit Weight(std::uint8_t& level) : level(level) {}
        operator float() const { return float(level) / 255; }
        Weight& operator=(float weight) {
            level = Pixel::From({weight, 0, 0}).r;
            return *this;
        }
        Weight& operator=(const Weight& other) { return *this = float(other); }

    private:
        std::uint8_t& level;
    };

    int Resolution = 0;
    int LayerCount = 0;
    /// 255 for a whole weight.
    std::vector<std::uint8_t> Weights;

    SplatMap() = default;
    SplatMap(int resolution, int layerCount)
        : Resolution(resolution), LayerCount(layerCount), Weights(std::size_t(resolution) * resolution * layerCount) {}
    Weight At(int x, int z, int layer) {
        return Weight(Weights[(std::size_t(z) * Resolution + x) * LayerCount + layer]);
    }
    float At(int x, int z, int layer) const {
        return float(Weights[(std::size_t(z) * Resolution + x) * LayerCount + layer]) / 255;
    }
};

/// Draws a height field from its object's position towards +x and +z, coarser with distance and without cracks, under
/// up to eight blended layers. A `Collider` with a `TerrainShape` of the same field makes it solid.
class Terrain : public Renderer {
public:
    explicit Terrain(std::shared_ptr<HeightField> heights);
    ~Terrain() override;

    std::shared_ptr<HeightField> Heights;
    std::vector<TerrainLayer> Layers;
    /// How far the drawn surface may stray from the true one, in pixels.
    float PixelError = 4;
    /// Ground that lies wholly below this world height is not drawn: the bed of an opaque sea.
    float HiddenBelow = -INFINITY;
    /// Works out what stays put on each patch, its colour and normals, once into pictures that later frames read, in
    /// place of its layers and noise in every frame.
    bool PaintOnce = true;
    /// Snow lies on the gentler slopes from about this height above the field's origin. Set it with the layers.
    float SnowLine = INFINITY;

    const SplatMap& Splats() const;
    void SetSplats(SplatMap splats);
    /// Lets light and detail agree across shared edges; any may be null.
    void SetNeighbors(Terrain* west, Terrain* north, Terrain* east, Terrain* south);
    /// The world height of the ground under a world position.
    float HeightAt(Vec3 position) const;
    /// Paints ahead, on any thread, the map that a terrain of `heights` with no neighbours would paint when first
    /// drawn, which it then finds kept.
    static std::shared_ptr<Texture> Prepare(const std::shared_ptr<HeightField>& heights);

    void Submit(DrawList& list) override;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace torvane
