#pragma once

#include "content/aircraft/model/AircraftGeometry.h"
#include "content/aircraft/model/Shape.h"
#include "content/aircraft/model/Skin.h"

namespace torvane {

/// A part of an aircraft that moves or shows by itself. Its pose and its skin are in the aircraft's axes, at rest.
struct Piece {
    enum class Role {
        Hull,
        Aileron,
        Tailplane,
        Rudder,
        Flap,
        Slat,
        AirBrake,
        SwingWing,
        WingTip,
        Gear,
        GearPart,
        NoseStrut,
        MainStrut,
        ExtraStrut,
        Tyre,
        LandingLight,
        Hook,
        HookTip,
        Probe,
        ProbeTip,
        Tanks,
        Glow,
        Flame,
        SwivelNozzle,
        Door,
        Fan,
        Propeller,
        PropellerDisc,
        RocketFlame,
        Beacon,
    };

    /// Its share in an animation clip: a turn about its own x and a slide, between two marks of the clip's progress.
    struct Motion {
        float Degrees = 0;
        Vec3 Slide{0};
        float From = 0, To = 1;
    };

    Role Kind = Role::Hull;
    Vec3 Pivot{0};
    Quat Frame;
    Skin Surface;
    /// The index of the piece that carries it.
    int Parent = 0;
    std::optional<Motion> Stowing;

    /// The index of its mirror image, or its own.
    int Twin = 0;
    /// The finished skin in the piece's own axes; null where there is none.
    std::shared_ptr<Mesh> Paintwork, Glass;

    bool IsLeft() const { return Pivot.x < 0; }
};

/// A frame whose x axis is a hinge: a positive turn about it swings `arm` towards `towards`.
Quat HingeFrame(Vec3 arm, Vec3 towards);

/// All that is made of a type's shape file, once: its pieces, parents first and the hull before all, and its geometry.
struct Airframe {
    std::vector<Piece> Pieces{Piece{}};
    AircraftGeometry Geometry;
    bool HasTailerons = false;
    /// Where the right wing folds, if it does.
    std::optional<Vec3> Fold;

    static const Airframe& Of(std::string_view id);
    /// Builds the types not yet built side by side, so that `Of` finds them ready.
    static void Prepare(const std::vector<std::string>& ids);

    Skin& Hull() { return Pieces[0].Surface; }
    /// These return the new piece's index. One that lies to the right of the centre line gets a twin from `AddPair`.
    int Add(Piece piece);
    int AddPair(Piece piece);

    /// The painted pieces in one skin, without tanks or probe, and with the swing wings turned back by `sweep`.
    Skin Merged(bool withGear, float sweep = 0) const;
};

// The stages of building an airframe, in their order.
void AddBodies(Airframe& airframe, const Shape& shape);
void AddWings(Airframe& airframe, const Shape& shape);
void AddEngines(Airframe& airframe, const Shape& shape);
void AddUndercarriage(Airframe& airframe, const Shape& shape);
void AddFittings(Airframe& airframe, const Shape& shape);
void ApplyLivery(Airframe& airframe, const Shape& shape);
void AddHatches(Airframe& airframe, const Shape& shape);
void ShadeRecesses(Airframe& airframe);

} // namespace torvane
