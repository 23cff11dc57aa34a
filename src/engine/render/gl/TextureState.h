#pragma once

#include "engine/core/Geometry.h"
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
    /// The file that `Picture` was read from, to read it again once its pixels were let go.
    std::string Asset;
    /// Its pixels went once they were on the card, and `Picture` keeps only its size. They come back when asked for.
    bool LetGo = false;
    /// Changed in place, so its pixels stay in memory for the next change.
    bool Kept = false;
    /// The card's copy is behind `Picture`.
    bool Edited = true;
    /// Only this part of the card's copy is behind `Picture`, from its first corner up to its second.
    std::optional<std::pair<glm::ivec2, glm::ivec2>> Changed;
    gl::TextureObject Object;
    /// `gl::Context::Draws` when it was last bound for drawing.
    std::uint64_t BoundAt = 0;
    /// What `Object` took over from when the picture changed while draws that read it may have been queued: taken
    /// up again at the next such change, once the draws queued before it went spare are finished.
    gl::TextureObject Spare;
    std::uint64_t SpareSince = 0;

    /// The sides of a texture that lives on the card alone, in pixels; zero for any other.
    int CardSize = 0;
    /// Only a render texture has one, once a camera has drawn into it.
    std::optional<gl::Canvas> Canvas;
    /// `Picture` is behind the canvas.
    bool Drawn = false;
    /// The part of the picture outside which it is clear (alpha 0), in fractions of its width and height from its
    /// first corner: of a picture that a camera draws, the part that its draws may have reached; of another, that of
    /// its pixels with any alpha, found when first asked for and again after each edit.
    std::optional<Rect> Inked;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    Image& Loaded();
    bool HasCanvas() const { return Canvas && Canvas->IsValid(); }
    gl::Canvas& BeginDrawing();
    /// Binds to the active texture unit.
    void Bind();
    /// Takes back into memory every picture whose pixels were let go, while the context that holds them lasts.
    static void TakeBackAll();

private:
    /// Whether a draw that reads it may still be queued, which a change would wait for.
    bool MayBeQueued() const;
    void LetGoOfPixels();
    void TakeBack();
};

} // namespace torvane
