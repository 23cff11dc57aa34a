#pragma once

#include "engine/core/Image.h"
#include "engine/render/gl/Gl.h"

namespace torvane::gl {

/// A colour picture with a float depth buffer, for cameras to draw on.
class Canvas {
public:
    /// A picture is drawn on a surface of its own and handed whole to the texture that later draws read, so that they
    /// never read a texture that a draw still queued on software GL writes: the driver would wait for all its queue
    /// at each of them. The screen's picture is only ever copied out, and is drawn on its texture directly.
    enum class Use { Picture, Screen };

    Canvas(int width, int height, Use use = Use::Picture, int samples = 1);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const int Width, Height, Samples;
    const Use Kind;

    /// False once its context has gone.
    bool IsValid() const { return bool(frame); }
    /// For drawing on it.
    void Bind();
    /// For reading what was drawn, which hands a picture to its texture first.
    void BindTexture();
    /// Hands what was drawn on every picture to its texture: best before the next camera draws, while the driver
    /// still has only these pictures to finish.
    static void HandOverAll();
    /// Copies the picture to a canvas of the same size, or to the window for null.
    void CopyTo(Canvas* target);
    /// Not for a multisampled canvas.
    Image Read();

private:
    void HandOver();

    Framebuffer frame, handed;
    TextureObject color;
    Renderbuffer sampledColor, depth;
    bool drawnSinceHanded = false;
};

} // namespace torvane::gl
