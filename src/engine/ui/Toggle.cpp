/*
 * Holds an on or off state and shows it with two marks, keeping at most one of a group on when one
 * is switched on.
 */
#include "engine/ui/Toggle.h"

namespace torvane {

void Toggle::SetValue(bool on) {
    const bool changes = on != value;
    ShowValue(on);
    if (changes) Changed.Raise(on);
}

void Toggle::ShowValue(bool on) {
    value = on;
    if (OnMark) OnMark->SetActive(on);
    if (OffMark) OffMark->SetActive(!on);
    if (!on || Group == 0 || !Object().Parent()) return;
    // Siblings go through SetValue, so those that were on raise their own Changed, before this
    // toggle raises its.
    for (SceneObject* sibling : Object().Parent()->Children())
        if (auto* other = sibling->Get<Toggle>(); other && other != this && other->Group == Group)
            other->SetValue(false);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    ShowValue(value);
}

void Toggle::OnClick() {
    PlayClick();
    SetValue(Group != 0 || !value);
}

} // namespace torvane
