#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace torvane {

class Label;
class MapPin;

/// The behaviour of a pin's object. Its `Main` part keeps one size on the screen whatever the zoom (its scale follows
/// the map camera's half-height, z), and it shows its pin's title and description.
class PinBase : public Behaviour {
public:
    float ZoomDetailLimit = 0.35f; ///< At or below this zoom the pin shows its details.
    Handle<SceneObject> Main;
    Handle<SceneObject> Area; ///< An optional disc.
    float AreaSize = 0;
    Handle<Label> Title, Description;
    bool zoomDetailed = false;
    /// Its name and description give way to another pin's: hidden at every zoom until the map lays its names out
    /// again, unless the pin is selected.
    bool NameHidden = false;

    const std::shared_ptr<MapPin>& GetMapPin() const { return mapPin; }
    virtual void SetMapPin(const std::shared_ptr<MapPin>& pin);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

    virtual void Click() {}
    virtual bool Selected() const { return false; }
    virtual void SetSelected(bool /*selected*/) {}

protected:
    static float CurrentZoom();
    std::shared_ptr<MapPin> mapPin;
};

/// A pin that can be tapped.
class PinClickable : public PinBase {};

/// A pin with a normal and a selected look.
class PinSelectable : public PinClickable {
public:
    Handle<SceneObject> GoSelected, GoNormal;

    bool Selected() const override { return selected; }
    void SetSelected(bool value) override;

protected:
    bool selected = false;
};

/// A pin that the player may drag somewhere else, within `ValidArea`.
class PinMovable : public PinSelectable {
public:
    float ValidArea = 1;
    virtual void PositionChanged() {}
    virtual bool IsPositionValid() const { return true; }
};

/// A city: its marker grows no larger than it is at the detail limit.
class PinCity : public PinBase {
public:
    void OnFrame(float dt) override;
};

/// The selection marker: neither larger than at the detail limit nor smaller than at `ZoomDetailUpLimit`.
class PinSelection : public PinBase {
public:
    float ZoomDetailUpLimit = 0.02f;
    void OnFrame(float dt) override;
};

/// An airport or a point of the route: near, its look and its texts; far, only a small mark, `GoMini`. Its looks turn
/// with the pin's angle, and its texts stay upright.
class PinScenarioObject : public PinSelectable {
public:
    Handle<SceneObject> GoMini;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void SetSelected(bool value) override;
    void SetMapPin(const std::shared_ptr<MapPin>& pin) override;

private:
    void ShowLook();
    void TurnLooks();
};

} // namespace torvane
