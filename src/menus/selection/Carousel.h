#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Button;
class UILabelWriter;

/// A strip of pages that the player drags, or steps with two arrows, with a title and a text for the page shown and
/// a side list that scrolls with it. Browsing changes the selection at once. Positions are in canvas units; a drag
/// is measured in screen widths, and one screen width moves one page.
class Carousel : public Behaviour {
public:
    static constexpr float SideListPitch = 50, SideListTop = 200;
    static constexpr int SideListRows = 9; ///< That the side list shows at once.
    /// Of the screen's height: the band that accepts new drags.
    static constexpr float BandBottom = 0.2f, BandTop = 0.9f;

    int pages = 1;
    float pagesize = 1;
    int page = 0;
    float deltaX = 0;
    bool dragging = false, Slided = false;
    int fingerId = -1;
    /// Where the drag began: x in screen widths, y in half screen heights.
    Vec2 firstX;
    float lastTime = 0;

    Handle<Button> Next, Prev;
    /// The pages, side by side, `pagesize` apart.
    Handle<SceneObject> Strip;
    /// The side list, which follows the strip.
    Handle<SceneObject> test;
    Handle<UILabelWriter> Title, Description;
    /// The showcase's camera, which moves `CameraStep` to the left for each page. Optional.
    Handle<SceneObject> PanelCamera;
    float CameraStep = 0;

    void NextPage();
    void PrevPage();
    /// Writes the selection and the texts of the page shown.
    virtual void OnPageChanged() = 0;
    /// The page under a point of the strip.
    void SetPage(float OffsetX, float OffsetY);
    void SetDraggingOff();
    /// Steps a page for each notch of the mouse wheel turned over the side list, and stops at either end.
    void Wheel(float notches);
    void setPanelPosition(float y) const;
    /// Shows the page of the present selection, if it has one.
    void JumpToSelection();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

protected:
    /// The page of the present selection, or -1.
    virtual int SelectionPage() const = 0;
    /// A tap in the upper right of the screen, which confirms the page.
    virtual void OnTap() {}
    virtual void OnEnabled();

    void PlaceCamera(float pagesFromTarget);

private:
    void HandleMouse();
    void HandleTouches();
    void Follow(Vec2 pixel, float deadZone);
    void Release();
    void Settle();
    /// Moves the strip and the camera by the whole strip, so that a wrap keeps easing the same way.
    void Shift(int direction) const;
    static bool InBand(Vec2 pixel);
    static bool OnControl(Vec2 pixel);
    bool OverSideList(Vec2 pixel) const;

    Vec3 cameraStart;
};

} // namespace torvane
