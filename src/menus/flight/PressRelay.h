#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/TouchArea.h"

namespace torvane {

/// Reports the press and the release of its object's touch area, for a button that does something while it is held.
class PressRelay : public Behaviour, public PointerListener {
public:
    explicit PressRelay(std::function<void(bool pressed)> report) : report(std::move(report)) {}

    void OnPress(bool pressed) override { report(pressed); }

private:
    std::function<void(bool)> report;
};

} // namespace torvane
