#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// The tail hook's trigger: catches the first wire that it meets while the aircraft rolls on deck.
class Hook : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace torvane
