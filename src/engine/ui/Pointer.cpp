/*
 * Finds the touch area under each pointer and tells the listeners on its object of hovering,
 * pressing, dragging and clicking. Each update handles the mouse's hover and wheel first, then
 * routes every touch through press, move and release. A contact keeps the target it was pressed on
 * until its release, wherever the finger goes, unless a scroll view takes the drag over. Hit tests
 * cast a ray from the panel's camera onto the object's plane, so the same path serves canvases and
 * panels in a scene.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

#include <map>

namespace torvane {
namespace {

// In canvas units.
constexpr float DragThreshold = 4;
constexpr float ScrollThreshold = 10;
constexpr float WheelStep = 56;

/// One finger, from its press to its release.
struct Contact {
    Handle<SceneObject> Target;
    // `Start` measures the travel since the press; `Last` is where the previous drag step ended.
    Vec2 Start, Last; ///< On the canvas.
    bool Dragging = false;
    Handle<ScrollView> Scrolling;
};

std::map<int, Contact> contacts;
Handle<SceneObject> hovered;
// Set when the mouse moves or its wheel turns and cleared by any other touch, so a mouse at rest
// does not hover while fingers are used.
bool mouseInUse = false;
Vec2 position;

template <class... Args>
void Tell(SceneObject* object, void (PointerListener::*event)(Args...), Args... args) {
    if (!object) return;
    for (Behaviour* behaviour : object->GetAll<Behaviour>())
        if (auto* listener = BehaviourCast<PointerListener>(behaviour); listener && behaviour->Enabled())
            (listener->*event)(args...);
}

Camera* ViewerOf(const SceneObject& object) {
    const Panel* panel = object.GetInParents<Panel>();
    return panel ? panel->Viewer() : nullptr;
}

Vec2 OnPlane(const SceneObject& object, const Ray& ray) {
    constexpr float reach = 1000;
    const Vec3 from = object.InverseTransformPoint(ray.Origin), to = object.InverseTransformPoint(ray.At(reach));
    // Crosses the object's plane z = 0: from z = -10 to z = 990 the fraction is -10 / -1000 = 0.01
    // of the way.
    return Vec2(from + (to - from) * (from.z / (from.z - to.z)));
}

/// The rays through one pixel, each camera's worked out once, and the camera of each panel looked up once: the areas
/// of a screen mostly share a few panels and a camera.
class RaysThrough {
public:
    explicit RaysThrough(Vec2 pixel) : pixel(pixel) {}

    Ray Of(const Camera& camera) {
        for (const auto& [viewer, ray] : known)
            if (viewer == &camera) return ray;
        return known.emplace_back(&camera, camera.ScreenRay(pixel)).second;
    }

    const Camera* ViewerOf(const Panel* panel) {
        if (!panel) return nullptr;
        for (const auto& [seen, viewer] : viewers)
            if (seen == panel) return viewer;
        return viewers.emplace_back(panel, panel->Viewer()).second;
    }

private:
    Vec2 pixel;
    std::vector<std::pair<const Camera*, Ray>> known;
    std::vector<std::pair<const Panel*, const Camera*>> viewers;
};

bool IsHit(const TouchArea& area, RaysThrough& rays) {
    const SceneObject& object = area.Object();
    const Panel* const innermost = object.GetInParents<Panel>();
    const Camera* camera = rays.ViewerOf(innermost);
    // An area outside any panel, or without a running camera, cannot be hit.
    if (!camera || !camera->IsRunning()) return false;

    const Ray ray = rays.Of(*camera);
    if (!area.LocalRect().Contains(OnPlane(object, ray))) return false;
    // Each clip is tested in its own panel's space, as the panels above may be moved, scaled or
    // turned differently.
    for (const Panel* panel = innermost; panel; panel = panel->Parent())
        if (panel->Clip && !panel->Clip->Contains(OnPlane(panel->Object(), ray))) return false;
    return true;
}

/// Compares as the areas cover one another.
auto Stacking(const TouchArea& area) {
    // Only for areas that were hit, since the panel and its camera are used here without a test
    // for null.
    const SceneObject& object = area.Object();
    std::vector<int> placeInTree;
    // Child indices from the root down compare like words: {0, 2, 1} beats {0, 2}, so a child
    // covers its parent, and {0, 3} beats both, so a later sibling covers an earlier one.
    for (const SceneObject* node = &object; node->Parent(); node = node->Parent()) {
        int index = 0;
        while (&node->Parent()->Child(index) != node) ++index;
        placeInTree.insert(placeInTree.begin(), index);
    }
    const Widget* widget = object.Get<Widget>();
    // The first difference decides: the camera's depth, the panel's order, the depths of area and
    // widget, then the place in the tree.
    return std::tuple(ViewerOf(object)->Depth, object.GetInParents<Panel>()->DrawOrder(),
                      area.Depth + (widget ? widget->Depth : 0), placeInTree);
}

void Press(const Touch& touch) {
    SceneObject* target = Pointer::ObjectAt(position);
    const Vec2 point = Canvas::FromScreen(position);
    // Recorded even with no target, so that the finger's later moves and release are recognised
    // and ignored quietly.
    contacts[touch.Id] = {.Target = target, .Start = point, .Last = point};

    Focus::SetShown(false);
    const Control* control = target ? target->Get<Control>() : nullptr;
    // A press moves an existing focus but never starts one, so players who use only the pointer
    // get no focus.
    if (control && control->Focusable && Focus::Selected()) Focus::Select(target);
    Tell(target, &PointerListener::OnPress, true);
}

void Move(Contact& contact) {
    const Vec2 point = Canvas::FromScreen(position), travel = point - contact.Start;
    // Once a drag has begun it stays one, even if the finger returns to its start.
    contact.Dragging |= Length(travel) > DragThreshold;
    if (!contact.Target || !contact.Dragging) return;

    // The target gets the drag until the vertical travel passes the threshold; from then on the
    // scroll view alone gets it.
    if (!contact.Scrolling && std::abs(travel.y) > ScrollThreshold)
        contact.Scrolling = contact.Target->GetInParents<ScrollView>();
    // `Last` stays at the press until dragging begins, so the first step includes the travel that
    // passed the threshold.
    const Vec2 delta = point - std::exchange(contact.Last, point);
    if (contact.Scrolling) contact.Scrolling->Drag(delta.y);
    else if (delta != Vec2()) Tell(contact.Target, &PointerListener::OnDrag, delta);
}

void Release(int id, bool canceled) {
    // Taken out of the map before any listener runs; the local copy serves the rest.
    const Contact contact = contacts.extract(id).mapped();
    // Sent even when the touch is cancelled or scrolled, or a control would stay pressed.
    Tell(contact.Target, &PointerListener::OnPress, false);
    // Tested after the listeners were told, as they may have hidden the target.
    if (canceled || contact.Scrolling || !contact.Target || !contact.Target->IsActive()) return;
    // Ending a drag is not a click by itself; `Control` makes it one if the pointer is still over
    // it.
    Tell(contact.Target, contact.Dragging ? &PointerListener::OnDragEnd : &PointerListener::OnClick);
}

void Route(const Touch& touch) {
    position = touch.Position;
    if (touch.State == Touch::Phase::Began) return Press(touch);
    // Ignores a touch whose beginning was not seen here.
    if (!contacts.contains(touch.Id)) return;
    Move(contacts[touch.Id]);
    // The last move is applied before the release, so a touch that jumps and ends in one step
    // still counts as a drag.
    if (touch.IsOver()) Release(touch.Id, touch.State == Touch::Phase::Canceled);
}

void Hover() {
    mouseInUse |= Input::MouseDelta() != Vec2() || Input::MouseWheel() != 0;
    position = Input::MousePosition();
    SceneObject* under = mouseInUse ? Pointer::ObjectAt(position) : nullptr;
    if (under != hovered) {
        // The new object is stored first, then the old one is told that it is left before the new
        // one hears that it is entered.
        Tell(std::exchange(hovered, under), &PointerListener::OnHover, false);
        Tell(under, &PointerListener::OnHover, true);
    }
    if (ScrollView* view = under && Input::MouseWheel() != 0 ? under->GetInParents<ScrollView>() : nullptr)
        view->SetOffset(view->Offset() - Input::MouseWheel() * WheelStep);
}

} // namespace

SceneObject* Pointer::ObjectAt(Vec2 pixel) {
    const TouchArea* top = nullptr;
    // Shared by the whole search, so that areas with the same camera reuse one ray.
    RaysThrough rays(pixel);
    for (const TouchArea* area : TouchArea::All())
        if (area && IsHit(*area, rays) && (!top || Stacking(*area) > Stacking(*top))) top = area;
    return top ? &top->Object() : nullptr;
}

Vec2 Pointer::Position() {
    return position;
}

Vec2 Pointer::PositionIn(const SceneObject& object) {
    const Camera* camera = ViewerOf(object);
    // Without a camera the answer is the origin, which callers cannot tell from a real hit there.
    return camera ? OnPlane(object, camera->ScreenRay(position)) : Vec2();
}

Vec2 Pointer::ScreenPoint(const SceneObject& object, Vec2 local) {
    const Camera* camera = ViewerOf(object);
    return camera ? Vec2(camera->WorldToScreen(object.TransformPoint({local, 0}))) : Vec2();
}

void Pointer::Update() {
    // Comes before the touches because it sets the position to the mouse's; each touch then
    // overwrites it, and the last one routed stands until the next update.
    Hover();
    for (const Touch& touch : Input::Touches()) {
        mouseInUse &= touch.Id == Input::MouseTouchId;
        Route(touch);
    }
}

} // namespace torvane
