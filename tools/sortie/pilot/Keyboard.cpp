/*
 * Turns orders to hold keys into key events. Hold and Release only write down when a key is to
 * come up, and nothing reaches the game until Work runs.
 */
#include "sortie/pilot/Keyboard.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "sortie/pilot/HumanLimits.h"

#include <algorithm>

namespace torvane {

void Keyboard::Hold(Key key, float seconds) {
    const float now = Time::Real();
    const auto pressed = pressedAt.find(key);
    const float earliest = pressed == pressedAt.end() ? now : pressed->second;
    // A key that went down at 10.00 and is let go at 10.02 still stays down until 10.06.
    releaseAt[key] = std::max(now + seconds, earliest + HumanLimits::ShortestPress);
}

void Keyboard::Hold(std::string_view button, float seconds) {
    if (const auto keys = Input::KeysOf(button); !keys.empty()) Hold(keys.front(), seconds);
}

void Keyboard::Release(Key key) {
    // A key that is not down yet just loses its order, so it is not pressed at all.
    if (pressedAt.contains(key)) Hold(key, 0);
    else releaseAt.erase(key);
}

void Keyboard::Work() {
    const float now = Time::Real();
    for (auto order = releaseAt.begin(); order != releaseAt.end();) {
        const auto [key, until] = *order;
        if (now < until) {
            // Only the first pass inserts, so the key goes down once and its press time stays.
            if (pressedAt.try_emplace(key, now).second) InputFeed::SetKey(key, true);
            ++order;
            continue;
        }
        if (pressedAt.erase(key)) InputFeed::SetKey(key, false);
        order = releaseAt.erase(order);
    }
}

} // namespace torvane
