#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace torvane {

class Label;

/// A label that types its text out at a steady rate, to the sound of typing, and goes away when its time is up.
class MenuMessage : public Behaviour {
public:
    /// How long a message with no duration of its own stays.
    static constexpr float Forever = 2000;

    Handle<torvane::Label> Label;
    float CharsPerSecond = 40;

    /// Both in seconds; a duration that is not positive keeps the message for good.
    void DisplayMessage(std::string_view text, float duration) { DisplayMessage(text, duration, 0); }
    void DisplayMessage(std::string_view text, float seconds, float wait);

    void OnFrame(float dt) override;

private:
    std::string messageText;
    float timeElapsed = 0, delay = 0, duration = Forever, lastTime = 0;
};

} // namespace torvane
