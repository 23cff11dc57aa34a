#include "world/sky/CloudSheet.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Viewpoint.h"
#include "world/sky/CloudPictures.h"
#include "world/sky/KalvexCloudsMove.h"
#include "world/sky/RingMesh.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

/// The sky's clouds start to gather the sheet at the first of these densities and show it whole at the second.
constexpr float FirstWisps = 0.15f, FullSheet = 0.6f;
/// Metres from the eye to the sheet's rim, where it has faded out. It covers the sky overhead alone, which keeps the
/// cost of a layer over the whole sky away.
constexpr float Reach = 20000;

Mesh SheetMesh() {
    std::vector<Vec2> profile;
    for (const float radius : {0.0f, 0.1f, 0.25f, 0.45f, 0.7f, 1.0f}) profile.emplace_back(radius * Reach, 0);
    return RingMesh(profile, 32);
}

std::shared_ptr<Material> SheetMaterial() {
    auto material = Material::Translucent("CloudSheet", Blend::Alpha);
    material->Queue = RenderQueue::Sky + 1;
    material->DepthWrite = false;
    material->Set("CloudPicture", CloudLayerPicture());
    material->Set("PatternLength", KalvexCloudsMove::PatternLength);
    material->Set("_WaveOffset", Vec4(0));
    material->Set("Reach", Reach);
    return material;
}

} // namespace

CloudSheet::CloudSheet() : MeshRenderer(SheetMesh(), SheetMaterial()) {
    Mirrored = false;
}

void CloudSheet::Submit(DrawList& list) {
    // At the lowest detail the sky's own clouds are made cheap too.
    if (Graphics::QualityLevel() <= 1 || (!Mirrored && list.Viewer().MirrorHeight)) return;
    float cloudiness = 1;
    if (ShadedBy) {
        cloudiness = SmoothStep(FirstWisps, FullSheet, ShadedBy->CloudDensity);
        // Thick weather under an overcast hides the sheet: it fades out on the way, and then costs nothing.
        cloudiness *=
            1 - SmoothStep(0.55f, 0.75f, ShadedBy->Fogginess) * SmoothStep(0.8f, 0.95f, ShadedBy->CloudDensity);
    }
    Surface->Tint = Color{}.WithAlpha(Opacity * cloudiness);
    if (Surface->Tint.a < 0.01f) return;
    const glm::dvec3 eye = list.View().Eye;
    list.Add(*Geometry, *Surface, {{eye.x, Height, eye.z}});
}

} // namespace torvane
