#include "world/sky/CloudSheet.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "world/sky/CloudPictures.h"
#include "world/sky/KalvexCloudsMove.h"
#include "world/sky/RingMesh.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

/// The sky's clouds start to gather the sheet at the first of these densities and show it whole at the second.
constexpr float FirstWisps = 0.15f, FullSheet = 0.6f;

std::shared_ptr<Material> SheetMaterial() {
    auto material = Material::Translucent("CloudSheet", Blend::Alpha);
    material->Queue = RenderQueue::Sky + 1;
    material->DepthWrite = false;
    material->Set("CloudPicture", CloudLayerPicture());
    material->Set("PatternLength", KalvexCloudsMove::PatternLength);
    material->Set("_WaveOffset", Vec4(0));
    return material;
}

} // namespace

CloudSheet::CloudSheet() : MeshRenderer(HorizonDisc(400, 1.6f), SheetMaterial()) {
    Mirrored = false;
}

void CloudSheet::Submit(DrawList& list) {
    if (!Mirrored && list.Viewer().MirrorHeight) return;
    const float cloudiness = ShadedBy ? SmoothStep(FirstWisps, FullSheet, ShadedBy->CloudDensity) : 1;
    Surface->Tint = Color{}.WithAlpha(Opacity * cloudiness);
    if (Surface->Tint.a < 0.01f) return;
    const glm::dvec3 eye = list.View().Eye;
    list.Add(*Geometry, *Surface, {{eye.x, Height, eye.z}});
}

} // namespace torvane
