/*
 * Sizes and places the thumb each frame from the position of the rows, and hides the bar when
 * nothing is out of sight.
 */
#include "menus/selection/SideListBar.h"

#include "engine/ui/Sprite.h"
#include "menus/selection/Carousel.h"

#include <algorithm>

namespace torvane {

void SideListBar::OnFrame(float /*dt*/) {
    if (!Rows || !Track || !Thumb) return;
    const int rows = RowCount(), hidden = rows - Carousel::SideListRows;
    Track->Object().SetActive(hidden > 0);
    Thumb->Object().SetActive(hidden > 0);
    if (hidden <= 0) return;

    const float length = Track->Size.y;
    const float thumb = length * float(Carousel::SideListRows) / float(rows);
    // With 12 rows, 3 are hidden: the list's y runs from 200 to 350, and 275 gives 0.5. On a track
    // of 360 the thumb is 270 long and its centre moves from 45 above the middle to 45 below.
    const float scrolled =
        (Rows->LocalPosition().y - Carousel::SideListTop) / (Carousel::SideListPitch * float(hidden));
    Thumb->Size.y = thumb;
    const Vec3 track = Track->Object().LocalPosition();
    Thumb->Object().SetLocalPosition(
        {track.x, track.y + (length - thumb) / 2 - std::clamp(scrolled, 0.0f, 1.0f) * (length - thumb), track.z});
}

// Inactive children are left out, as they take no place in the list.
int SideListBar::RowCount() const {
    return static_cast<int>(
        std::ranges::count_if(Rows->Children(), [](const SceneObject* row) { return row->ActiveSelf(); }));
}

} // namespace torvane
