#include "content/scenery/Props.h"

#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/model/AircraftModel.h"
#include "content/aircraft/model/Airframe.h"
#include "content/environment/Lamps.h"
#include "content/scenery/ParkedAircraft.h"
#include "content/scenery/Solids.h"
#include "engine/core/Noise.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Halo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/SceneObject.h"
#include "game/quality/QualityMaterials.h"
#include "game/quality/QualitySetDestroy.h"
#include "game/scene/RotateAR3.h"

#include <map>
#include <mutex>

namespace torvane {

namespace {

constexpr float AircraftSight = 2500, BuildingSight = 22'000; ///< m
constexpr float CladdingRepeat = 12;                          ///< m

/// Panels of slightly unequal shade, streaked by the weather.
std::shared_ptr<Material> Cladding() {
    static const auto panels = PaintTexture(128, [](Vec2 uv) {
        const Vec2 panel = uv * Vec2(3, 4);
        const float seam = glm::fract(panel.x) < 0.02f || glm::fract(panel.y) < 0.03f ? 0.08f : 0;
        const float streaks = Noise::Fractal(uv * Vec2(16, 0) + Vec2(0, 0.5f), 2, 5, 16) * glm::fract(panel.y);
        return Color::Grey(0.93f + 0.04f * Noise::Hash(int(panel.x), int(panel.y)) + 0.04f * streaks - seam);
    });
    auto material = Material::Lit();
    material->MainTexture = panels;
    return material;
}

/// The glass's own colour; a frame between panes is that much lighter.
constexpr Color GlassTint = Color::Hex(0x44647E);

/// Panes across u, one to a unit, with a frame at each whole number: the frames hold no light at night. A part
/// without panes keeps to the middle of one.
std::shared_ptr<Material> Glazing() {
    static const auto panes = PaintTexture(64, [](Vec2 uv) {
        const float fromFrame = std::min(uv.x, 1 - uv.x);
        return fromFrame < 0.06f ? Color(1, 0.85f, 0.75f) : Color::Grey(0.5f).WithAlpha(0);
    });
    auto material = Material::Lit({}, 0.6f);
    material->MainTexture = panes;
    material->Set("NightEmission", Color::Hex(0xE8B468));
    return material;
}

/// Divides each upright face of a glazed block into panes about `pitch` wide, a whole number of them across its
/// middle, so that a frame stands near every corner; flat faces and parts without a pitch show one pane throughout.
/// The frames stand upright: across a tapered face the panes are laid out by the width half way up, since a
/// layout that followed the taper would bend each frame where the face's two triangles meet.
Mesh Paned(Mesh mesh, float pitch) {
    if (pitch <= 0) {
        std::ranges::fill(mesh.Uvs, Vec2(0.5f));
        return mesh;
    }
    const Bounds bounds = mesh.CalculateBounds();
    // Half the width half way up, along x (axis 0) or z (axis 2), from the widths of the foot and the top.
    const auto halfAt = [&mesh, &bounds](int axis) {
        float foot = 0, top = 0;
        for (const Vec3 point : mesh.Positions) {
            if (std::abs(point.y - bounds.Min.y) < 1e-3f) foot = std::max(foot, std::abs(point[axis]));
            if (std::abs(point.y - bounds.Max.y) < 1e-3f) top = std::max(top, std::abs(point[axis]));
        }
        return (foot + top) / 2;
    };
    const float halves[] = {halfAt(0), 0, halfAt(2)};
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const Vec3 at = mesh.Positions[i], normal = mesh.Normals[i];
        // A face looking along x runs along z, and the other way round.
        const int axis = std::abs(normal.x) > std::abs(normal.z) ? 2 : 0;
        const float half = halves[axis];
        if (std::abs(normal.y) > 0.8f || half <= 0) {
            mesh.Uvs[i] = Vec2(0.5f);
            continue;
        }
        const float panes = std::max(1.0f, std::round(2 * half / pitch));
        mesh.Uvs[i] = {(at[axis] / half + 1) / 2 * panes, 0.5f};
    }
    return mesh;
}

/// Lays the cladding on each face from the side that it looks to most.
Mesh Clad(Mesh mesh) {
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const Vec3 at = mesh.Positions[i] / CladdingRepeat, facing = glm::abs(mesh.Normals[i]);
        mesh.Uvs[i] = facing.y > 0.8f ? Horizontal(at) : Vec2(facing.x > facing.z ? at.z : at.x, at.y);
    }
    return mesh;
}

/// Darker towards the foot, where less of the sky reaches.
Mesh Grounded(Mesh mesh) {
    const Bounds bounds = mesh.CalculateBounds();
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i)
        mesh.Colors[i] = mesh.Colors[i] * Lerp(0.86f, 1, InverseLerp(bounds.Min.y, bounds.Max.y, mesh.Positions[i].y));
    return mesh;
}

/// What faces the ground, pressed flat onto it.
Mesh ShadeUnder(const Mesh& model) {
    Mesh flat;
    for (Vec3 position : model.Positions) flat.AddVertex({position.x, 0.03f, position.z});
    for (std::size_t i = 0; i < model.Indices.size(); i += 3) {
        const std::uint32_t a = model.Indices[i], b = model.Indices[i + 1], c = model.Indices[i + 2];
        constexpr float SmallestArea = 0.03f;
        const std::vector<Vec3>& at = flat.Positions;
        if (Cross(at[b] - at[a], at[c] - at[a]).y / 2 > SmallestArea) flat.AddTriangle(a, b, c);
    }
    return flat;
}

/// A parked type and the shade under it, made once for each type and wing position: aprons park a few types many times,
/// and every one parked draws these same meshes. A scene's preparation may make them beside the menus; each is made
/// outside the lock, and the first one made kept.
const std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>& ParkedModel(const std::string& id, bool folded) {
    static std::map<std::pair<std::string, bool>, std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>> made;
    static std::mutex guard;
    const std::pair key(id, folded);
    {
        const std::scoped_lock lock(guard);
        if (const auto found = made.find(key); found != made.end()) return found->second;
    }
    auto model = std::make_shared<Mesh>(ParkedAircraftMesh(id, folded));
    auto shade = std::make_shared<Mesh>(ShadeUnder(*model));
    const std::scoped_lock lock(guard);
    return made.try_emplace(key, std::move(model), std::move(shade)).first->second;
}

ParticleStyle Plume(float width, Color color) {
    return {.Rate = 1.2f,
            .MaxParticles = 24,
            .ConeAngle = 8,
            .Speed = {0.3f * width, 0.4f * width},
            .Acceleration = {0.03f * width, 0, 0.01f * width},
            .Lifetime = {11, 15},
            .Size = {0.9f * width, 1.3f * width},
            .Growth = 3.5f,
            .Spin = {-10, 10},
            .StartColor = color,
            .EndColor = color.WithAlpha(0),
            .FadeIn = 0.04f};
}

/// Draws the mesh up to `sight` metres away, if it has anything; the buildings also show in mirrors.
MeshRenderer* Draw(SceneObject& object, Mesh mesh, std::shared_ptr<Material> surface, float sight) {
    if (mesh.Indices.empty()) return nullptr;
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(surface));
    renderer.MaxDistance = sight;
    renderer.Mirrored = sight == BuildingSight;
    return &renderer;
}

/// The paint of the aircraft, matt where the quality profile asks for plain materials, as the flown aircraft's is.
void PaintByQuality(MeshRenderer& aircraft) {
    auto& paint = aircraft.Object().Add<QualityMaterials>();
    paint.materialQuality1 = aircraft.Surface;
    paint.materialQuality0 = std::make_shared<Material>(*aircraft.Surface);
    paint.materialQuality0->Set("Gloss", 0.0f);
}

ParkedAircraft& ShowParkedOnes(SceneObject& object, std::vector<ParkedAircraft::Spot> spots,
                               std::shared_ptr<Material> surface, float sight) {
    auto& renderer = object.Add<ParkedAircraft>();
    renderer.Spots = std::move(spots);
    renderer.Surface = std::move(surface);
    renderer.MaxDistance = sight;
    renderer.Mirrored = false;
    return renderer;
}

SceneObject& AddAt(SceneObject& parent, std::string_view name, const Mat4& pose) {
    SceneObject& child = parent.AddChild(name, pose[3]);
    child.SetLocalRotation(LookRotation(pose[2], pose[1]));
    return child;
}

} // namespace

void Props::Add(std::string_view name, const Mat4& pose, Color color) {
    const Data parts = Data::Load("scenery/props.yaml")[name];
    if (!parts) parts.Fail("no such prop");
    Add(parts, pose, color);
}

void Props::Add(const Data& parts, const Mat4& pose, Color color) {
    for (const Data& part : parts.Items()) {
        const Quat turn = AngleAxis(part["heading"].Or(0.0f), AxisY) * FromEuler(part["turn"].Or(Vec3()));
        const Mat4 own = PoseMatrix({}, turn, part["scale"].Or(Vec3(1)));
        const std::vector<Color> colors = part["colours"].AsList<Color>();
        std::vector<Vec3> places = part["each"].AsList<Vec3>();
        if (places.empty()) places.push_back(part["at"].Or(Vec3()));

        std::size_t made = 0;
        for (Vec3 place : places) {
            for (int copy = 0; copy < part["copies"].Or(1); ++copy, ++made) {
                const Mat4 placed = PoseMatrix(place + part["step"].Or(Vec3()) * float(copy)) * own;
                const Color tint = colors.empty() ? part["colour"].Or(color) : colors[made % colors.size()];
                AddPart(part, pose * placed, tint);
                if (part["mirror"].Or(false)) AddPart(part, pose * PoseMatrix({}, {}, {-1, 1, 1}) * placed, tint);
            }
        }
    }
}

void Props::AddPart(const Data& part, const Mat4& pose, Color color) {
    if (part["spin"]) rotors.push_back({part, pose, color});
    else if (part["use"]) Add(part["use"].As<std::string>(), pose, color);
    else if (part["lamp"]) lamps.push_back({part, pose, color});
    else if (part["smoke"] || part["fire"]) plumes.push_back({part, pose, color});
    else if (part["aircraft"]) Park(part, pose);
    else if (part["glass"].Or(false))
        windows.Append(Paned(Solids::Read(part), part["panes"].Or(0.0f)), pose, GlassTint);
    else walls.Append(Grounded(Solids::Read(part)), pose, color);
}

void Props::Park(const Data& part, const Mat4& pose) {
    blockers.Append(Solids::Block({5, 3, 13}), pose);
    parked.push_back({part, pose, {}});
}

SceneObject& Props::Build(SceneObject& parent, std::string_view name) const {
    SceneObject& object = parent.AddChild(name);
    if (!walls.Indices.empty()) object.Add<Collider>(MeshShape{std::make_shared<Mesh>(walls)});
    // The parked aircraft block on an object of their own, which a carrier hides at the lowest detail: what is not
    // drawn must not be hit.
    if (!parked.empty()) object.AddChild("Aircrafts").Add<Collider>(MeshShape{std::make_shared<Mesh>(blockers)});
    if (Graphics::IsAvailable()) Show(object);
    return object;
}

void Props::Show(SceneObject& object) const {
    if (SliceLength > 0) {
        const auto cladding = Cladding(), glazing = Glazing();
        for (Mesh& slice : Slices(Clad(walls), SliceLength)) Draw(object, std::move(slice), cladding, BuildingSight);
        for (Mesh& slice : Slices(windows, SliceLength)) Draw(object, std::move(slice), glazing, BuildingSight);
    } else {
        Draw(object, Clad(walls), Cladding(), BuildingSight);
        Draw(object, windows, Glazing(), BuildingSight);
    }
    ShowParked(object);
    ShowLamps(object);

    for (const auto& [part, pose, color] : rotors) {
        SceneObject& hub = AddAt(object, "Rotor", pose);
        hub.Add<RotateAR3>().Speed = {0, part["spin"].As<float>(), 0};
        Props blades;
        blades.Add(part["use"].As<std::string>(), Mat4(1), color);
        blades.Show(hub);
    }
    for (const auto& [part, pose, color] : plumes) {
        SceneObject& vent = AddAt(object, "Plume", pose);
        if (const Data fire = part["fire"]) {
            AircraftEffects::AddFire(vent, fire.As<float>());
        } else {
            vent.SetLocalEulerAngles({-90, 0, 0});
            vent.Add<ParticleSystem>(Plume(part["smoke"].As<float>(), color), true);
        }
        if (const Data detail = part["detail"]) {
            auto& lowered = vent.Add<QualitySetDestroy>();
            lowered.DestroyIfQualityGlobalLevelUnder = detail.As<int>();
            lowered.disableMode = QualitySetDestroy::QualitySetDisableMode::Destroy;
        }
    }
}

void Props::PrepareParked() const {
    std::vector<std::string> types;
    types.reserve(parked.size());
    for (const Fitting& spot : parked) types.push_back(spot.Part["aircraft"].As<std::string>());
    Airframe::Prepare(types);
    for (const Fitting& spot : parked)
        ParkedModel(spot.Part["aircraft"].As<std::string>(), spot.Part["folded"].Or(false));
}

// On their own object, whose one renderer the paint is chosen for, and which a carrier hides with the shade at the
// lowest detail. Each one parked draws its type's meshes, rather than a copy of them merged with the others, which
// would hold every vertex in memory once more.
void Props::ShowParked(SceneObject& object) const {
    if (parked.empty()) return;
    PrepareParked();
    std::vector<ParkedAircraft::Spot> aircraft, shades;
    for (const Fitting& spot : parked) {
        const auto& [model, under] =
            ParkedModel(spot.Part["aircraft"].As<std::string>(), spot.Part["folded"].Or(false));
        aircraft.push_back({model, spot.Pose});
        shades.push_back({under, spot.Pose});
    }
    SceneObject& shown = *object.FindChild("Aircrafts");
    PaintByQuality(ShowParkedOnes(shown, std::move(aircraft), AircraftPaint(), AircraftSight));
    ShowParkedOnes(shown.AddChild("Shade"), std::move(shades), Material::Lit(Color::Hex(0x2A2D33)), AircraftSight / 3);
}

void Props::ShowLamps(SceneObject& object) const {
    Halo *steady = nullptr, *blinking = nullptr;
    for (const auto& [part, pose, color] : lamps) {
        const bool blinks = part["blink"].Or(false);
        Halo*& halo = blinks ? blinking : steady;
        if (!halo) halo = blinks ? &AddBlinkingLamps(object, "Beacons", 1.6f, 0.5f) : &AddNightLamps(object, "Lamps");
        halo->AddLamp(pose[3], color, part["lamp"].As<float>());
    }
}

} // namespace torvane
