/*
 * Draws the marks that lead the pilot to a target, a small camera picture of it and a progress bar
 * for filming. When the navigation manager refreshes its targets, GUITargetMarks matches its child
 * marks to them by name and hands each enabled tag to its mark. On each step a mark hides unless
 * its tag is the current target, then projects the target through the camera in use and picks a
 * picture and a place. The camera picture and the bar work apart from the marks and read the
 * active level directly.
 */
#include "cockpit/TargetMarks.h"

#include "aircraft/Aircraft.h"
#include "cockpit/Units.h"
#include "engine/core/Culture.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LevelStep.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/TargetTag.h"

#include <cmath>
#include <limits>

namespace torvane {

namespace {

/// A quarter turn as the marks have always used it, a hair short of pi / 2.
constexpr float QuarterTurn = 1.5705f;

void Show(Widget* widget, bool shown) {
    if (widget && widget->Object().ActiveSelf() != shown) widget->Object().SetActive(shown);
}

/// What a collider fills, in its own object's axes; empty for a trigger and for the shapes that no target has.
Bounds SolidOf(const Collider& collider) {
    if (collider.IsTrigger) return {};
    if (const auto* box = std::get_if<BoxShape>(&collider.Shape())) {
        Bounds solid;
        solid.Include(collider.Center() - box->Size / 2.0f);
        solid.Include(collider.Center() + box->Size / 2.0f);
        return solid;
    }
    const auto* mesh = std::get_if<MeshShape>(&collider.Shape());
    return mesh && mesh->Geometry ? mesh->Geometry->CalculateBounds() : Bounds{};
}

/// The box round what `target` and its children draw or fill, in the target's own axes.
Bounds OutlineOf(SceneObject& target) {
    Bounds outline;
    // Parts are moved into the target's own axes, so the box stays valid while the target turns or
    // travels, and only its corners need projecting on each step.
    const Mat4 toTarget = glm::inverse(target.Matrix());
    const auto include = [&](const SceneObject& part, const Bounds& own) {
        if (own.IsEmpty()) return;
        const Bounds box = Transformed(own, toTarget * part.Matrix());
        outline.Include(box.Min);
        outline.Include(box.Max);
    };
    for (const MeshRenderer* renderer : target.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->Geometry) include(renderer->Object(), renderer->Geometry->CalculateBounds());
    for (const Collider* collider : target.GetAllInChildren<Collider>(Search::IncludeInactive))
        include(collider->Object(), SolidOf(*collider));
    return outline;
}

} // namespace

Vec2 ScreenEdgePoint(Vec3 viewport) {
    // A target straight to the right and in front, at (1.5, 0.5), gives a quarter turn from atan2,
    // about 0 after the subtraction, and (1, 0.5) as the result. Behind the camera the projection
    // is mirrored, so the quarter turn is added instead and the result is (0, 0.5).
    const float angle =
        std::atan2(viewport.x - 0.5f, viewport.y - 0.5f) + (viewport.z > 0 ? -QuarterTurn : QuarterTurn);
    const float c = std::cos(angle), s = std::sin(angle);
    float reach = std::numeric_limits<float>::infinity();
    // The smallest positive reach is the first border met along the ray. A zero sine or cosine
    // gives infinities, which the comparison rejects.
    for (const float candidate : {-0.5f / c, 0.5f / c, -0.5f / s, 0.5f / s})
        if (candidate > 0 && candidate < reach) reach = candidate;
    return {0.5f + c * reach, 0.5f - s * reach};
}

void GUITargetMarks::OnCreate() {
    instance = this;
}

void GUITargetMarks::OnStart() {
    if (KW_NavigationManager* manager = KW_NavigationManager::instance)
        manager->TargetsRefreshed.Subscribe(*this, [this] { SearchTargets(); });
}

void GUITargetMarks::InitCamera() {
    for (GUITargetMark* mark : Object().GetAllInChildren<GUITargetMark>(Search::IncludeInactive)) mark->InitCamera();
}

void GUITargetMarks::SearchTargets() {
    const KW_NavigationManager& manager = *KW_NavigationManager::instance;
    const auto named = [&](const std::string& name) {
        return std::ranges::any_of(manager.TargetTags, [&](const TargetTag* tag) { return tag && tag->Name == name; });
    };
    // A disabled tag still counts as named, so its mark survives, although the loop below does not
    // hand the tag over again.
    for (SceneObject* child : Object().Children())
        if (!named(child->Name)) child->Destroy();

    for (TargetTag* tag : manager.TargetTags) {
        if (!tag || !tag->Enabled()) continue;
        // The name is the only key, so tags need distinct names to get marks of their own.
        SceneObject* mark = Object().FindChild(tag->Name);
        if (!mark) {
            mark = &Scene::Instantiate(MarkTemplate, &Object());
            mark->Name = tag->Name;
        }
        mark->Get<GUITargetMark>()->SetTargetTag(*tag);
    }
}

void GUITargetMark::SetTargetTag(TargetTag& target) {
    // Measuring walks the whole target, so it is done only for a new tag, and the test must come
    // before the assignment below.
    if (targetTag.Get() != &target) outline = OutlineOf(target.Object());
    targetTag = &target;
    if (TargetID) TargetID->Text = target.Name;
}

void GUITargetMark::InitCamera() {
    const Level* level = Level::ActiveLevel;
    if (!level) return;
    // Remembered so that OnStep notices a change of view and calls this again.
    cameraView = level->CameraView;
    const bool inside = cameraView == Views::Cockpit || cameraView == Views::HeadUp;
    const SceneObject* holder = inside ? level->CockpitCamera.Get() : level->MainCamera.Get();
    MainCamera = holder ? holder->Get<Camera>() : nullptr;
}

void GUITargetMark::OnStart() {
    InitCamera();
}

void GUITargetMark::ShowOnly(std::initializer_list<Widget*> shown) const {
    for (Widget* widget : {Waypoint.Get(), Target.Get(), TargetAquired.Get(), static_cast<Widget*>(TargetID.Get()),
                           static_cast<Widget*>(TargetDistance.Get())})
        Show(widget, std::ranges::find(shown, widget) != shown.end());
}

void GUITargetMark::PlaceAt(Vec2 viewport, float lift) {
    // The overlay, whose middle the container holds.
    const Vec2 size = Canvas::Size();
    const Vec3 position = Object().LocalPosition();
    // The middle of the viewport maps to zero: on an 800 by 480 overlay, (0.75, 0.5) goes to x =
    // 200 and y = lift.
    Object().SetLocalPosition({(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y + lift, position.z});
}

float GUITargetMark::OutlineTop(float from) const {
    if (outline.IsEmpty()) return from;
    const SceneObject& target = targetTag->Object();
    float top = from;
    // The three bits of the counter pick the lesser or greater bound on each axis: 5 is binary
    // 101, so greatest x, least y and greatest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? outline.Max.x : outline.Min.x, corner & 2 ? outline.Max.y : outline.Min.y,
                         corner & 4 ? outline.Max.z : outline.Min.z};
        const Vec3 seen = MainCamera->WorldToViewport(target.TransformPoint(local));
        // A corner behind the camera projects mirrored and would spoil the maximum.
        if (seen.z > 0) top = std::max(top, seen.y);
    }
    return top;
}

void GUITargetMark::OnStep(float /*dt*/) {
    const Level* level = Level::ActiveLevel;
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    if (level && level->CameraView != cameraView) InitCamera();
    if (Master::GameState != eGameState::PLAYING || !targetTag || !manager ||
        manager->CurrentTargetTag() != targetTag.Get() || !MainCamera || !level || !level->ActiveAircraft)
        return ShowOnly({});

    const TargetTag& tag = *targetTag;
    const Vec3 target = tag.Object().Position();
    const Vec3 viewport = MainCamera->WorldToViewport(target);
    const float distance = Distance(level->ActiveAircraft->Object().Position(), target);
    const bool far = distance > tag.OnDistance;

    const bool inView = viewport.z > 0 && viewport.x >= 0 && viewport.x < 1 && viewport.y >= 0 && viewport.y < 1;
    // With OnDistance at 2000 m: a target in view at 3000 m gets the picture and the distance, and
    // an air target in view at 1500 m gets the frame. Out of view, an air target at either range,
    // or another target at 3000 m, goes to the edge. A target that is not in the air shows nothing
    // at 1500 m.
    if (inView && far) {
        PlaceAt({viewport.x, OutlineTop(viewport.y)}, Clearance);
        TargetDistance->Text = Culture::OfDevice().Format(Units::NauticalMiles(distance), "0.0");
        ShowOnly({Waypoint.Get(), TargetDistance.Get()});
    } else if (inView && tag.IsAirTarget) {
        PlaceAt(viewport);
        ShowOnly({Target.Get()});
    } else if (!inView && (tag.IsAirTarget || far)) {
        PlaceAt(ScreenEdgePoint(viewport));
        ShowOnly({Waypoint.Get()});
    } else {
        ShowOnly({});
    }
}

void GUITargetCamera::OnStart() {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The height is multiplied by the aspect ratio to make the picture square: on 1600 by 900 the
    // width is 0.15 * 1600 = 240 pixels and the height 0.15 * 1.78 * 900, also 240.
    Object().Get<Camera>()->Viewport = {Place.Min, {Place.Size.x, Place.Size.y * aspect}};
}

void GUITargetCamera::OnEnable() {
    if (auto* camera = Object().Get<Camera>()) camera->SetEnabled(true);
}

void GUITargetCamera::OnDisable() {
    if (auto* camera = Object().Get<Camera>()) camera->SetEnabled(false);
}

void GUITargetCamera::OnStep(float /*dt*/) {
    const Level* level = Level::ActiveLevel;
    if (!level || !level->CurrentStep || !level->CurrentStep->TargetGO || !level->ActiveAircraft) return;
    // The camera takes the active aircraft's place before it is aimed, as the direction to the
    // target depends on where it stands.
    Object().SetPosition(level->ActiveAircraft->Object().Position());
    Object().LookAt(level->CurrentStep->TargetGO->Position());
}

void GUITimeRec::OnEnable() {
    Object().SetLocalScale({0, Height, 1});
}

void GUITimeRec::OnStep(float /*dt*/) {
    const Level* level = Level::ActiveLevel;
    const auto* recording = level ? dynamic_cast<const LevelStep_Recoinssance*>(level->CurrentStep) : nullptr;
    if (!recording) return;
    // The time left counts down while the bar grows: with half of FilmSeconds left the width is
    // 0.5 * 0.15 = 0.075.
    const float filmed = LevelStep_Recoinssance::FilmSeconds - recording->RecoinssanceTimeLeft;
    Object().SetLocalScale({filmed / LevelStep_Recoinssance::FilmSeconds * FullWidth, Height, 1});
}

} // namespace torvane
