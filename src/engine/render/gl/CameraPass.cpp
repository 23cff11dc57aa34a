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
#include "engine/render/gl/TextureState.h"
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

const Bounds UnitBox{Vec3(0), Vec3(1)};

// Of a picture that no camera draws, the texels with any alpha and one more on each side, which its bilinear
// sampling reaches into; all of one whose alpha the card does not keep, and so reads as 1, or that lives on the card
// alone.
Rect InkOf(const Texture& picture) {
    Texture::State& state = picture.Internals();
    if (state.Inked) return *state.Inked;
    const Image& pixels = picture.Pixels();
    if (state.Sampling.Channels < 4 || pixels.Pixels.empty()) return *(state.Inked = Rect{{0, 0}, {1, 1}});
    glm::ivec2 low(pixels.Width, pixels.Height), high(-1);
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            if (pixels.At(x, y).a != 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
    const Vec2 size(pixels.Width, pixels.Height);
    const Vec2 from = glm::max(Vec2(low - 1), Vec2(0)) / size, to = glm::min(Vec2(high + 2), size) / size;
    state.Inked = high.x < 0 ? Rect{} : Rect{from, to - from};
    return *state.Inked;
}

// Cuts the segment from `a` to `b` to the part of it within `box`; false when none is.
bool ClipToBox(Vec3& a, Vec3& b, const Bounds& box) {
    const Vec3 along = b - a;
    float first = 0, last = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (a[axis] < box.Min[axis] || a[axis] > box.Max[axis]) return false;
            continue;
        }
        const float enter = (box.Min[axis] - a[axis]) / along[axis], leave = (box.Max[axis] - a[axis]) / along[axis];
        first = std::max(first, std::min(enter, leave));
        last = std::min(last, std::max(enter, leave));
    }
    if (first > last) return false;
    b = a + along * last;
    a += along * first;
    return true;
}

// Adds the parts of the edges of the unit cube through `frame` that lie within `box`, carried on by `onward`. Done
// both ways for two boxes, these hold every corner of the space that the boxes share.
void AddEdgesWithin(const Mat4& frame, const Bounds& box, const Mat4& onward, std::vector<Vec3>& points) {
    const auto corner = [&](int bits) { return Vec3(frame * Vec4(bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, 1)); };
    for (int from = 0; from < 8; ++from)
        for (int axis = 1; axis < 8; axis <<= 1) {
            if (from & axis) continue;
            Vec3 a = corner(from), b = corner(from | axis);
            if (!ClipToBox(a, b, box)) continue;
            points.emplace_back(onward * Vec4(a, 1));
            points.emplace_back(onward * Vec4(b, 1));
        }
}

void Scissor(glm::ivec2 min, glm::ivec2 max) {
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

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
        const Rect inked = InkOf(*projector->Picture);
        if (inked.IsEmpty()) continue;
        const Mat4 reach = box * PoseMatrix(Vec3(inked.Min, 0), {}, Vec3(inked.Size, 1));
        if (view.Sees(Transformed(UnitBox, reach)))
            shadows.push_back({projector, glm::inverse(box), glm::inverse(reach), reach, Length(place)});
    }
    std::ranges::sort(shadows, {}, &Shadow::Distance);
}

// All of the camera's pixels when a point lies behind the eye, where it does not project.
CameraPass::PixelBox CameraPass::ScreenReach(std::span<const Vec3> points) const {
    PixelBox whole = Area();
    const Mat4 toClip = view.ViewProjection(camera.NearClip, FarthestClip(), -1);
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& point : points) {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (!(clip.w > 0)) return whole;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    // From -1..1 across the view to pixels, with one to spare on each side for the rounding of the rasteriser.
    const Vec2 corner(whole.Min), size(whole.Max - whole.Min);
    const glm::ivec2 min = glm::ivec2(glm::floor(corner + (low * 0.5f + 0.5f) * size)) - 1;
    const glm::ivec2 max = glm::ivec2(glm::ceil(corner + (high * 0.5f + 0.5f) * size)) + 1;
    return {glm::clamp(min, whole.Min, whole.Max), glm::clamp(max, whole.Min, whole.Max)};
}

// A mesh takes one shadow: of those that reach it, the one cast from nearest the eye.
const CameraPass::Shadow* CameraPass::ShadowOn(const Bounds& bounds, const Mat4& model) const {
    for (const Shadow& shadow : shadows) {
        if (shadow.Source->IgnoreLayers & MaskOf(layer)) continue;
        const Bounds box = Transformed(bounds, shadow.ToReach * model);
        if (all(lessThan(box.Min, Vec3(1))) && all(greaterThan(box.Max, Vec3(0)))) return &shadow;
    }
    return nullptr;
}

// Over the space that the shadow's box shares with the mesh's: for a deck or the sea under a high sun, about the
// shadow's own size, where the box as a whole would reach across the view.
CameraPass::PixelBox CameraPass::ShadedPixels(const Shadow& shadow, const Bounds& bounds, const Mat4& model) const {
    if (glm::determinant(Mat3(model)) == 0) return Area();
    std::vector<Vec3> shared;
    AddEdgesWithin(shadow.ToReach * model * PoseMatrix(bounds.Min, {}, bounds.Size()), UnitBox, shadow.FromReach,
                   shared);
    AddEdgesWithin(glm::inverse(model) * shadow.FromReach, bounds, model, shared);
    return shared.empty() ? PixelBox{} : ScreenReach(shared);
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
    const Shadow* const shade = ShadowOn(bounds, model);
    items.push_back({{box.Min - margin, box.Max + margin},
                     &mesh,
                     &surface,
                     shade,
                     sighting,
                     model,
                     {material.Queue, order, distance},
                     ahead - reach,
                     ahead + reach,
                     shade ? ShadedPixels(*shade, bounds, model) : Area()});
}

// A shadow's picture is mostly clear around the silhouette that it holds, and a shadow's taps are paid for over all of
// the pixels that its box may cover on a mesh: they are kept to the part of the box that its ink reaches.
Rect CameraPass::Inked(const Rect& before) const {
    const PixelBox whole = Area();
    const Vec2 picture(camera.Target->Width(), camera.Target->Height());
    // What lies outside the camera's viewport is left as it was.
    const bool clears =
        camera.Clearing == Camera::Clear::ColorAndDepth && whole == PixelBox{{0, 0}, glm::ivec2(picture)};
    if (clears && camera.Background.a != 0) return {{0, 0}, {1, 1}};
    // A mirror draws only what stands above it.
    const float mirror = camera.MirrorHeight ? float(*camera.MirrorHeight - view.Eye.y) : -INFINITY;
    glm::ivec2 min = whole.Max, max = whole.Min;
    for (const Item& item : items) {
        if (!std::isfinite(item.Box.Size().x)) return {{0, 0}, {1, 1}};
        if (item.Box.Max.y <= mirror) continue;
        const Bounds box{{item.Box.Min.x, std::max(item.Box.Min.y, mirror), item.Box.Min.z}, item.Box.Max};
        std::array<Vec3, 8> corners;
        for (int bits = 0; bits < 8; ++bits)
            corners[bits] = glm::mix(box.Min, box.Max, Vec3(bits & 1, (bits >> 1) & 1, (bits >> 2) & 1));
        const PixelBox reach = ScreenReach(corners);
        min = glm::min(min, reach.Min);
        max = glm::max(max, reach.Max);
    }
    Rect drawn{Vec2(min) / picture, Vec2(glm::max(max - min, glm::ivec2(0))) / picture};
    if (clears || before.IsEmpty()) return drawn;
    if (drawn.IsEmpty()) return before;
    const Vec2 low = glm::min(before.Min, drawn.Min), high = glm::max(before.Max(), drawn.Max());
    return {low, high - low};
}

CameraPass::PixelBox CameraPass::Area() const {
    const Rect area = camera.PixelRect();
    return {glm::round(area.Min), glm::round(area.Max())};
}

bool CameraPass::Frame(const Canvas& canvas) const {
    const PixelBox area = Area();
    const glm::ivec2 corner = area.Min, size = area.Max - area.Min;
    if (area.IsEmpty()) return false;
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
    Binding bound;
    for (const Item& item : items) {
        if (item.Farthest < nearClip || item.Nearest > farClip) continue;
        if (!Takes(share, *item.Surface)) continue;
        Sighting* const watch = watched ? item.Watch : nullptr;
        if (watch) watch->Begin();
        if (item.Shade && item.Shaded != Area()) DrawShadowedWithin(item, bound);
        else DrawItem(item, item.Shade, bound);
        if (watch) watch->End();
        Pace::AfterDraw();
    }
}

void CameraPass::DrawItem(const Item& item, const Shadow* shade, Binding& bound) const {
    if (!bound.Shading || item.Surface != bound.Surface || shade != bound.Shade) {
        bound = {item.Surface, shade, &Shader::Named(item.Surface->Shader).VariantFor(*item.Surface, shade != nullptr)};
        bound.Shading->Apply(*item.Surface);
        if (shade) bound.Shading->SetShadow(shade->ToBox, shade->Source->Strength, *shade->Source->Picture);
        SetRasterState(*item.Surface);
    }
    const bool mirrored = (glm::determinant(Mat3(item.Model)) < 0) != camera.MirrorHeight.has_value();
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    bound.Shading->SetModel(item.Model);
    WarmUp::Notice(*bound.Shading, *item.Surface, shade != nullptr, *item.Geometry);
    MeshBuffers::Draw(*item.Geometry);
}

// A shadow's taps cost as much where its box reads "unshadowed" as where it falls, and a large mesh that the box
// reaches (a deck, the sea) lies mostly outside it: the bands of the view around the box draw it unshadowed.
void CameraPass::DrawShadowedWithin(const Item& item, Binding& bound) const {
    const PixelBox whole = Area(), reach = item.Shaded;
    if (reach.IsEmpty()) return DrawItem(item, nullptr, bound);
    const PixelBox around[] = {
        {whole.Min, {whole.Max.x, reach.Min.y}},
        {{whole.Min.x, reach.Max.y}, whole.Max},
        {{whole.Min.x, reach.Min.y}, {reach.Min.x, reach.Max.y}},
        {{reach.Max.x, reach.Min.y}, {whole.Max.x, reach.Max.y}},
    };
    // The camera's own scissor, where it has one, is the whole area: the bands lie within it.
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& band : around) {
        if (band.IsEmpty()) continue;
        Scissor(band.Min, band.Max);
        DrawItem(item, nullptr, bound);
    }
    Scissor(reach.Min, reach.Max);
    DrawItem(item, item.Shade, bound);
    Scissor(whole.Min, whole.Max);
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
