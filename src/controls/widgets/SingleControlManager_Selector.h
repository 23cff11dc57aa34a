#pragma once

#include "controls/SingleControlManager.h"

#include <array>

namespace torvane {

/// A knob that a drag turns up (0), to the side (1) or down (2); it sends "OnSelectionChange" to its object when it is
/// let go. The highlights "Tut0" to "Tut2" show a finger making that drag.
class SingleControlManager_Selector : public SingleControlManager {
public:
    static constexpr int Positions = 3;

    int SelectedIndexAtStart = 1;
    std::array<float, Positions> SelectionRotation{-64, 0, 64}; ///< Degrees.
    Vec2 fingerMove{100, 100};
    Color LabelColor{0, 1, 0, 1}, TutorialLabelColor{1, 0.5f, 0, 1};

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index);

    void OnCreate() override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;

private:
    struct Position {
        Handle<Widget> Label, GreenLed, OrangeLed;
    };

    void setAlpha(float alpha) override;
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;

    Handle<Widget> backgroundWidget, panelWidget;
    Handle<Sprite> fingerWidget;
    std::array<Position, Positions> positions;
    Vec3 fingerPositionStart, fingerDirection;
    int selectedIndex = -1;
    Vec2 dragTotal;
};

} // namespace torvane
