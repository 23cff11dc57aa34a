#pragma once

#include "cockpit/GUI_UpdateEvery.h"
#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <memory>
#include <string>

namespace torvane {

class Sprite;
class Texture;

/// The deck's optical landing aid: no guidance, high, on the glide path or low. On an approach beam it shows the
/// beam's guidance instead, once the aircraft is in range, towards the runway and lined up.
class GUIIflols : public Behaviour {
public:
    enum State { None = -1, High = 0, OnPath = 1, Low = 2 };
    static constexpr float Range = 6000; ///< Metres from the approach marker.
    static constexpr float MaxTurn = 20; ///< Degrees off the landing direction.
    static constexpr float LowBelow = 2.5f, HighAbove = 5;
    static constexpr float OnBeam = 0.25f; ///< Of the beam's half height, either side of its centre.

    std::array<std::shared_ptr<Texture>, 4> Iflols;
    std::array<std::string, 4> SpriteIFLOLS{"IFLOLS_0", "IFLOLS_1", "IFLOLS_2", "IFLOLS_3"};

    /// What the aid shows now.
    static State Reading();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Handle<Sprite> sprite;
    int iflolsState = None;
};

/// The light of the step's altitude limit: none, kept, or exceeded.
class GUIIls : public Behaviour {
public:
    std::array<std::shared_ptr<Texture>, 4> ILS;
    std::array<std::string, 4> SpriteILS{"RADAR_0", "RADAR_1", "RADAR_2", "RADAR_3"};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Handle<Sprite> sprite;
    int ilsState = 0;
};

/// What an approach beam says: towards the runway or away from it, whether lined up, and the height and the speed
/// to fly there. Hidden out of the beam's range, and where the approach has no beam.
class GUIApproachBeam : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};

/// Folds an approach's deviation into -90..90, which the alignment bars show.
float FoldedDeviation(float degrees);

/// The radar scope: turned toward the target, with its blip, or with the runway and the alignment bar on an approach.
class GUIRadarHeading : public Behaviour {
public:
    Handle<SceneObject> Target, Runway, HAlign;
    float Factor = 50000; ///< Metres to one unit of the scope's radius.
    float Limit = 0.06f;  ///< Metres beyond which the blip is hidden.

    void OnStep(float dt) override;
};

/// A blip alone.
class GUIRadarTarget : public Behaviour {
public:
    float Factor = 50000;
    float Limit = 0.06f;

    void OnStep(float dt) override;
};

/// The compass's pointer toward the target.
class GUI_Compass_Target : public Behaviour {
public:
    Handle<Sprite> PointTo;

    void OnStep(float dt) override;
};

/// The compass's pointer along the runway of the approach, with its alignment bar.
class GUI_Compass_Target_Heading : public Behaviour {
public:
    Handle<Sprite> HAlign; ///< May be absent.

    void OnCreate() override;
    void OnStep(float dt) override;

private:
    Handle<Sprite> sprite;
};

} // namespace torvane
