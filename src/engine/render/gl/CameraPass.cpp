#include "engine/render/gl/CameraPass.h"

#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Lighting.h"
#include "engine/render/Projector.h"
#include "engine/render/Roster.h"
#include "engine/render/Sighting.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Pace.h"
#include "engine/render/gl/RasterState.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/ViewBlock.h"
#include "engine/render/gl/WarmUp.h"
#include "engine/scene/Time.h"

namespace torvane::gl {

namespace {

/// The greatest ratio of far to near that depth in -1..1 resolves well enough in one go.
constexpr float WidestPlainRange = 5000;
/// Shaders see a clock that starts again after this many seconds, so that it keeps its precision.
constexpr double ClockPeriod = 3600;
/// Where a split view's near range begins in the depth buffer: the far range takes 0 up to it and the near range the
/// rest. A power of two scales the far range's floating depth without losing any of its precision.
constexpr float NearRangeDepth = 1.0f / 1024;

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace

CameraPass::CameraPass(const Camera& viewer) : camera(viewer), view(viewer) {
    GatherShadows();
    const std::unordered_set<const Renderer*> culled = LODGroup::Culled(camera, view);
    for (Renderer* renderer : Roster<Renderer>::All()) {
        if (culled.contains(renderer)) continue;
        layer = renderer->Object().Layer;
        if (camera.Layers & MaskOf(layer)) renderer->Submit(*this);
    }
    std::ranges::stable_sort(items, {}, &Item::Rank);
}

void CameraPass::GatherShadows() {
    if (camera.MirrorHeight || camera.Override) return;
    for (const Projector* projector : Roster<Projector>::All()) {
        if (!projector->Picture || projector->Strength <= 0) continue;
        const Transform::DrawnPose pose = projector->Object().Drawn();
        const Vec3 place = pose.Position - view.Eye;
        const Mat4 box = PoseMatrix(place + pose.Rotation * Vec3(-projector->Size / 2.0f, projector->NearClip),
                                    pose.Rotation, {projector->Size, projector->FarClip - projector->NearClip});
        if (view.Sees(Transformed({Vec3(0), Vec3(1)}, box)))
            shadows.push_back({projector, glm::inverse(box), Length(place)});
    }
    std::ranges::sort(shadows, {}, &Shadow::Distance);
}

// A mesh takes one shadow: of those that reach it, the one cast from nearest the eye.
const CameraPass::Shadow* CameraPass::ShadowOn(const Bounds& bounds, const Mat4& model) const {
    for (const Shadow& shadow : shadows) {
        if (shadow.Source->IgnoreLayers & MaskOf(layer)) continue;
        const Bounds box = Transformed(bounds, shadow.ToBox * model);
        if (all(lessThan(box.Min, Vec3(1))) && all(greaterThan(box.Max, Vec3(0)))) return &shadow;
    }
    return nullptr;
}

bool CameraPass::Sees(const Bounds& bounds, const Transform::DrawnPose& pose) const {
    return view.Sees(Transformed(bounds, view.ModelMatrix(pose)));
}

void CameraPass::Add(const Mesh& mesh, const Material& material, const Transform::DrawnPose& pose, int order,
                     Sighting* sighting) {
    if (mesh.Indices.empty() || (camera.Override && material.Blending != Blend::Opaque)) return;
    const Mat4 model = view.ModelMatrix(pose);
    const Bounds& bounds = MeshBuffers::BoundsOf(mesh);
    const Bounds box = Transformed(bounds, model);
    const float margin = material.BoundsMargin;
    if (std::isfinite(margin) && !view.Sees({box.Min - margin, box.Max + margin})) return;

    const Material& surface = camera.Override ? *camera.Override : material;
    const float nearest = DistanceTo(box), middle = Length(box.Center());
    const float distance = material.Queue >= RenderQueue::Overlay       ? 0
                           : material.Queue >= RenderQueue::Transparent ? -middle
                                                                        : nearest;
    const float ahead = Dot(box.Center(), view.Axes[2]), reach = Length(box.Size()) / 2 + margin;
    items.push_back({&mesh,
                     &surface,
                     ShadowOn(bounds, model),
                     sighting,
                     model,
                     {material.Queue, order, distance},
                     ahead - reach,
                     ahead + reach});
}

bool CameraPass::Frame(const Canvas& canvas) const {
    const Rect area = camera.PixelRect();
    const glm::ivec2 corner = glm::round(area.Min), size = glm::ivec2(glm::round(area.Max())) - corner;
    if (size.x <= 0 || size.y <= 0) return false;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    SetEnabled(GL_SCISSOR_TEST, size != glm::ivec2(canvas.Width, canvas.Height));
    glDepthFunc(GL_GEQUAL);
    return true;
}

bool CameraPass::InOneRange() const {
    return camera.Orthographic || camera.MirrorHeight || Context::ZeroToOneDepth ||
           camera.FarClip < camera.NearClip * WidestPlainRange;
}

float CameraPass::FarthestClip() const {
    return camera.Orthographic || camera.MirrorHeight ? camera.FarClip : INFINITY;
}

void CameraPass::DrawOn(Canvas& canvas, const CameraPass* above) {
    canvas.Bind();
    if (!Frame(canvas)) return;
    Clear();
    if (above && above->InOneRange() && above->camera.PixelRect() == camera.PixelRect()) above->Mask();

    if (InOneRange()) {
        DrawRange(camera.NearClip, FarthestClip(), Share::All);
    } else {
        // Both ranges share one depth buffer, the near one above the far one. What is solid near by goes first, so
        // that the far pixels it hides fail the depth test before they are shaded; what blends over the far range
        // waits for it.
        const float split = std::sqrt(camera.NearClip * camera.FarClip);
        glDepthRangef(NearRangeDepth, 1);
        DrawRange(camera.NearClip, split, Share::Solid);
        glDepthRangef(0, NearRangeDepth);
        DrawRange(split, INFINITY, Share::All);
        glDepthRangef(NearRangeDepth, 1);
        DrawRange(camera.NearClip, split, Share::Rest);
        glDepthRangef(0, 1);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The nearest depth there is, over the very pixels that the same draws will cover when their camera's turn comes.
void CameraPass::Mask() const {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthRangef(1, 1);
    DrawRange(camera.NearClip, FarthestClip(), Share::Solid, false);
    glDepthRangef(0, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void CameraPass::Clear() const {
    if (camera.Clearing == Camera::Clear::ColorAndDepth) {
        glClearColor(camera.Background.r, camera.Background.g, camera.Background.b, camera.Background.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (camera.Clearing != Camera::Clear::Nothing) ClearDepth();
}

bool CameraPass::Solid(const Material& surface) {
    return surface.Queue < RenderQueue::Sky && surface.Blending == Blend::Opaque && surface.DepthTest &&
           surface.DepthWrite;
}

bool CameraPass::Takes(Share share, const Material& surface) {
    switch (share) {
    case Share::All: return true;
    case Share::Solid: return Solid(surface);
    case Share::Rest: return !Solid(surface) && surface.Queue != RenderQueue::Sky;
    }
    return false;
}

void CameraPass::DrawRange(float nearClip, float farClip, Share share, bool watched) const {
    SendView(nearClip, farClip);
    const Item* previous = nullptr;
    const Program* program = nullptr;
    for (const Item& item : items) {
        if (item.Farthest < nearClip || item.Nearest > farClip) continue;
        if (!Takes(share, *item.Surface)) continue;
        if (!previous || item.Surface != previous->Surface || item.Shade != previous->Shade) {
            program = &Shader::Named(item.Surface->Shader).VariantFor(*item.Surface, item.Shade);
            program->Apply(*item.Surface);
            if (item.Shade)
                program->SetShadow(item.Shade->ToBox, item.Shade->Source->Strength, *item.Shade->Source->Picture);
            SetRasterState(*item.Surface);
        }
        const bool mirrored = (glm::determinant(Mat3(item.Model)) < 0) != camera.MirrorHeight.has_value();
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        program->SetModel(item.Model);
        WarmUp::Notice(*program, *item.Surface, item.Shade != nullptr, *item.Geometry);
        Sighting* const watch = watched ? item.Watch : nullptr;
        if (watch) watch->Begin();
        MeshBuffers::Draw(*item.Geometry);
        if (watch) watch->End();
        Pace::AfterDraw();
        previous = &item;
    }
}

void CameraPass::SendView(float nearClip, float farClip) const {
    const Lighting& light = Lighting::Current();
    const bool fog = light.Fog && camera.UseFog;
    const float farDepth = Context::ZeroToOneDepth ? 0 : -1;
    const Rect area = camera.PixelRect();
    const ViewBlock block{
        .ViewProjection = view.ViewProjection(nearClip, farClip, farDepth),
        .EyePosition = view.Eye,
        .Time = float(std::fmod(Time::Precise(), ClockPeriod)),
        .EyeRight = view.Axes[0],
        .FarDepth = farDepth,
        .EyeUp = view.Axes[1],
        .PixelAngle = 2 * view.HalfSize.y / area.Size.y,
        .SunDirection = light.SunDirection,
        .Night = light.Night,
        .SunColor = light.SunColor.Rgb(),
        .FogDensity = fog ? light.DensityFrom(float(view.Eye.y)) : 0,
        .Ambient = light.Ambient.Rgb(),
        .FogClosing = fog ? 1 / light.FogEnd : 0,
        .FogColor = light.FogColor.Rgba(),
        .Zenith = light.Zenith.Rgba(),
        .Glow = light.Glow.Rgba(),
        .GlowDirection = light.GlowDirection,
        .Glare = light.Glare,
        .Viewport = {area.Min, area.Size},
    };
    block.Send();
}

} // namespace torvane::gl
