#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace torvane {

enum class GroundKind { Ground, Forest, Peak, City, Water, Airport };
constexpr int GroundKinds = 6;

/// The pictures of the ground. Each region of the world has a set of its own.
namespace GroundTextures {

/// Sets 0 to 3 are the Orient, desert, arctic and forest; any other is Europe.
std::shared_ptr<Texture> Of(GroundKind kind, int textureSet);
/// The file of that picture.
std::string AssetOf(GroundKind kind, int textureSet);
std::shared_ptr<Texture> Ice();
/// Metres of ground that a picture covers.
float RepeatOf(GroundKind kind);

} // namespace GroundTextures

} // namespace torvane
