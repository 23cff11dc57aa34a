#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>

namespace torvane {

class Button;
class Label;
class PlayBox;
class SlideAircraft;
class SlideMission;
class SlideScenario;
class Sprite;
class Tween;
struct AircraftItem;
struct ScenarioItem;

/// One row of a side list: the item's name, whether it is available, and a mark. The row of the selection grows and
/// stands out, and cannot be pressed.
class ListItem : public Behaviour {
public:
    Handle<Label> title;
    Handle<Sprite> sprStatus;
    /// The "new" mark, or the "done" one.
    Handle<SceneObject> sprMark;
    Handle<Button> button;
    Handle<Tween> scale;
    /// Played with `scale`: the selection's title in a heavier face. May be absent.
    Handle<Tween> font;
    Color statusAvailable, statusNotAvailable, textSelected, textNormal;

    /// Every item of the catalogues can be flown.
    void checkAvailable() const;
    /// Makes the row's item the selection.
    virtual void Action() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float dt) override;

protected:
    virtual std::string Selection() const = 0;
    virtual std::string Item() const = 0;

private:
    std::optional<std::string> lastSelection;
};

class ScenarioListItem : public ListItem {
public:
    Handle<SlideScenario> carousel;
    const ScenarioItem* scenario = nullptr;

    void Load(const ScenarioItem& item);
    void Action() override;

protected:
    std::string Selection() const override;
    std::string Item() const override;
};

class AircraftListItem : public ListItem {
public:
    Handle<SlideAircraft> carousel;
    const AircraftItem* aircraft = nullptr;

    void Load(const AircraftItem& item);
    void Action() override;

protected:
    std::string Selection() const override;
    std::string Item() const override;
};

class MissionListItem : public ListItem {
public:
    Handle<SlideMission> carousel;
    std::shared_ptr<PlayBox> playbox;

    void Load(std::shared_ptr<PlayBox> item);
    void Action() override;

protected:
    std::string Selection() const override;
    std::string Item() const override;
};

/// Rows are made from the template `RowTemplate`, 50 units apart downward.
class ScenarioListManager : public Behaviour {
public:
    static constexpr std::string_view Order[] = {"Training", "Islands", "Canyon", "FlightSim"};

    std::string RowTemplate;
    Handle<SlideScenario> slideScenario;

    void refreshSlideScenario() const;
    void OnStart() override;
};

class AircraftListManager : public Behaviour {
public:
    std::string RowTemplate;
    Handle<SlideAircraft> slideAircraft;

    void refreshSlideAircraft() const;
    void OnStart() override;
};

/// Its rows are those of the present scenario, made each time it is shown.
class MissionListManager : public Behaviour {
public:
    std::string RowTemplate;
    Handle<SlideMission> slideMission;
    std::vector<Handle<SceneObject>> items;

    void refreshSlideMission() const;
    void OnEnable() override;
    void OnDisable() override;
};

/// Where row `index` of a side list lies.
Vec3 RowPosition(int index);

} // namespace torvane
