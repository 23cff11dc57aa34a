#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>

namespace torvane {

class Button;
class Label;
class PlayBox;
class Sprite;

/// A widget that shows one entry of the catalogue and lets the player pick it.
class BaseBox : public Behaviour {
public:
    void OnEnable() override {}

protected:
    /// The box's own button, among its children.
    Button* FindButton() const;
};

/// A career mission or a challenge: its number, title, text and medals, and its record.
class MissionBox : public BaseBox {
public:
    /// A completed entry's box is green.
    static constexpr Color Completed{0.375f, 0.6875f, 0.375f, 1};
    static constexpr float Unearned = 0.33f;

    /// The entry that the box shows when it starts; empty leaves the box as it was built.
    std::string PlayBoxID;
    std::shared_ptr<PlayBox> playBox;
    Handle<Label> LblTitle, LblDescription, LblScore, LblNumber, LblOnline;
    Handle<SceneObject> SprLocked, SprChecked;
    Handle<Sprite> SprBronze, SprSilver, SprGold;

    void Init(std::shared_ptr<PlayBox> entry);
    /// Prepares the entry as the Missions screen does, and selects it; the scene decides what opens next.
    void Play();

    void OnStart() override;

private:
    void Colorize(Color color);

    /// The colours that the scene gave each look of the box's controls, and its widget: they stand for white.
    std::vector<std::pair<Control::Colors, Color>> original;
};

/// A free flight; one that starts from the carrier refuses an aircraft that cannot use it.
class FreeFlightBox : public BaseBox {
public:
    bool OnlyCarrierEnabled = false;

    void OnEnable() override;
};

/// A training, marked once it has been completed.
class TutorialBox : public BaseBox {
public:
    std::string MissionID;
    Handle<Label> LblTime;

    void OnEnable() override;
};

} // namespace torvane
