#pragma once

#include "engine/render/Material.h"

#include <array>

namespace torvane {

class CardTexture;
struct Mesh;

/// The painted surface of one piece of ground, drawn once into a picture of its colour and one of its normals, half as
/// wide, on the graphics card, with the materials that then draw the piece from them. All of them share one budget of
/// memory and one of drawing a frame: to make room, those drawn longest ago let go of their pictures, and are painted
/// again when next needed.
class GroundBake {
public:
    /// Of `size` pixels along each side, a power of two.
    explicit GroundBake(int size);
    ~GroundBake();
    GroundBake(const GroundBake&) = delete;
    GroundBake& operator=(const GroundBake&) = delete;

    /// The most memory that the pictures of all of them may take, in bytes: some 4.7 million pixels of colour.
    static constexpr std::size_t Budget = std::size_t(30) << 20;
    /// The most pixels that may be painted in one frame.
    static constexpr int PixelsAFrame = 1 << 20;
    /// Pictures drawn in so many of the last frames are kept, even over the budget's room for new ones.
    static constexpr std::uint64_t KeptFrames = 4;

    int Size() const { return size; }
    /// False once it has let go of its pictures.
    bool IsHeld() const { return bool(color); }
    /// Whether one of `size` may be painted in this frame, after making room for it.
    static bool MayPaint(int size);
    /// Draws `mesh` with `painter`, whose shader writes the colour and then the normal, into both pictures;
    /// `projection` takes the mesh's space to their square.
    void Paint(const Mesh& mesh, const Material& painter, const Mat4& projection);
    /// Its pictures, for the materials that draw from them.
    const std::shared_ptr<CardTexture>& Color() const { return color; }
    const std::shared_ptr<CardTexture>& Normals() const { return normals; }
    /// The materials that draw the piece with and without grain, which it keeps while it holds its pictures.
    std::array<Material, 2> Surfaces;
    /// One of them, for this frame, which keeps its pictures until the next.
    const Material& Surface(bool grain);

    static std::size_t BytesHeld();

private:
    static std::size_t BytesFor(int size);
    void Release();

    int size;
    std::shared_ptr<CardTexture> color, normals;
    std::uint64_t lastDrawn = 0;
};

} // namespace torvane
