#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// Slides `Content` up and down behind the clip of the panel on its object: by dragging any touch area below it, by
/// the wheel, and to keep the focus in view. At rest the content's origin is at the top of the clip.
class ScrollView : public Behaviour {
public:
    Handle<SceneObject> Content;
    /// Optional: a bar beside the clip, with its pivot at the top, sized and moved to show the part in view.
    Handle<Widget> Bar;

    /// How far the content is raised, from 0 to `Range`.
    float Offset() const { return offset; }
    void SetOffset(float value);
    float Range() const;
    /// Scrolls no more than it takes to show an object of the content.
    void Reveal(const SceneObject& object);
    /// By a finger, which leaves it coasting.
    void Drag(float distance);

    void OnFrame(float dt) override;

private:
    float offset = 0, speed = 0;
    std::uint64_t draggedInFrame = 0;
    Handle<SceneObject> revealed;
};

} // namespace torvane
