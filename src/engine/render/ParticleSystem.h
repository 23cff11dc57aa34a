#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// Two bounds between which each particle draws its own value.
struct Spread {
    float Min = 0, Max = 0;
    constexpr Spread(float value = 0) : Min(value), Max(value) {}
    constexpr Spread(float min, float max) : Min(min), Max(max) {}
};

/// How an effect looks and moves. Lengths are metres, times seconds of game time.
struct ParticleStyle {
    enum class Look { Puff, Glow, Streak };

    /// A puff is a soft cloud, lit and blended; a glow adds its light; a streak is stretched along its motion.
    Look Kind = Look::Puff;
    /// Takes the place of the look's own material.
    std::shared_ptr<Material> Surface;
    /// A higher one is drawn later, whatever the distance: flames over their own smoke.
    int Order = 0;
    /// Draws each particle nearer by this many of its radii, at the same size, so that the ground does not slice it.
    float Standoff = 0;

    bool Loop = true;
    float Duration = 1;
    float Rate = 10; ///< Particles a second.
    int Burst = 0;   ///< Particles at the start.
    int MaxParticles = 200;

    /// Particles are born anywhere in this box and leave along the object's +z, within `ConeAngle` degrees of it.
    Vec3 Box;
    float ConeAngle = 15;
    float HollowAngle = 0; ///< None leaves closer to the axis than this.
    Spread Speed = 1;
    /// The share of the emitter's own velocity that they take along.
    float InheritVelocity = 0;
    Vec3 Acceleration; ///< World axes.
    float Drag = 0;
    /// False keeps the particles in the object's space, so that they travel with it.
    bool WorldSpace = true;

    Spread Lifetime = 1;
    Spread Size = 1;
    float Growth = 1; ///< The size at death over the size at birth.
    Spread Spin = 0;  ///< Degrees a second.
    float StreakSeconds = 0.03f;
    Color StartColor;
    Color EndColor = Color{}.WithAlpha(0);
    float FadeIn = 0.1f; ///< As a share of the lifetime.
};

/// Emits and draws particles. It draws nothing from the game's random generator, so effects never change a flight.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle style = {}, bool playOnEnable = false);
    ~ParticleSystem() override;

    ParticleStyle Style;
    bool PlayOnEnable;

    /// These three reach the systems on descendants too. After `Stop` the living particles run out.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    /// Between `Play` and `Stop`, or the end of an effect that does not loop.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnLateFrame(float dt) override;
    void Submit(DrawList& list) override;

private:
    void Start();

    struct State;
    std::unique_ptr<State> state;
};

} // namespace torvane
