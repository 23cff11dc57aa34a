#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Canvas.h"

#include <optional>
#include <string>
#include <utility>

namespace torvane {

/// A texture's picture in memory and its copy on the graphics card.
struct Texture::State {
    Image Picture;
    Options Sampling;
    /// The file that has yet to be read into `Picture`.
    std::string PendingAsset;
    /// The card's copy is behind `Picture`.
    bool Edited = true;
    /// Only this part of the card's copy is behind `Picture`, from its first corner up to its second.
    std::optional<std::pair<glm::ivec2, glm::ivec2>> Changed;
    gl::TextureObject Object;

    /// The sides of a texture that lives on the card alone, in pixels; zero for any other.
    int CardSize = 0;
    /// Only a render texture has one, once a camera has drawn into it.
    std::optional<gl::Canvas> Canvas;
    /// `Picture` is behind the canvas.
    bool Drawn = false;

    Image& Loaded();
    bool HasCanvas() const { return Canvas && Canvas->IsValid(); }
    gl::Canvas& BeginDrawing();
    /// Binds to the active texture unit.
    void Bind();
};

} // namespace torvane
