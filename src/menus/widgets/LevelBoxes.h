#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Control.h"

#include <memory>

namespace torvane {

class Button;
class Label;
class PlayBox;
class Widget;

/// The base of the boxes that show one entry of the level catalogue each and let the player pick it.
class BaseBox : public Behaviour {
public:
    void OnEnable() override {}

protected:
    /// The box's one button, among its children.
    Button* FindButton() const;
};

/// One entry of the catalogue: its number, texts, medals and record, coloured green once it is done. The medals keep
/// their own colours and fade where they are not earned. Pressing it readies the entry and makes it the selected one;
/// what opens then is the scene's to say.
class MissionBox : public BaseBox {
public:
    static constexpr Color Completed{0.375f, 0.6875f, 0.375f, 1};
    static constexpr float UnearnedAlpha = 0.33f;

    std::string PlayBoxID; ///< Empty leaves the box as the scene made it.
    std::shared_ptr<PlayBox> playBox;
    Handle<Label> LblTitle, LblDescription, LblScore, LblNumber, LblOnline;
    Handle<Widget> SprLocked, SprChecked, SprBronze, SprSilver, SprGold;

    void OnStart() override;
    void Init(std::shared_ptr<PlayBox> entry);
    /// False when the entry cannot be flown with the chosen aircraft.
    bool Play();

private:
    void Colorize(bool completed);
    void ShowMedals(bool shown);

    /// The colours of the box's controls as the scene made them, so that a box can turn back from green.
    std::vector<std::vector<Control::Colors>> original;
};

/// A free flight: refused to an aircraft that cannot use the carrier, where it starts from the carrier.
class FreeFlightBox : public BaseBox {
public:
    bool OnlyCarrierEnabled = false;

    void OnEnable() override;
};

/// A lesson, which says so once it has been completed.
class TutorialBox : public BaseBox {
public:
    std::string MissionID;
    Handle<Label> LblTime;

    void OnEnable() override;
};

} // namespace torvane
