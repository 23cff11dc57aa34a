#include "engine/render/gl/Canvas.h"

#include <fmt/format.h>
#include <stdexcept>

namespace torvane::gl {

Canvas::Canvas(int width, int height, int samples) : Width(width), Height(height), Samples(samples) {
    const auto attach = [&](Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    Bind();
    attach(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
    if (samples > 1) {
        attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a {}x{} picture", width, height));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Canvas::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
}

void Canvas::BindTexture() {
    glBindTexture(GL_TEXTURE_2D, color.Name());
}

void Canvas::CopyTo(Canvas* target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->frame.Name() : 0);
    glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Canvas::Read() {
    Image image(Width, Height);
    Bind();
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    return image;
}

} // namespace torvane::gl
