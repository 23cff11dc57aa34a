#pragma once

#include "engine/core/Maths.h"
#include "engine/input/Input.h"

namespace torvane {

/// The first two fingers on the screen, by their ids, and where they last were, in the units the caller gives: one
/// drags, two pinch. A third finger is not counted.
struct TwoFingers {
    int Id1 = -1, Id2 = -1;
    Vec2 First, Second;

    /// Counts a finger that has come down at `at`, while one of the two places is free.
    void Take(const Touch& touch, Vec2 at) {
        if (Id1 < 0) {
            Id1 = touch.Id;
            First = at;
        } else if (Id2 < 0) {
            Id2 = touch.Id;
            Second = at;
        }
    }
    bool Pinching() const { return Id2 >= 0; }
    /// Follows either finger of a pinch; false for any other finger, or with no pinch.
    bool FollowPinch(const Touch& touch, Vec2 at) {
        if (!Pinching() || (touch.Id != Id1 && touch.Id != Id2)) return false;
        (touch.Id == Id1 ? First : Second) = at;
        return true;
    }
    float Spread() const { return Length(First - Second); }

    /// Reads the mouse while no button is held: a press of the left or right button where `allowed` makes `button`
    /// 0 or 1 and starts the drag from `at`. False for a press elsewhere, which the caller leaves to others.
    bool PressMouse(int& button, bool allowed, Vec2 at) {
        const bool left = Input::Pressed(MouseButton::Left), right = Input::Pressed(MouseButton::Right);
        if (!left && !right) return true;
        if (!allowed) return false;
        button = left ? 0 : 1;
        First = at;
        return true;
    }
};

} // namespace torvane
