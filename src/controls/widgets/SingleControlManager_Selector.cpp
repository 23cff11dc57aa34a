/*
 * Collects a drag into one of three positions and shows the choice by the knob's angle, a green
 * lamp and a label. A change of press clears the collected drag, OnDrag() may change the selection
 * several times before the release, and the release announces it. A highlight borrows the labels
 * for its own position, and hideEvidenceVerb() gives them back to the selected one.
 */
#include "controls/widgets/SingleControlManager_Selector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/ui/Sprite.h"

namespace torvane {

namespace {

constexpr std::string_view TutorialPrefix = "Tut";
constexpr float SelectingDragSquared = 30;

} // namespace

void SingleControlManager_Selector::OnCreate() {
    backgroundWidget = Part("Background");
    panelWidget = Part("Panel");
    fingerWidget = Part<Sprite>("finger");
    if (fingerWidget) fingerPositionStart = fingerWidget->Object().LocalPosition();
    for (int i = 0; i < Positions; ++i) {
        // For i = 1 this finds "Label1", "Led1" and "Tut1"; the last is the orange lamp, whose
        // name is also the verb of its highlight.
        const auto numbered = [&](std::string_view name) { return Part(fmt::format("{}{}", name, i)); };
        positions[i] = {numbered("Label"), numbered("Led"), numbered(TutorialPrefix)};
    }
    SetSelectedIndex(SelectedIndexAtStart);
    SingleControlManager::OnCreate();
}

void SingleControlManager_Selector::SetSelectedIndex(int index) {
    // The index starts at -1, so the call in OnCreate() gets past this check and sets up the
    // lamps, labels and angle.
    if (index == selectedIndex) return;
    selectedIndex = index;
    for (int i = 0; i < Positions; ++i) {
        Show(positions[i].GreenLed, i == index);
        Show(positions[i].Label, i == index);
    }
    backgroundWidget->Object().SetLocalEulerAngles({0, 0, SelectionRotation[index == 0 || index == 1 ? index : 2]});
}

void SingleControlManager_Selector::OnPress(bool isPressed) {
    // A repeated report of the same press state neither clears the drag nor sends the message. A
    // release sends it even if the selection is unchanged.
    if (isPressed != isCurrentlyPressed) {
        dragTotal = {};
        if (!isPressed) Object().Send("OnSelectionChange");
    }
    SingleControlManager::OnPress(isPressed);
}

void SingleControlManager_Selector::OnDrag(Vec2 delta) {
    dragTotal += delta;
    // The limit is a squared length, about 5.5 units. A total of (4, 3) gives 25 and is ignored;
    // (5, 3) gives 34 and selects 1, as would (-5, 3). The total runs on after a selection, so
    // turning back must first outweigh the earlier drag.
    if (Dot(dragTotal, dragTotal) <= SelectingDragSquared) return;
    const int index = std::abs(dragTotal.x) > std::abs(dragTotal.y) ? 1 : dragTotal.y > 0 ? 0 : 2;
    if (index == selectedIndex) return;
    if (auto* sound = Object().Get<AudioSource>()) sound->Play();
    SetSelectedIndex(index);
}

void SingleControlManager_Selector::setAlpha(float alpha) {
    const float visibility = getVisibilityRatio();
    Fade(backgroundWidget, alpha);
    Fade(panelWidget, visibility);
    for (const Position& position : positions) {
        Fade(position.GreenLed, visibility);
        Tint(position.Label, LabelColor.WithAlpha(visibility));
    }
}

void SingleControlManager_Selector::showEvidenceVerb(std::string_view verb) {
    // "Tut2" gives 2. A verb without the prefix or a number gives -1, which matches no position
    // and so hides every orange lamp and label.
    const int index =
        verb.starts_with(TutorialPrefix) ? Text::ParseInt(verb.substr(TutorialPrefix.size())).value_or(-1) : -1;
    fingerDirection = index == 1 ? AxisX * fingerMove.x : AxisY * (index == 0 ? fingerMove.y : -fingerMove.y);
    for (int i = 0; i < Positions; ++i) {
        Show(positions[i].OrangeLed, i == index);
        Show(positions[i].Label, i == index);
    }
}

void SingleControlManager_Selector::setEvidence(float evidence, std::string_view /*verb*/) {
    Tint(backgroundWidget, Pulse(evidence));
    Fade(panelWidget, 1);
    for (const Position& position : positions) {
        Fade(position.GreenLed, 1);
        Fade(position.OrangeLed, evidence);
        Tint(position.Label, TutorialLabelColor.WithAlpha(evidence));
    }
    if (!fingerWidget) return;
    // The cube makes the finger start slowly: at an evidence of 0.575, halfway through the range,
    // it has covered 0.125 of the way, or 12.5 units of 100.
    const float travel = Cube(InverseLerp(0.45f, 0.7f, evidence));
    Show(fingerWidget, evidence > 0.15f);
    fingerWidget->Object().SetLocalPosition(fingerPositionStart + fingerDirection * travel);
    // The flag is false from 0.3 to 0.85, which spans the whole drag from 0.45 to 0.7.
    setSpriteForClickSimulation(*fingerWidget, evidence > 0.85f || evidence < 0.3f);
}

void SingleControlManager_Selector::hideEvidenceVerb(std::string_view /*verb*/) {
    Show(fingerWidget, false);
    for (int i = 0; i < Positions; ++i) {
        Show(positions[i].OrangeLed, false);
        Show(positions[i].Label, i == selectedIndex);
    }
}

} // namespace torvane
