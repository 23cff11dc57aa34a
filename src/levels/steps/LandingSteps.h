#pragma once

#include "levels/steps/LevelStep.h"

namespace torvane {

/// Come to a stop, anywhere. The kinds derived from it ask for a certain place.
class LevelStep_Landing : public LevelStep {
public:
    /// Said in place of the message, which asks for the gear, once the gear is on its way down.
    std::optional<TextMessageEntity> GearDownMessage;

    /// Clears the aircraft to land, and asks for the gear only while it is up.
    LevelStep_Landing& ClearsToLand();
    void Update(float dt) override;
    void DisplayStartMessage() const override;

protected:
    virtual bool HasLanded() const;
    virtual void Land() { AccomplishAndClear(); }
};

/// On the paving of the target airbase.
class LevelStep_LandingAirbase : public LevelStep_Landing {
public:
    static bool IsParkedAt(std::string_view airbase);

protected:
    bool HasLanded() const override;
    void Land() override;
};

/// On the road to the target airbase's hangar.
class LevelStep_LandingHangar : public LevelStep_LandingAirbase {
    bool HasLanded() const override;
};

class LevelStep_LandingCarrier : public LevelStep_Landing {
    bool HasLanded() const override;
};

class LevelStep_LandingWater : public LevelStep_Landing {
    bool HasLanded() const override;
    void Land() override { Accomplish(); }
};

/// For a second, within `Distance` of the target.
class LevelStep_LandingNear : public LevelStep_Landing {
public:
    void Update(float dt) override;

private:
    float timeleft = 1;
};

/// Touch the runway without slowing down, and climb to `Distance` again.
class LevelStep_TouchAndGo : public LevelStep {
public:
    static constexpr float LeastSpeed = 50; ///< m/s

    void Init() override;
    void Update(float dt) override;
    bool HasTouched() const { return touched; }

private:
    bool touched = false;
};

} // namespace torvane
