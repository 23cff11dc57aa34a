/*
 * Colour is drawn on one framebuffer, and for a picture it reaches the texture only through the
 * copy in HandOver. Construction and Bind set drawnSinceHanded and list the canvas in undelivered;
 * BindTexture and HandOverAll make the copy and unlist it. Between calls a picture is listed
 * exactly while its flag is set, and a screen canvas never is.
 */
#include "engine/render/gl/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace torvane::gl {

namespace {

/// Pictures drawn on since they were last handed to their textures.
std::vector<Canvas*> undelivered;

void Check(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a {}x{} picture", width, height));
}

void MakeTexture(TextureObject& texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

Canvas::Canvas(int width, int height, Use use, int samples)
    : Width(width), Height(height), Samples(samples), Kind(use) {
    // Attaches to whichever framebuffer is bound. Depth and colour go through the same sample
    // count because a framebuffer is complete only when they agree.
    const auto attach = [&](Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    attach(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
    if (samples > 1 || use == Use::Picture) {
        attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        MakeTexture(color, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    }
    Check(width, height);
    // New storage has undefined contents, so colour starts out transparent; depth stays undefined
    // here.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (use != Use::Picture) return;

    // Drawing on the texture even once would leave it among what the driver sees as still being drawn on; it takes
    // the cleared picture when first read instead.
    glBindFramebuffer(GL_FRAMEBUFFER, handed.Name());
    MakeTexture(color, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    Check(width, height);
    // Listed last, after both checks: if one throws, the destructor does not run and could not
    // take the pointer out again.
    drawnSinceHanded = true;
    undelivered.push_back(this);
}

// The list holds plain pointers, so HandOverAll would otherwise reach a destroyed canvas.
Canvas::~Canvas() {
    std::erase(undelivered, this);
}

void Canvas::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    // The exchange runs only for pictures, and it keeps a second Bind from listing the canvas
    // twice.
    if (Kind != Use::Picture || std::exchange(drawnSinceHanded, true)) return;
    undelivered.push_back(this);
}

void Canvas::BindTexture() {
    HandOver();
    glBindTexture(GL_TEXTURE_2D, color.Name());
}

// Ends because HandOver unlists the canvas before its other early return; a listed canvas with its
// flag unset would loop forever.
void Canvas::HandOverAll() {
    while (!undelivered.empty()) undelivered.back()->HandOver();
}

// A copy of the same size and format, which software GL makes on the processor once the picture is finished.
void Canvas::HandOver() {
    if (!std::exchange(drawnSinceHanded, false)) return;
    std::erase(undelivered, this);
    if (!IsValid()) return;
    GLint reading = 0, drawing = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    // The scissor box would clip the blit too. It and both framebuffer bindings are put back, so a
    // texture can be bound in the middle of another canvas's drawing.
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, handed.Name());
    glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawing));
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

void Canvas::CopyTo(Canvas* target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->frame.Name() : 0);
    glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Reads the drawn surface itself, so no hand-over is needed first. GL's rows run from the bottom
// up, so the first row of pixels is the picture's lowest.
Image Canvas::Read() {
    Image image(Width, Height);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    return image;
}

} // namespace torvane::gl
