#pragma once

#include "engine/render/Texture.h"

namespace torvane {

/// A type's outline from above, for its simple shadows.
namespace Silhouette {

/// The side of the square about the origin that holds the aircraft however it turns, in metres.
float Side(std::string_view id);
/// That square in black, nose up, with the soft outline in its alpha; swing wings are turned back by `sweep` degrees.
std::shared_ptr<Texture> Draw(std::string_view id, float sweep = 0);

} // namespace Silhouette

} // namespace torvane
