#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

#include <memory>

namespace torvane {

/// A picture that shaders can read, shared through `std::shared_ptr`. It reaches the graphics card when first drawn,
/// so it can be made and held with no GL context. Once there, a picture that is never edited leaves memory, and
/// `Pixels` or `Edit` take it back from the card or its file.
class Texture {
public:
    struct Options {
        bool Repeat = true;
        bool Mipmaps = true;
        bool Smooth = true; ///< Bilinear rather than nearest.
        /// Of each pixel the card keeps only the first so many channels, red or red and green, and reads the rest as
        /// 0 and 1; 4 keeps them all.
        int Channels = 4;
        /// Between the two nearest levels, rather than from the nearer alone, which reads half as many texels. Only
        /// a picture with sharp detail needs it: from the nearer level alone, the line where a surface passes from
        /// one level to the next shows on it as a step in sharpness.
        bool BlendLevels = true;
    };

    Texture(Image image, Options options);
    explicit Texture(Image image);
    virtual ~Texture();
    /// Shared while anyone holds it. The file is read when first needed; a missing one throws `AssetError` at once.
    static std::shared_ptr<Texture> Load(std::string_view asset, Options options);
    static std::shared_ptr<Texture> Load(std::string_view asset);

    int Width() const;
    int Height() const;
    const Image& Pixels() const;
    /// For changing the picture; it is sent again before it is next drawn.
    Image& Edit();
    /// For changing only the rectangle from `corner` of `size` pixels; only the rows and columns that any such call
    /// covered are sent again.
    Image& Edit(glm::ivec2 corner, glm::ivec2 size);
    /// Reads the file and sends it to the graphics card now, so that its first use costs nothing.
    void Preload();

    struct State;
    State& Internals() const { return *state; }

protected:
    Texture();
    std::unique_ptr<State> state;
};

/// A texture that lives on the graphics card alone, drawn there with all its smaller levels (`Graphics::Bake`). It
/// holds no picture in memory, and `Pixels` is empty.
class CardTexture : public Texture {
public:
    explicit CardTexture(int size);
};

/// A texture that a camera draws into. `Pixels` reads it back; it is clear black until drawn.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// The part of the picture, in fractions of its width and height from its lower left, that the last drawing may
    /// have left anything on, or nothing when it is clear all over. It comes from the boxes of what was drawn, at once,
    /// where reading the pixels back would wait for the drawing to finish; it may be larger than what shows.
    std::optional<Rect> DrawnArea() const;
};

} // namespace torvane
