#include "menus/widgets/ScreenBlurBase.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"

namespace torvane {

glm::ivec2 ScreenBlurBase::CaptureSize(glm::ivec2 screen) {
    return screen / 16 * 2;
}

void ScreenBlurBase::Smooth(Image& image) {
    for (int y = 1; y < image.Height - 1; ++y)
        for (int x = 1; x < image.Width - 1; ++x) {
            const Pixel &left = image.At(x - 1, y), &right = image.At(x + 1, y);
            const Pixel &below = image.At(x, y - 1), &above = image.At(x, y + 1);
            Pixel& centre = image.At(x, y);
            const auto mix = [](int r, int c, int l, int b, int a) {
                return static_cast<std::uint8_t>((r + 2 * c + l + b + a) / 6);
            };
            centre.r = mix(right.r, centre.r, left.r, below.r, above.r);
            centre.g = mix(right.g, centre.g, left.g, below.g, above.g);
            centre.b = mix(right.b, centre.b, left.b, below.b, above.b);
        }
}

void ScreenBlurBase::OnCreate() {
    uiTexture = Object().Get<Picture>();
}

void ScreenBlurBase::OnEnable() {
    if (uiTexture) uiTexture->Source = nullptr;
    StopRoutine("Blur");
    StartRoutine(Blur(), "Blur");
}

std::shared_ptr<Texture> ScreenBlurBase::GetBlurredTexture() const {
    return uiTexture ? uiTexture->Source : nullptr;
}

Routine ScreenBlurBase::Blur() {
    const glm::ivec2 size = CaptureSize({Screen::Width(), Screen::Height()});
    co_await WaitFrame();
    Camera* source = sourceCamera ? sourceCamera.Get() : Camera::Main();
    if (!source || size.x < 1 || size.y < 1) co_return;

    // The view is taken by a copy of the camera that draws into the small target for one frame.
    InitCamera();
    auto target = std::make_shared<RenderTexture>(size.x, size.y);
    capture = &source->Object().AddChild("BlurCapture");
    auto& copy = capture->Add<Camera>();
    copy.FieldOfView = source->FieldOfView;
    copy.NearClip = source->NearClip;
    copy.FarClip = source->FarClip;
    copy.Layers = source->Layers;
    copy.Background = source->Background;
    copy.Depth = source->Depth - 1;
    copy.Target = target;
    co_await WaitFrame();
    auto still = std::make_shared<Texture>(target->Pixels(), Texture::Options{.Repeat = false, .Mipmaps = true});
    EndCapture();
    UnsetCamera();
    if (uiTexture) {
        uiTexture->Source = still;
        // The border takes no part in the softening: it stays out of sight, with the half pixel that filtering draws
        // in from it.
        const Vec2 inset = Vec2(1.5f) / Vec2(size);
        uiTexture->UvRect = {inset, Vec2(1) - 2.0f * inset};
    }

    for (int pass = 0; pass < Passes; ++pass) {
        Smooth(still->Edit());
        co_await WaitFrame();
    }
    DoAtEnd();
}

void ScreenBlurBase::OnDisable() {
    // A blur cut short must not leave its camera drawing behind the source.
    EndCapture();
}

void ScreenBlurBase::EndCapture() {
    if (capture) capture->Destroy();
    capture = nullptr;
}

void ScreenBlurBase::DoAtEnd() {
    if (AtEndTargetObject && !AtEndTargetMessage.empty()) AtEndTargetObject->Send(AtEndTargetMessage);
}

} // namespace torvane
