#pragma once

#include "aircraft/types/PropellerAircraft.h"

namespace torvane {

/// The transport, with take-off rockets that burn once a flight.
class Aircraft_C130 : public PropellerAircraft {
public:
    static constexpr float BurnSeconds = 15;

    std::vector<Handle<ParticleSystem>> jatos;
    Parts jatoburns;
    Handle<AudioSource> AudioJATO;

    void OnStep(float dt) override;
    void InitReplay(const ObjectFrame& frame) override;

    void Rocket();
    void StopRocket();

private:
    void OnPausedChanged() override;
    void ShowRockets();
    void IgniteRockets(bool burning);

    bool jatoActive = false;
};

} // namespace torvane
