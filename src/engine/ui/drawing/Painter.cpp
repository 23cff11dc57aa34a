/*
 * Gathers a panel's widgets, clip planes and position on the screen, and hashes them to decide
 * whether the meshes of the last call still hold. If not, Repaint lets each widget paint in order
 * of depth; its quads are clipped in its own space, moved to the panel's and added to batches by
 * texture. Submit then draws the batches with the panel's current pose and alpha, which therefore
 * need no repainting by themselves.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "engine/ui/drawing/Fingerprint.h"

namespace torvane {
namespace {

struct Corner {
    Vec2 Position, Uv;
};
/// A quad, and what is left of one after clipping.
using Polygon = std::vector<Corner>;

// Keeps the part of the polygon on the inner side of the plane. A convex polygon stays convex, and
// one that lies wholly outside ends up empty.
void Cut(Polygon& polygon, Painter::HalfPlane plane) {
    const auto depth = [&](const Corner& corner) { return Dot(plane, Vec3(corner.Position, 1)); };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = depth(from), b = depth(to);
        if (a >= 0) kept.push_back(from);
        // The edge crosses the plane, at a / (a - b) of its length: depths of 3 and -1 put the new
        // corner at 0.75. The same fraction for the texture keeps the picture from being squeezed.
        if ((a >= 0) != (b >= 0))
            kept.push_back({Lerp(from.Position, to.Position, a / (a - b)), Lerp(from.Uv, to.Uv, a / (a - b))});
    }
    polygon = std::move(kept);
}

/// A half-plane of an outer space, seen from the space that `toOuter` maps into it.
Painter::HalfPlane Inward(Painter::HalfPlane plane, const Mat4& toOuter) {
    // Putting the mapping into ax + by + c gives the new factors directly. For x >= 2 and a space
    // moved by 5, c becomes 5 - 2, that is x >= -3. The result is not normalised; only its sign
    // matters to Cut.
    const Vec2 normal(plane);
    return {Dot(normal, Vec2(toOuter[0])), Dot(normal, Vec2(toOuter[1])), Dot(normal, Vec2(toOuter[3])) + plane.z};
}

Mat4 LocalMatrix(const SceneObject& object) {
    return PoseMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

/// Neither turned nor stretched.
bool IsSquare(Vec3 x, Vec3 y) {
    // Even scaling passes, mirroring does not. The tolerance is relative, so it suits small and
    // large panels alike.
    const float tolerance = 1e-4f * x.x;
    return x.x > 0 && Distance(x, {x.x, 0, 0}) < tolerance && Distance(y, {0, x.x, 0}) < tolerance;
}

} // namespace

void Painter::Submit(const Panel& panel, DrawList& list) {
    const float alpha = panel.FinalAlpha();
    if (alpha <= 0) return;

    widgets.clear();
    Gather(panel.Object(), Mat4(1));
    GatherClips(panel);
    projection = Project(panel, list.Viewer());
    // The fingerprint covers what the three steps above have collected, so they must come first.
    // Repaint sorts the widgets only afterwards, which leaves the hash in the order of the
    // hierarchy.
    if (const std::size_t print = TakeFingerprint(); std::exchange(painted, print) != print) Repaint();

    const bool inWorld = panel.IsInWorld();
    const Transform::DrawnPose pose = panel.Object().Drawn();
    for (Batch& batch : batches) {
        Material& surface = batch.Surface;
        // Alpha is applied to the material, so a fading panel keeps its meshes. Premultiplied
        // colours have to fade along with their alpha: at 0.5 the tint is grey 0.5 for stamps but
        // stays white for pictures.
        surface.Tint = Color::Grey(surface.Blending == Blend::Premultiplied ? alpha : 1, alpha);
        surface.DepthTest = inWorld;
        surface.DepthOffset = inWorld ? 1 : 0;
        if (!batch.Geometry.Indices.empty()) list.Add(batch.Geometry, surface, pose, panel.DrawOrder());
    }
}

Painter::Projection Painter::Project(const Panel& panel, const Camera& camera) {
    const Transform::DrawnPose pose = panel.Object().Drawn();
    // Basis[1] is the panel's up axis in the world, so its length is the world size of one panel
    // unit.
    const float unit = Length(pose.Basis[1]), halfHeight = camera.PixelRect().Size.y / 2;
    if (!camera.Orthographic) {
        // In perspective the scale drifts all the time, so it is taken in coarse steps.
        const float distance = std::max(camera.NearClip, Distance(pose.Position, camera.Object().DrawnPosition()));
        const float scale = unit * halfHeight / (distance * std::tan(camera.FieldOfView / 2 * DegToRad));
        // Rounds up to the next third of a power of two: 100 becomes about 101.6, and the next
        // step is 1.26 times that. `Square` stays false, so nothing snaps in perspective.
        return {.PixelScale = std::exp2(std::ceil(std::log2(scale) * 3) / 3)};
    }

    const Quat toCamera = Inverse(camera.Object().DrawnRotation());
    // A view 1080 pixels high with an orthographic size of 5 shows 540 / 5 = 108 pixels to a unit.
    Projection result{.PixelScale = unit * halfHeight / camera.OrthographicSize};
    result.Square = IsSquare(toCamera * pose.Basis[0], toCamera * pose.Basis[1]);
    if (result.Square) result.PixelPhase = glm::fract(Vec2(camera.WorldToScreen(pose.Position)));
    return result;
}

// An object's widgets come before those of its children, which sets the order among equal depths.
// An object with a Panel of its own is left out with all that is below it. `matrix` leads from the
// object's space to the panel's.
void Painter::Gather(const SceneObject& object, const Mat4& matrix) {
    for (Widget* widget : object.GetAll<Widget>())
        if (widget->IsRunning() && widget->Tint.a > 0) widgets.push_back({widget, matrix});
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.IsActive() && !child.Get<Panel>()) Gather(child, matrix * LocalMatrix(child));
    }
}

void Painter::GatherClips(const Panel& panel) {
    clips.clear();
    Mat4 toOuter(1);
    for (const SceneObject* outer = &panel.Object(); outer; outer = outer->Parent()) {
        if (const Panel* clipper = outer->Get<Panel>(); clipper && clipper->Clip) {
            const Vec2 low = clipper->Clip->Min, high = clipper->Clip->Max();
            for (HalfPlane side : {Vec3(1, 0, -low.x), Vec3(0, 1, -low.y), Vec3(-1, 0, high.x), Vec3(0, -1, high.y)})
                clips.push_back(Inward(side, toOuter));
        }
        // Comes after the clip is read, since at that point `toOuter` must still end in the space
        // of `outer`. The panel's own clip is taken with the identity.
        toOuter = LocalMatrix(*outer) * toOuter;
    }
}

std::size_t Painter::TakeFingerprint() const {
    Fingerprint print;
    print.Add(projection.PixelScale, projection.Square, projection.PixelPhase);
    for (const HalfPlane& clip : clips) print.Add(clip);
    for (const auto& [widget, matrix] : widgets) {
        print.Add(widget->Id(), matrix, widget->Size, widget->Pivot, widget->Tint, widget->Depth);
        // Whatever else a widget's Paint depends on has to be added here; a change that is left
        // out would not cause a repaint.
        widget->Describe(print);
    }
    return print.Value();
}

void Painter::Repaint() {
    // Equal depths keep the order in which Gather found them.
    std::ranges::stable_sort(widgets, {}, [](const Placed& placed) { return placed.Item->Depth; });
    batchesUsed = 0;
    for (const Placed& widget : widgets) {
        Begin(widget);
        // At a scale of zero there is nothing to see, and Snap would divide by it.
        if (pixelScale > 0) widget.Item->Paint(*this);
    }
    batches.resize(batchesUsed);
}

void Painter::Begin(const Placed& widget) {
    toPanel = widget.ToPanel;
    pixelScale = projection.PixelScale * Length(Vec3(toPanel[1]));
    onPixelGrid = projection.Square && IsSquare(toPanel[0], toPanel[1]);
    Mask.clear();
    widgetClips.clear();
    // Clips are brought into the widget's space so that AddQuad can cut before it transforms.
    for (const HalfPlane& clip : clips) widgetClips.push_back(Inward(clip, toPanel));
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!onPixelGrid) return point;
    const Vec2 origin = Vec2(toPanel[3]) * projection.PixelScale + projection.PixelPhase;
    // Rounds to whole pixels, with a little over a half so that values just short of the middle
    // through rounding still go up. With an origin of 10.25 and 2 pixels a unit, the point 3 lies
    // at 16.25, goes to 16 and returns as 2.875.
    return (glm::floor(origin + point * pixelScale + 0.51f) - origin) / pixelScale;
}

void Painter::Paint(const Rect& rect, const Stamp& stamp, Color tint, const Rect& part) {
    // With a stamp that starts at 0.5 and is 0.25 wide, a part from 0.5 on starts at 0.625.
    const Rect uv{stamp.Uv.Min + part.Min * stamp.Uv.Size, part.Size * stamp.Uv.Size};
    AddQuad(rect, uv, tint * tint.a, MeshFor(stamp.Page, Blend::Premultiplied));
}

void Painter::Paint(const Rect& rect, const std::shared_ptr<Texture>& picture, Color tint, const Rect& uv) {
    AddQuad(rect, uv, tint, MeshFor(picture, Blend::Alpha));
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, Color color, Mesh& mesh) const {
    if (rect.Size.x == 0 || rect.Size.y == 0) return;
    static Polygon polygon;
    polygon.clear();
    // The corners go round the edge; both Cut and the fan of triangles need neighbours to follow
    // one another.
    for (Vec2 corner : {Pivots::BottomLeft, Pivots::TopLeft, Pivots::TopRight, Pivots::BottomRight})
        polygon.push_back({rect.Min + corner * rect.Size, uv.Min + corner * uv.Size});
    for (const HalfPlane& plane : widgetClips) Cut(polygon, plane);
    for (const HalfPlane& plane : Mask) Cut(polygon, plane);

    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Corner& corner : polygon) {
        mesh.Positions.emplace_back(toPanel * Vec4(corner.Position, 0, 1));
        mesh.Uvs.push_back(corner.Uv);
        mesh.Colors.push_back(color);
    }
    // A fan from the first corner: five corners make three triangles, and fewer than three corners
    // none.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

Mesh& Painter::MeshFor(const std::shared_ptr<Texture>& texture, Blend blending) {
    // Only the last batch may be continued. Going back to an earlier one would draw the quad
    // beneath what has been painted since.
    if (batchesUsed > 0 && batches[batchesUsed - 1].Surface.MainTexture == texture)
        return batches[batchesUsed - 1].Geometry;

    // Batches of the previous painting are used again, and Repaint drops those left over. A deque
    // does not move its elements when it grows at the end, so meshes already handed out stay where
    // they are.
    if (batchesUsed == batches.size()) batches.emplace_back();
    auto& [mesh, surface] = batches[batchesUsed++];
    mesh.Clear();
    mesh.Touch();
    surface.Shader = "Unlit";
    surface.MainTexture = texture;
    surface.Blending = blending;
    surface.Culling = Cull::None;
    surface.DepthWrite = false;
    surface.Queue = RenderQueue::Overlay;
    return mesh;
}

} // namespace torvane
