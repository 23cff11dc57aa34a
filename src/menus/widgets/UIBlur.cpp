/*
 * Builds a chain of three cameras under the source camera, which a picture then shows. The first
 * draws the scene small, the second blurs that image along x, and the third blurs the result along
 * y. Each pass reads the render target of the one before, so their depths must rise along the
 * chain. StopEffect destroys the chain and empties the picture.
 */
#include "menus/widgets/UIBlur.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"

namespace torvane {
namespace {

constexpr int FirstPassDepth = 1000;

/// A quad that fills the view of the camera on its object, and is seen by no other.
class FilterQuad : public Renderer {
public:
    Material Filter{.Shader = "Blur", .DepthTest = false};

    void Submit(DrawList& list) override {
        // The filter cameras share one layer, so without this test each would also draw the
        // other's quad.
        if (&list.Viewer().Object() == &Object()) list.Add(quad, Filter, Object().Drawn());
    }

private:
    Mesh quad = [] {
        Mesh mesh;
        // Two units wide, it just fills a square orthographic view of half-height 1, as AddFilter
        // sets up.
        mesh.Append(Shapes::Quad(Vec2(2)), PoseMatrix(AxisZ));
        return mesh;
    }();
};

Camera& AddPass(SceneObject& passes, glm::ivec2 size) {
    auto& camera = passes.AddChild("Pass").Add<Camera>();
    // The new pass is already counted, so the chain gets depths 1001, 1002 and 1003.
    camera.Depth = FirstPassDepth + passes.ChildCount();
    camera.Target = std::make_shared<RenderTexture>(size.x, size.y);
    return camera;
}

std::shared_ptr<Texture> AddFilter(SceneObject& passes, std::shared_ptr<Texture> input, Vec2 direction) {
    const glm::ivec2 size(input->Width(), input->Height());
    Camera& camera = AddPass(passes, size);
    camera.Orthographic = true;
    camera.OrthographicSize = 1;
    camera.FixedAspect = 1;
    camera.Layers = MaskOf(passes.Layer);

    Material& filter = camera.Object().Add<FilterQuad>().Filter;
    filter.MainTexture = std::move(input);
    // One texel along the direction: an input 480 wide, filtered along x, gives (1/480, 0).
    filter.Set("Stride", direction / Vec2(size));
    return camera.Target;
}

} // namespace

void UIBlur::StartEffect() {
    StopEffect();
    Camera* source = Source ? Source.Get() : Camera::Main();
    if (!source) return;

    Picture& picture = *Object().Get<Picture>();
    // The picture's opacity lets the sharp view through: a lerp factor of 0.25 leaves it 0.75
    // opaque.
    picture.Tint = Color::Grey(m_darkenFactor, 1 - m_lerpFactor);
    passes = &source->Object().BuildChild("Blur", [&](SceneObject& chain) {
        chain.Layer = Object().Layer;
        // At the default ratio a 1920 by 1080 screen is captured at 480 by 270.
        Camera& copy = AddPass(chain, Screen::Size() * m_blurScaleRatio);
        copy.FieldOfView = source->FieldOfView;
        copy.Layers = source->Layers;
        copy.Background = source->Background;
        picture.Source = AddFilter(chain, AddFilter(chain, copy.Target, {1, 0}), {0, 1});
    });
}

void UIBlur::StopEffect() {
    if (passes) passes->Destroy();
    Object().Get<Picture>()->Source = nullptr;
}

} // namespace torvane
