#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class PlayBox;
class UILabelWriter;
class Widget;

/// An entry's three medal thresholds, with its record and its last score, which is counted up.
class ChallengerResultManager : public Behaviour {
public:
    Handle<UILabelWriter> goldLabel, silverLabel, bronzeLabel;
    /// These three are optional.
    Handle<UILabelWriter> currentRecordLabel, lastRecordLabel, message;
    Handle<Widget> goldCheck, silverCheck, BronzeCheck;
    float animationTime = 1;
    Color successCheckColor{0, 1, 0, 1};
    Color failCheckColor = Color::Grey(0.5f);

    void init(std::shared_ptr<PlayBox> entry, bool animated);
    void colorizeCheck();

private:
    Routine animate();

    std::shared_ptr<PlayBox> playBox;
};

} // namespace torvane
