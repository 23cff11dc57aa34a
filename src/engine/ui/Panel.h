#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace torvane {

/// Draws the widgets at and below its object, as far as the next panel, batched into meshes in its own space: on a
/// canvas, or anywhere in a scene, facing -z. Widgets are drawn by rising `Depth`, and otherwise in the tree's order.
/// Nothing is laid out until a camera draws the panel, and then only what has changed.
class Panel : public Renderer {
public:
    /// Inherited by the panels below.
    float Alpha = 1;
    /// In the panel's own space; it also clips the panels and touch areas below.
    std::optional<Rect> Clip;
    /// Added to the depth of the panel above. A higher panel covers a lower one, and so does a panel its parent.
    int Depth = 0;
    /// For a panel among solid things, which may then hide it. Inherited.
    bool InWorld = false;
    /// The camera through which a panel outside a canvas is touched. Inherited.
    Handle<Camera> EventCamera;

    Panel();
    ~Panel() override;

    Panel* Parent() const;
    float FinalAlpha() const;
    /// Rises with the depths down the tree, and then with the nesting.
    int DrawOrder() const;
    bool IsInWorld() const;
    /// The camera of its canvas, or else its event camera; null if it has neither.
    Camera* Viewer() const;

    void Submit(DrawList& list) override;

private:
    std::unique_ptr<class Painter> painter;
};

} // namespace torvane
