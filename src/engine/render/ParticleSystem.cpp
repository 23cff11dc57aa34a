/*
 * Simulates particles on the processor and draws them as one mesh of quads. Play, Stop and Emit
 * only change flags and counts in the shared state; OnLateFrame turns those into particles, and
 * Submit builds the quads anew for the view it is given. In a frame the living particles are
 * shifted, advanced and weeded out before new ones are born, since a new one is advanced by its
 * own age. Play, Stop and Clear also reach the systems under the object, while Emit and IsPlaying
 * concern this one alone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Noise.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

#include <random>

namespace torvane {

namespace {

/// A longer move in one frame is a teleport or a shift of the world's origin, in metres.
constexpr float LongestMove = 1000;

// Position and Velocity are in world space or in the object's frame, as the style's WorldSpace
// says. Angle is in degrees and Spin in degrees per second.
struct Particle {
    Vec3 Position, Velocity;
    float Age, Lifetime, Size, Angle, Spin;
};

std::shared_ptr<Material> MakeLook(Blend blending, float roughness) {
    auto material = Material::Translucent("Particle", blending);
    material->MainTexture = PaintTexture(64,
                                         [&](Vec2 uv) {
                                             const float lumps = roughness * Noise::Fractal(uv * 4.0f, 3, 7);
                                             const float body = 1 - SmoothStep(0, 0.48f, Distance(uv, Vec2(0.5f)));
                                             // Squaring draws an additive glow in towards its
                                             // middle. Otherwise the noise counts for more at the
                                             // rim than in the middle, its factor being 0.6 where
                                             // `body` is 1 and nearly 2.2 where it is close to 0,
                                             // which gives ragged edges round a solid core.
                                             const float alpha = blending == Blend::Additive
                                                                     ? body * body
                                                                     : body * (1 + lumps * (2.2f - 1.6f * body));
                                             return Color::Grey(Clamp01(0.96f + 0.2f * lumps), Clamp01(alpha));
                                         },
                                         {.Repeat = false, .Mipmaps = false});
    return material;
}

/// Rain and snow: thousands at once, each a soft ellipse that the shader draws without a picture.
std::shared_ptr<Material> MakeStreak() {
    auto material = Material::Translucent("Particle", Blend::Alpha);
    material->Set("Streak", 1.0f);
    return material;
}

const Material& SurfaceOf(const ParticleStyle& style) {
    // Built once, on first use. Kind is the index, so the order must follow that of
    // ParticleStyle::Look.
    static const std::array looks{MakeLook(Blend::Alpha, 1), MakeLook(Blend::Additive, 0), MakeStreak()};
    return style.Surface ? *style.Surface : *looks[std::size_t(style.Kind)];
}

} // namespace

struct ParticleSystem::State {
    std::vector<Particle> Particles;
    std::minstd_rand Dice;
    bool Playing = false;
    float Elapsed = 0;
    /// The part of a particle that the rate has earned so far.
    float Owed = 0;
    /// Kept until the next frame, so that they come from where the object is drawn.
    int Requested = 0;
    // Empty after a start or an idle frame, so that the next frame measures no movement.
    std::optional<Vec3> LastPlace;
    Vec3 EmitterVelocity;
    glm::dvec3 KnownShift;
    Mesh Quads;

    float Roll(Spread spread) { return Lerp(spread.Min, spread.Max, std::generate_canonical<float, 24>(Dice)); }
    void Advance(Particle& particle, const ParticleStyle& style, Vec3 acceleration, float dt) const;
    void Spawn(const ParticleStyle& style, const Transform::DrawnPose& pose, float age);
};

void ParticleSystem::State::Advance(Particle& particle, const ParticleStyle& style, Vec3 acceleration, float dt) const {
    // With no acceleration, two half steps lose as much speed to drag as one whole step, so the
    // frame rate does not change the drag.
    particle.Velocity = (particle.Velocity + acceleration * dt) * std::exp(-style.Drag * dt);
    particle.Position += particle.Velocity * dt;
    particle.Age += dt;
}

// A particle born `age` ago starts where the emitter then was, so that a fast one leaves an even stream.
void ParticleSystem::State::Spawn(const ParticleStyle& style, const Transform::DrawnPose& pose, float age) {
    // At the limit a birth is dropped, not put off to a later frame.
    if (std::ssize(Particles) >= style.MaxParticles) return;
    // Rolling the cosine evenly, not the angle, spreads the directions evenly over the cone
    // instead of crowding them round its axis. HollowAngle is the inner edge that stays empty.
    const float forward = Roll({CosDeg(style.ConeAngle), CosDeg(style.HollowAngle)}), around = Roll({0, 360});
    // The root keeps the direction at unit length: 0.6 forward leaves 0.8 sideways.
    const Vec3 direction{Vec2(CosDeg(around), SinDeg(around)) * std::sqrt(1 - forward * forward), forward};
    const Spread side{-0.5f, 0.5f};
    Particle particle{.Position = style.Box * Vec3{Roll(side), Roll(side), Roll(side)},
                      .Velocity = direction * Roll(style.Speed),
                      .Lifetime = Roll(style.Lifetime),
                      .Size = Roll(style.Size),
                      .Angle = Roll({0, 360}),
                      .Spin = Roll(style.Spin)};
    if (style.WorldSpace) {
        // At 50 m/s an age of 0.01 s starts the particle half a metre behind the emitter.
        particle.Position = Vec3(pose.Position) + pose.Rotation * particle.Position - EmitterVelocity * age;
        particle.Velocity = pose.Rotation * particle.Velocity + EmitterVelocity * style.InheritVelocity;
    }
    // Age starts at zero and becomes `age` here; drag acts over this first part step, acceleration
    // does not.
    Advance(particle, style, {}, age);
    Particles.push_back(particle);
}

ParticleSystem::ParticleSystem(ParticleStyle style, bool playOnEnable)
    : Style(std::move(style)), PlayOnEnable(playOnEnable), state(std::make_unique<State>()) {
    // Seeding from the id keeps systems of one style from rolling in step.
    state->Dice.seed(std::uint32_t(Id() * 2654435761u));
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Start() {
    // A looping system that already plays is left alone, so repeated calls do not repeat its
    // burst; one that does not loop starts over, and its living particles stay.
    if (state->Playing && Style.Loop) return;
    state->Playing = true;
    state->Elapsed = 0;
    state->LastPlace.reset();
    state->Requested = Style.Burst;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    // Only the steady rate ends: living particles run out their lifetimes, and those already
    // requested are still born.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->state->Playing = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // Playing is untouched, so a running system goes on emitting.
        system->state->Particles.clear();
        system->state->Requested = 0;
    }
}

void ParticleSystem::Emit(int count) {
    state->Requested = std::min(state->Requested + count, Style.MaxParticles);
}

bool ParticleSystem::IsPlaying() const {
    return state->Playing;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Particles left from the last time it was enabled would otherwise show again.
    state->Particles.clear();
    state->LastPlace.reset();
    if (PlayOnEnable) Start();
}

void ParticleSystem::OnLateFrame(float dt) {
    if (state->Playing) {
        // The last frame earns only the time that is left: with Duration 1, Elapsed 0.98 and dt
        // 0.05, that is 0.02 s.
        const float emitting = Style.Loop ? dt : std::min(dt, Style.Duration - state->Elapsed);
        state->Owed += Style.Rate * emitting;
        state->Elapsed += dt;
        state->Playing = Style.Loop || state->Elapsed < Style.Duration;
    }
    // Whole particles are born now and the fraction waits: a Rate of 50 over 0.03 s earns 1.5, so
    // one is born and 0.5 stays owed.
    const int due = int(state->Owed), requested = std::exchange(state->Requested, 0);
    state->Owed -= due;
    // Forgetting the place while idle keeps a move made meanwhile from counting as the emitter's
    // speed later.
    if (!Graphics::IsAvailable() || (!state->Playing && state->Particles.empty() && due + requested == 0))
        return state->LastPlace.reset();

    const Transform::DrawnPose pose = Object().Drawn();
    // Only the change since the last shift seen is applied. Particles in the object's frame need
    // none, as they move with the object.
    const Vec3 shift = Graphics::WorldShift() - std::exchange(state->KnownShift, Graphics::WorldShift());
    if (Style.WorldSpace)
        for (Particle& particle : state->Particles) particle.Position += shift;
    const Vec3 place = pose.Position, moved = place - state->LastPlace.value_or(place);
    state->LastPlace = place;
    // A zero dt cannot be divided by, and after a jump the earlier velocity stands.
    if (dt > 0 && Length(moved) < LongestMove) state->EmitterVelocity = moved / dt;

    // Acceleration is given in world space; turning it into the object's frame keeps its direction
    // in the world however the object is turned.
    const Vec3 acceleration = Style.WorldSpace ? Style.Acceleration : Inverse(pose.Rotation) * Style.Acceleration;
    for (Particle& particle : state->Particles) state->Advance(particle, Style, acceleration, dt);
    // Done before the births, so that the dead free their places under MaxParticles.
    std::erase_if(state->Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    for (int i = 0; i < requested; ++i) state->Spawn(Style, pose, 0);
    // Counts down from the oldest: with 2 due, 0.25 owed and a Rate of 100, the ages are 0.0125 s
    // and 0.0025 s. A Rate of 0 leaves nothing due, so the division is not reached.
    for (int i = due; i-- > 0;) state->Spawn(Style, pose, std::min((i + state->Owed) / Style.Rate, dt));
}

void ParticleSystem::Submit(DrawList& list) {
    if (state->Particles.empty()) return;
    const Viewpoint& view = list.View();
    const Transform::DrawnPose pose = Object().Drawn();
    const Quat turn = Style.WorldSpace ? Quat() : pose.Rotation;
    const glm::dvec3 origin = (Style.WorldSpace ? glm::dvec3() : pose.Position) - view.Eye;

    Mesh& quads = state->Quads;
    quads.Clear();
    for (const Particle& particle : state->Particles) {
        const Vec3 center = origin + glm::dvec3(turn * particle.Position);
        const float life = particle.Age / particle.Lifetime;
        // Growth is quick at first and then slows: at half its life a particle has done 0.75 of
        // it, so a Growth of 3 makes it 2.5 times its first size.
        const float radius = particle.Size * Lerp(1, Style.Growth, life * (2 - life)) / 2;
        Color color = Lerp(Style.StartColor, Style.EndColor, life);
        // FadeIn is a share of the life; at 0 the test fails, and nothing is divided by it.
        if (life < Style.FadeIn) color.a *= life / Style.FadeIn;
        // Fading out what the eye is about to enter hides the pop, and spares filling the screen with it.
        color.a *= InverseLerp(radius * 0.7f, radius * 2, Length(center));
        if (color.a < 0.004f) continue;

        Vec3 right, up;
        if (Style.Kind == ParticleStyle::Look::Streak) {
            // Half the path flown in StreakSeconds, to each side of the centre; the radius is
            // added at both ends. At 10 m/s, 0.02 s and a radius of 0.01 the streak is 0.22 m
            // long.
            const Vec3 motion = turn * particle.Velocity * (Style.StreakSeconds / 2);
            right = Normalized(Cross(motion, center)) * radius;
            up = motion + Normalized(motion) * radius;
        } else {
            const float angle = particle.Angle + particle.Spin * particle.Age;
            const Vec2 arm = Vec2(CosDeg(angle), SinDeg(angle)) * radius;
            // The view's own axes turned by the angle, with `up` a quarter turn from `right`, so
            // the quad stays square and faces the view.
            right = view.Axes[0] * arm.x + view.Axes[1] * arm.y;
            up = view.Axes[1] * arm.x - view.Axes[0] * arm.y;
        }
        // Pulling all corners towards the eye by one factor keeps their place in a perspective
        // picture but brings their depth nearer, in front of surfaces the quad would cut into.
        // Radius 1, Standoff 1 and 4 m give 0.75; the floor is half the distance.
        const float nearer = std::max(0.5f, 1 - Style.Standoff * radius / Length(center));
        const auto first = std::uint32_t(quads.Positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec3 offset = right * corner.x + up * corner.y;
            quads.AddVertex((center + offset) * nearer, Normalized(offset), corner * 0.5f + 0.5f, color);
        }
        quads.AddQuad(first, first + 1, first + 2, first + 3);
    }
    quads.Touch();
    // The vertices are already relative to the eye, so the mesh is placed there without a turn.
    list.Add(quads, SurfaceOf(Style), {view.Eye}, Style.Order);
}

} // namespace torvane
