#pragma once

#include "engine/core/Image.h"
#include "engine/render/gl/Gl.h"

namespace torvane::gl {

/// A colour texture with a float depth buffer, for cameras to draw on.
class Canvas {
public:
    Canvas(int width, int height, int samples = 1);

    const int Width, Height, Samples;

    /// False once its context has gone.
    bool IsValid() const { return bool(frame); }
    void Bind();
    void BindTexture();
    /// Copies the picture to a canvas of the same size, or to the window for null.
    void CopyTo(Canvas* target);
    /// Not for a multisampled canvas.
    Image Read();

private:
    Framebuffer frame;
    TextureObject color;
    Renderbuffer sampledColor, depth;
};

} // namespace torvane::gl
