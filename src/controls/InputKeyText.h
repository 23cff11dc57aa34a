#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace torvane {

class Label;

/// Shows one of the player's keys on the settings screen and, once clicked, takes the next key in its place.
class InputKeyText : public Behaviour {
public:
    std::string KeyPrefCode; ///< The setting of one of `InputKeys::All`.
    Handle<Label> LblKey;

    void changeClick();
    bool IsChanging() const { return changing; }

    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    void ShowKey() const;

    bool changing = false;
    std::uint64_t clickedInFrame = 0;
};

} // namespace torvane
