/*
 * Works out what a panel inherits by walking up through the panels above on each call, with
 * nothing cached, and hands the drawing to a painter made at the first submit.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Painter.h"

namespace torvane {

Panel::Panel() = default;
Panel::~Panel() = default;

Panel* Panel::Parent() const {
    const SceneObject* above = Object().Parent();
    // Starts from the parent object, as a search from its own would find this panel.
    return above ? above->GetInParents<Panel>() : nullptr;
}

float Panel::FinalAlpha() const {
    const Panel* parent = Parent();
    return Clamp01(Alpha) * (parent ? parent->FinalAlpha() : 1);
}

int Panel::DrawOrder() const {
    constexpr int deepestNesting = 16;
    const Panel* parent = Parent();
    // Depth 1 below a panel of order 0 gives 16 + 0 + 1 = 17, and a panel of depth 0 inside that
    // gives 18.
    return Depth * deepestNesting + (parent ? parent->DrawOrder() + 1 : 0);
}

bool Panel::IsInWorld() const {
    const Panel* parent = Parent();
    return InWorld || (parent && parent->IsInWorld());
}

Camera* Panel::Viewer() const {
    if (const Canvas* canvas = Object().Get<Canvas>()) return canvas->Viewer;
    const Panel* parent = Parent();
    return EventCamera || !parent ? EventCamera.Get() : parent->Viewer();
}

void Panel::Submit(DrawList& list) {
    const Canvas* canvas = Object().GetInParents<Canvas>();
    // A canvas is drawn by its own camera only.
    if (canvas && canvas->Viewer != &list.Viewer()) return;
    if (!painter) painter = std::make_unique<Painter>();
    painter->Submit(*this, list);
}

} // namespace torvane
