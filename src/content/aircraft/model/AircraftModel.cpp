/*
 * Turns an airframe, a list of pieces with parents, pivots and roles, into either a rigged
 * hierarchy or one merged mesh. For the hierarchy, Build makes the root, and Rigger mounts each
 * piece on its parent and files it in the model by role; Build then adds the gear and refuelling
 * clips and sets the stance. ParkedAircraftMesh skips the rig and bakes a still aircraft, its
 * wings folded if asked. Rigged models take their main material from AircraftPaint, which shares
 * one picture of panel lines among all of them.
 */
#include "content/aircraft/model/AircraftModel.h"

#include "aircraft/effects/AircraftLamp.h"
#include "content/aircraft/model/Airframe.h"
#include "engine/core/Noise.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animation.h"

namespace torvane {

namespace {

using Role = Piece::Role;

constexpr float GearSeconds = 5, ProbeSeconds = 2;

/// Courses of panels, each of its own length and shade, with a seam between them.
Image PanelLines() {
    constexpr int Size = 512, Course = Size / 8, ShortestPanel = 64, LongestPanel = 190;
    Image image(Size, Size);
    for (int course = 0; course < Size / Course; ++course)
        for (int left = 0, panel = 0; left < Size; ++panel) {
            int right = left + RoundToInt(Lerp(ShortestPanel, LongestPanel, Noise::Hash(course, panel)));
            // A panel that would leave less than 64 pixels runs on to the edge, so no sliver
            // remains and the course ends at exactly 512. From 400, a length of 100 would stop at
            // 500 and is stretched to 512. The last panel can so exceed the longest length.
            if (right > Size - ShortestPanel) right = Size;
            const float shade = left + course == 0 ? 1 : Lerp(0.94f, 1, Noise::Hash(course, panel, 1));
            for (int y = 0; y < Course; ++y)
                for (int x = left; x < right; ++x)
                    image.At(x, course * Course + y) = Pixel::From(Color::Grey(x == left || y == 0 ? 0.68f : shade));
            left = right;
        }
    return image;
}

std::string_view NameOf(Role role) {
    // The names follow the order of Role's enumerators, because the role is the index. The
    // assertion compares only the count and takes Beacon as the last role, so a new role needs its
    // name at the same position.
    constexpr std::string_view Names[] = {
        "Hull",    "Aileron", "Tailplane", "Rudder",        "Flap",        "Slat",       "AirBrake", "SwingWing",
        "WingTip", "Gear",    "GearPart",  "NoseStrut",     "MainStrut",   "ExtraStrut", "Tyre",     "LandingLight",
        "Hook",    "HookTip", "Probe",     "ProbeTip",      "Tanks",       "Glow",       "Flame",    "SwivelNozzle",
        "Door",    "Fan",     "Propeller", "PropellerDisc", "RocketFlame", "Beacon"};
    static_assert(std::size(Names) == std::size_t(Role::Beacon) + 1);
    return Names[static_cast<int>(role)];
}

/// Makes an airframe's pieces into scene objects, and files them in the model.
class Rigger {
public:
    Rigger(AircraftModel& model, const Airframe& airframe) : model(model), airframe(airframe) {
        for (const Piece& piece : airframe.Pieces) {
            // The first piece becomes the model's root itself. Each later piece must come after
            // its parent in the list, since Mount looks the parent up among the objects already
            // made.
            SceneObject& object = objects.empty() ? *model.Root : Mount(piece);
            objects.push_back(&object);
            if (piece.Paintwork) object.Add<MeshRenderer>(piece.Paintwork, MaterialOf(piece.Kind));
            if (piece.Glass) object.AddChild("Glass").Add<MeshRenderer>(piece.Glass, Material::Lit({}, 0.95f));
            File(piece, object);
        }
    }

    /// Poses either the probe, which is stowed at 0, or the gear, which is stowed at 1.
    std::function<void(float)> Clip(bool probe) const {
        // The clip outlives this Rigger, so it carries its own handles, motions and slides. A
        // slide is turned into the piece's own frame, because that is the frame in which the
        // moving object sits.
        std::vector<std::tuple<Handle<SceneObject>, Piece::Motion, Vec3>> tracks;
        for (const Piece& piece : airframe.Pieces)
            if (piece.Stowing && (piece.Kind == Role::Probe) == probe)
                tracks.emplace_back(objects[&piece - airframe.Pieces.data()], *piece.Stowing,
                                    Inverse(piece.Frame) * piece.Stowing->Slide);
        return [tracks, probe](float progress) {
            for (const auto& [object, motion, slide] : tracks) {
                // `From` and `To` let parts move in turn within one clip. With 0.2 and 0.6, a gear
                // part stays put until 0.2, is halfway at 0.4 and is stowed from 0.6 on. The probe
                // runs the other way: progress 0 stows it and 1 extends it.
                const float stowed = SmoothStep(motion.From, motion.To, probe ? 1 - progress : progress);
                object->SetLocalEulerAngles({motion.Degrees * stowed, 0, 0});
                object->SetLocalPosition(slide * stowed);
            }
        };
    }

private:
    SceneObject& Mount(const Piece& piece) const {
        const Piece& parent = airframe.Pieces[piece.Parent];
        const Quat toParent = Inverse(parent.Frame);
        // The mount holds the resting place and axes, and its child does the moving, so zero
        // angles and a zero position always mean the rest pose and clips can simply overwrite
        // them. Pivots share the aircraft's axes: with an unturned parent at (2, 0, 0), a pivot at
        // (5, 0, -1) gives an offset of (3, 0, -1).
        SceneObject& mount = objects[piece.Parent]->AddChild("Mount", toParent * (piece.Pivot - parent.Pivot));
        mount.SetLocalRotation(toParent * piece.Frame);
        return mount.AddChild(NameOf(piece.Kind));
    }

    std::shared_ptr<Material> MaterialOf(Role role) const {
        switch (role) {
        // All glows of one model share a material, as do its flames, but each Rigger makes its own
        // pair, so brightening one aircraft's glow leaves the others alone.
        case Role::Glow: return glow;
        case Role::Flame:
        case Role::RocketFlame: return flame;
        case Role::PropellerDisc: return Material::Translucent("Lit", Blend::Alpha);
        default: return model.MainMaterial;
        }
    }

    AircraftModel::Wheel& WheelOf(const Piece& strut) const {
        if (strut.Kind == Role::NoseStrut) return model.NoseWheel;
        // The latest extra wheel is the right one only if each extra strut is followed by its tyre
        // before the next extra strut appears.
        if (strut.Kind == Role::ExtraStrut) return model.ExtraWheels.back();
        return strut.IsLeft() ? model.LeftWheel : model.RightWheel;
    }

    void File(const Piece& piece, SceneObject& object) const {
        const bool left = piece.IsLeft();
        switch (piece.Kind) {
        case Role::Aileron: (left ? model.AileronLeft : model.AileronRight) = &object; break;
        case Role::Tailplane: (left ? model.TailplaneLeft : model.TailplaneRight) = &object; break;
        case Role::SwingWing: (left ? model.WingLeft : model.WingRight) = &object; break;
        case Role::Door: (left ? model.DoorsLeft : model.DoorsRight).emplace_back(&object); break;
        case Role::Rudder: model.Rudders.emplace_back(&object); break;
        case Role::Flap: model.Flaps.emplace_back(&object); break;
        case Role::Slat: model.Slats.emplace_back(&object); break;
        case Role::AirBrake: model.AirBrakes.emplace_back(&object); break;
        case Role::Glow: model.EngineGlows.emplace_back(&object); break;
        case Role::SwivelNozzle: model.SwivelNozzles.emplace_back(&object); break;
        case Role::Propeller: model.Propellers.emplace_back(&object); break;
        case Role::Gear: model.Gear = &object; break;
        case Role::Hook: model.Hook = &object; break;
        case Role::HookTip: model.HookTip = &object; break;
        case Role::Probe: model.Probe = &object; break;
        case Role::ProbeTip: model.ProbeTip = &object; break;
        case Role::Fan: model.Fan = &object; break;
        case Role::Tyre: WheelOf(airframe.Pieces[piece.Parent]).Tyre = &object; break;
        // The entry must be appended before WheelOf runs, since WheelOf takes the last one.
        case Role::ExtraStrut: model.ExtraWheels.emplace_back(); [[fallthrough]];
        case Role::NoseStrut:
        case Role::MainStrut: WheelOf(piece).Strut = &object; break;
        case Role::Tanks: model.Tanks.emplace_back(Hidden(object)); break;
        case Role::Flame:
            (left ? model.FlameLeft : model.FlameRight) = Hidden(object);
            object.SetLocalScale({1.6f, 1.5f, 1.6f});
            break;
        case Role::RocketFlame:
            model.RocketFlames.emplace_back(Hidden(object));
            object.SetLocalScale({0.11f, 1, 0.11f});
            break;
        case Role::WingTip:
            (left ? model.WingTipLeft : model.WingTipRight) = &object;
            object.Add<AircraftLamp>(left ? AircraftLamp::Port : AircraftLamp::Starboard);
            break;
        case Role::Beacon: object.Add<AircraftLamp>(AircraftLamp::Beacon); break;
        case Role::LandingLight: object.Add<AircraftLamp>(AircraftLamp::Landing); break;
        // These roles need no entry in the model. They are listed instead of left to a default, so
        // that a compiler that warns about unhandled enumerators can point out a new role here.
        case Role::Hull:
        case Role::GearPart:
        case Role::PropellerDisc: break;
        }
    }

    // For parts that appear only on demand, such as tanks and flames: the model keeps the pointer
    // by which they are activated later.
    static SceneObject* Hidden(SceneObject& object) {
        object.SetActive(false);
        return &object;
    }

    AircraftModel& model;
    const Airframe& airframe;
    std::vector<SceneObject*> objects; ///< By the index of their piece.
    // With an alpha of 0, the glow is invisible until something raises it.
    std::shared_ptr<Material> glow = Material::Translucent("UnlitFog", Blend::Additive, Color{}.WithAlpha(0));
    std::shared_ptr<Material> flame = Material::Translucent("Flame", Blend::Additive);
};

void TakeStance(const AircraftModel& model, AircraftModel::Stance stance) {
    // The pieces are laid out as parked, with the struts compressed, so that stance needs no
    // change. The others let the wheels hang 0.15 m lower, and Flying also hides the gear. A model
    // with gear must have a strut for its nose, left and right wheels.
    if (!model.Gear || stance == AircraftModel::Stance::Parked) return;
    std::vector wheels{model.NoseWheel, model.LeftWheel, model.RightWheel};
    wheels.insert(wheels.end(), model.ExtraWheels.begin(), model.ExtraWheels.end());
    for (const AircraftModel::Wheel& wheel : wheels) wheel.Strut->SetLocalPosition(AxisY * -AircraftGeometry::WheelSag);
    model.Gear->SetActive(stance != AircraftModel::Stance::Flying);
}

/// Swings the outer wings up and over the fold, with what they carry.
void FoldWings(Skin& skin, Vec3 fold) {
    Skin wings;
    // Each wing or missile face is copied out as it is erased, so that the cut below touches
    // nothing else, such as a tail that reaches beyond the fold.
    std::erase_if(skin.Faces, [&](const Face& face) {
        const bool folds = face.Element == "wing" || face.Element == "missile";
        if (folds) wings.Faces.push_back(face);
        return folds;
    });
    for (float side : {1.0f, -1.0f}) {
        const Vec3 hinge(side * fold.x, fold.y, 0);
        Skin outer = wings.CutOff([&](Vec3 point) { return side * point.x - fold.x; });
        // The outer part turns 100 degrees about the fold, 10 past upright: a point 2 m outside
        // the hinge ends up 1.97 m above it and 0.35 m inboard. The sign of the side mirrors the
        // turn on the left.
        skin.Append(outer.Transform(PoseMatrix(hinge, AngleAxis(side * 100, AxisZ)) * PoseMatrix(-hinge)));
    }
    // What the two cuts left, the inner wings, goes back unmoved.
    skin.Append(wings);
}

} // namespace

AircraftModel AircraftModel::Build(SceneObject& parent, std::string_view id, Stance stance) {
    const Airframe& airframe = Airframe::Of(id);
    AircraftModel model{.MainMaterial = AircraftPaint(), .HasTailerons = airframe.HasTailerons};
    parent.BuildChild("Model", [&](SceneObject& root) {
        // The root must be set before the Rigger is made, whose constructor puts the first piece
        // on it.
        model.Root = &root;
        const Rigger rigger(model, airframe);
        auto& animation = root.Add<Animation>();
        animation.AddClip("gear", GearSeconds, rigger.Clip(false));
        animation.AddClip("refuel", ProbeSeconds, rigger.Clip(true));
        // The pieces rest with the probe extended, so it is stowed here at once. The gear needs no
        // such step, for its rest pose is down.
        animation.Sample("refuel", 0);
        // Only the probe's own mesh is switched off; its object stays active. A type without a
        // probe, or with one that has no mesh, passes by.
        if (auto* probe = model.Probe ? model.Probe->Get<MeshRenderer>() : nullptr) probe->SetEnabled(false);
        TakeStance(model, stance);
    });
    return model;
}

Mesh ParkedAircraftMesh(std::string_view id, bool foldWings) {
    constexpr float ParkingSweep = 48;
    const Airframe& airframe = Airframe::Of(id);
    // Swinging wings are swept to 48 degrees when folding is asked for, and types with a fold line
    // have their outer wings turned up as well.
    Skin skin = airframe.Merged(true, foldWings ? ParkingSweep : 0);
    if (foldWings && airframe.Fold) FoldWings(skin, *airframe.Fold);
    // Raising the mesh by the parked height puts the ground at y = 0, so it can be placed directly
    // on a deck.
    return skin.Transform(PoseMatrix(AxisY * airframe.Geometry.ParkedHeight)).ToMesh();
}

std::shared_ptr<Material> AircraftPaint() {
    // The picture is drawn once, on the first call, and shared from then on. The material is new
    // each time, so repainting one aircraft does not change the rest.
    static const auto panels = std::make_shared<Texture>(PanelLines());
    auto paint = Material::Lit({}, 0.3f);
    paint->MainTexture = panels;
    return paint;
}

} // namespace torvane
