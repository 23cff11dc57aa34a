#pragma once

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::gl {

class Program;

/// A software driver makes the machine code of a surface when that surface is first drawn, some milliseconds each,
/// which would all fall in a flight's first frames. Each kind of surface that a camera draws or a bake paints is noted
/// with its scene, in the player's folder when there is one, beside the game's own list in "shaders/surfaces.txt".
/// Before a scene, its surfaces are queued and drawn once each, a few before each frame, on pictures that no one sees.
/// Only those of the scene to come: each kind made costs the driver some 0.4 MB.
namespace WarmUp {

/// What the driver makes code for: a shader's variant, its blending and depth, how each texture unit samples and
/// which attributes the mesh gives.
struct Surface {
    struct Sampling {
        bool Repeat = true, Mipmaps = true, Smooth = true;
        /// Whether the width and the height are powers of two.
        bool EvenWidth = true, EvenHeight = true;
        /// As the texture's options give them.
        int Channels = 4;
        bool BlendLevels = true;
        auto operator<=>(const Sampling&) const = default;
    };

    /// The scene that drew it.
    std::string Scene;
    std::string Shader;
    /// The shader's switches that are on.
    std::vector<std::string> Switches;
    Blend Blending = Blend::Opaque;
    bool DepthTest = true, DepthWrite = true;
    int DepthOffset = 0;
    /// By unit, from 0.
    std::vector<Sampling> Textures;
    /// As `MeshBuffers::AttributesIn` gives them.
    unsigned Attributes = 1;
    Mesh::Topology Kind = Mesh::Topology::Triangles;
    /// The pictures that a bake paints at once; none for a camera's surface.
    int Outputs = 0;

    auto operator<=>(const Surface&) const = default;

    /// One line.
    std::string ToText() const;
    /// Empty for a line that is not a surface, such as one cut short.
    static std::optional<Surface> FromText(std::string_view line);
};

/// Called for every mesh that a camera draws or a bake paints into `outputs` pictures, after the program's values and
/// textures are set; notes the surface the first time it is met.
void Notice(const Program& program, const Material& material, bool shadowed, const Mesh& mesh, int outputs = 0);
/// Every surface known: the game's list and then the player's, without repeats.
std::vector<Surface> Known();
/// Queues the known surfaces of `scene` that this run has not drawn yet, in place of any still queued.
void Begin(std::string_view scene);
/// Keeps a texture made on any thread, such as by a scene's preparation, to be sent to the card by a later step.
void SendAhead(std::shared_ptr<Texture> texture);
/// Sends the textures kept and draws queued surfaces for about `milliseconds`, at least one; false once nothing is
/// left.
bool Step(double milliseconds);
/// How many surfaces are queued.
std::size_t Queued();
/// Lets go of all it holds, before the context goes.
void Forget();

} // namespace WarmUp

} // namespace torvane::gl
