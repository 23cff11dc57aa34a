/*
 * Draws a frame by taking the running cameras in order through gl::CameraPass, onto their textures
 * or a shared screen canvas, and then copying the finished picture to the window. Start records
 * what the driver can do in gl::Context and marks the context as live with a Generation other than
 * 0. The calls that draw return early while it is 0, as it is again after Stop. The quality level,
 * the frame count and the world's shift do not depend on the context and outlive it.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/BakePass.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureState.h"
#include "engine/render/gl/WarmUp.h"

#include <GLES2/gl2ext.h>

namespace torvane::Graphics {

namespace {

constexpr int Multisamples = 4;
/// Of each frame, for the surfaces drawn ahead of need: about one surface's code a frame on software GL.
constexpr double WarmUpMilliseconds = 6;
constexpr float Anisotropy = 8;

int qualityLevel = 3;
std::uint64_t framesDrawn = 0;
glm::dvec3 worldShift;
/// Cameras draw on the first; when that is multisampled, the second holds the finished picture.
std::optional<gl::Canvas> screen, resolved;

// A string_view must not be made from null, which glGetString gives on an error.
std::string_view Describe(GLenum what) {
    const GLubyte* text = glGetString(what);
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool Mentions(GLenum what, std::string_view word) {
    return Describe(what).find(word) != std::string_view::npos;
}

// Remakes the canvas when the window's size or the sample count has changed, which is how a new
// quality level takes effect. That destroys the old canvas, so don't keep the reference across
// frames. A window of no size gets one pixel.
gl::Canvas& ScreenCanvas() {
    const int width = std::max(Screen::Width(), 1), height = std::max(Screen::Height(), 1);
    const int samples = IsAccelerated() && qualityLevel > 1 ? Multisamples : 1;
    if (!screen || screen->Width != width || screen->Height != height || screen->Samples != samples) {
        screen.emplace(width, height, gl::Canvas::Use::Screen, samples);
        if (samples > 1) resolved.emplace(width, height, gl::Canvas::Use::Screen);
        else resolved.reset();
    }
    return *screen;
}

// A multisampled canvas is resolved into the second one on every call; otherwise the first already
// is the finished picture.
gl::Canvas& FinishedCanvas() {
    gl::Canvas& drawn = ScreenCanvas();
    if (!resolved) return drawn;
    drawn.CopyTo(&*resolved);
    return *resolved;
}

bool PaintsWholeScreen(const Camera& camera) {
    return !camera.Target && camera.Clearing == Camera::Clear::ColorAndDepth && camera.Viewport == Rect{{}, {1, 1}};
}

/// Whether `upper`, drawn next, covers `lower`'s pixels on the screen after clearing depth alone, as a cockpit's
/// camera does the world's.
bool DrawsOver(const Camera& upper, const Camera& lower) {
    return !upper.Target && !lower.Target && upper.Clearing == Camera::Clear::DepthOnly && !upper.Override &&
           upper.PixelRect() == lower.PixelRect();
}

void BeforeDrawing(Camera& camera) {
    Camera::BeforeAnyDraws.Raise(camera);
    camera.BeforeDraw.Raise(camera);
}

// The lower camera shades nothing of what the upper one's solid surfaces cover.
void DrawStacked(Camera& lower, Camera& upper) {
    // The lower camera can skip covered pixels only if the upper one's pass exists before it
    // draws. So both cameras' events are raised before either draws.
    BeforeDrawing(lower);
    gl::CameraPass below(lower);
    BeforeDrawing(upper);
    gl::CameraPass above(upper);
    gl::Canvas::HandOverAll();
    below.DrawOn(ScreenCanvas(), &above);
    above.DrawOn(ScreenCanvas());
}

} // namespace

void Start(void* (*findFunction)(const char* name)) {
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    // A query that fails leaves major at 0 and ends here too.
    if (major < 3) throw std::runtime_error("The graphics driver does not offer OpenGL ES 3.0");
    Log::Info("Drawing with {}", Describe(GL_RENDERER));

    static unsigned contexts = 0;
    // The count outlives Stop, so a second context gets 2, and 0 is left to mean none.
    // IsAccelerated depends on this and on the next value, so both must be set before Anisotropy.
    gl::Context::Generation = ++contexts;
    gl::Context::Accelerated = std::ranges::none_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                                    [](const char* name) { return Mentions(GL_RENDERER, name); });
    gl::Context::Anisotropy =
        IsAccelerated() && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic") ? Anisotropy : 1;

    // A look-up may return an address for a function that the driver lacks, so the list of
    // extensions must name it as well.
    const auto clipControl = reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(findFunction("glClipControlEXT"));
    gl::Context::ZeroToOneDepth = clipControl && Mentions(GL_EXTENSIONS, "GL_EXT_clip_control");
    if (gl::Context::ZeroToOneDepth) clipControl(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
    glDisable(GL_DITHER);
}

// Call it while the GL context still exists, since the objects let go here belong to it.
void Stop() {
    if (!IsAvailable()) return;
    Texture::State::TakeBackAll();
    screen.reset();
    resolved.reset();
    gl::WarmUp::Forget();
    gl::Shader::ReleaseAll();
    // Cleared last, so that the releases above still find the context available.
    gl::Context::Generation = 0;
}

bool IsAvailable() {
    return gl::Context::Generation != 0;
}

bool IsAccelerated() {
    return IsAvailable() && gl::Context::Accelerated;
}

void SetQualityLevel(int level) {
    qualityLevel = level;
}

int QualityLevel() {
    return qualityLevel;
}

void ShiftWorld(Vec3 offset) {
    // Summed in doubles, so that many shifts add up without losing the small ones.
    worldShift += offset;
}

glm::dvec3 WorldShift() {
    return worldShift;
}

void DrawFrame() {
    if (!IsAvailable()) return;
    // Counted before any camera draws, so what runs during the frame, such as GroundBake's stamps,
    // already sees its number.
    ++framesDrawn;
    // The last frame was shown, or waited for, before this one began.
    if (!IsAccelerated()) gl::Context::DrawsFinished = gl::Context::Draws;
    // Before the frame, which covers what the surfaces drawn ahead leave on the screen.
    gl::WarmUp::Step(WarmUpMilliseconds);
    const auto running = Roster<Camera>::All();
    // Handles to a copy of the list, because a BeforeDraw listener may enable, disable or destroy
    // cameras while the loop runs. One that is gone reads as null and is skipped.
    std::vector<Handle<Camera>> cameras(running.begin(), running.end());
    // False sorts before true, so a camera with a target and Depth 5 comes before a screen camera
    // with Depth -1. Equal ones keep the roster's order.
    std::ranges::stable_sort(cameras, {}, [](Camera* camera) { return std::pair(!camera->Target, camera->Depth); });

    // When no camera clears the whole screen, the last frame would show through wherever none
    // draws, so it is cleared to black first.
    if (std::ranges::none_of(cameras, [](Camera* camera) { return PaintsWholeScreen(*camera); })) {
        ScreenCanvas().Bind();
        glDepthMask(GL_TRUE);
        glClearDepthf(0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i]) continue;
        Camera* const next = i + 1 < cameras.size() ? cameras[i + 1].Get() : nullptr;
        // DrawStacked draws both cameras, so the extra step keeps the upper one from being drawn
        // again.
        if (next && DrawsOver(*next, *cameras[i])) DrawStacked(*cameras[i], *next), ++i;
        else Draw(*cameras[i]);
    }
    FinishedCanvas().CopyTo(nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::uint64_t FramesDrawn() {
    return framesDrawn;
}

void Draw(Camera& camera) {
    if (!IsAvailable()) return;
    BeforeDrawing(camera);
    gl::CameraPass pass(camera);
    if (camera.Target) {
        Texture::State& picture = camera.Target->Internals();
        pass.DrawOn(picture.BeginDrawing());
        // While the inked area is unknown, the whole picture is taken as inked.
        picture.Inked = pass.Inked(picture.Inked.value_or(Rect{{0, 0}, {1, 1}}));
        return;
    }
    // The pictures drawn for this camera, such as a reflection, were finishing while it gathered what it sees.
    gl::Canvas::HandOverAll();
    pass.DrawOn(ScreenCanvas());
}

void Bake(const Mesh& mesh, const Material& material, const Mat4& projection, std::span<CardTexture* const> targets) {
    if (!IsAvailable()) return;
    // A span of CardTexture pointers does not convert to one of Texture pointers, so they are
    // copied.
    std::vector<Texture*> textures(targets.begin(), targets.end());
    gl::BakePass::Draw(mesh, material, projection, textures);
}

void Finish() {
    if (!IsAvailable()) return;
    // Blocks until the driver has carried out everything sent so far, so every draw counted up to
    // now is finished.
    glFinish();
    gl::Context::DrawsFinished = gl::Context::Draws;
}

void BeginWarmUp(std::string_view scene) {
    if (IsAvailable()) gl::WarmUp::Begin(scene);
}

void FinishWarmUp() {
    if (!IsAvailable()) return;
    // With endless time allowed, Step is repeated until it reports that nothing is left.
    while (gl::WarmUp::Step(INFINITY)) {
    }
    // Warming up draws off screen, so the window's framebuffer is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SendAhead(std::shared_ptr<Texture> texture) {
    if (IsAvailable() && texture) gl::WarmUp::SendAhead(std::move(texture));
}

Image Capture() {
    if (!IsAvailable()) return {};
    Image image = FinishedCanvas().Read();
    // The alpha that drawing leaves behind would make a saved picture see-through.
    for (Pixel& pixel : image.Pixels) pixel.a = 255;
    return image;
}

} // namespace torvane::Graphics
