#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Types the text of its object's label letter by letter, in real time. The label holds the whole text throughout, so
/// no word jumps to the next line as it grows.
class UILabelWriter : public Behaviour {
public:
    /// Typed whenever the object is shown, unless it is empty.
    std::string LocalizationKey;
    int charPerSecond = 40;

    void setText(std::string_view text, bool animate);

    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    float timeStart = 0;
    bool animation = false;
};

} // namespace torvane
