#pragma once

#include "content/aircraft/model/AircraftGeometry.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

/// An aircraft type's visible model, built from "aircraft/ID/shape.yaml", and the objects that move on it. Whatever
/// the type lacks is empty.
///
/// Each moving part rests at zero local rotation, in a mount that is turned so that the angle noted here does what
/// its name says.
struct AircraftModel {
    using Part = Handle<SceneObject>;
    using Parts = std::vector<Part>;

    struct Wheel {
        Part Strut; ///< Slides along y with the suspension and steers about y; built hanging free.
        Part Tyre;  ///< Rolls forwards about -x.
    };
    enum class Stance { Flying, GearDown, Parked };

    /// "Model". Its `Animation` has the clips "gear" (down at 0, up at 1; 5 s) and "refuel" (in at 0, out at 1).
    Part Root;
    std::shared_ptr<Material> MainMaterial;

    Part AileronLeft, AileronRight;     ///< +x: trailing edge down.
    Part TailplaneLeft, TailplaneRight; ///< +x: nose down. Elevators and canards too.
    /// Whether those two should also roll the aircraft, in place of the ailerons.
    bool HasTailerons = false;
    Parts Rudders;            ///< One or two. -y: yaw right.
    Parts Flaps;              ///< +x: down.
    Parts Slats;              ///< -x: down.
    Parts AirBrakes;          ///< -x: open.
    Part WingLeft, WingRight; ///< Swing wings. They sweep back by -y on the left and +y on the right.
    Part WingTipLeft, WingTipRight;

    Wheel NoseWheel, LeftWheel, RightWheel;
    std::vector<Wheel> ExtraWheels;
    /// Holds every leg and door: to be hidden once the gear is up.
    Part Gear;
    Part Hook; ///< +x: down.
    Part HookTip;
    /// Has the probe's renderer, unless the probe is fixed and always shows.
    Part Probe;
    Part ProbeTip;
    Parts Tanks; ///< Inactive.

    /// Renderers that share one material, whose tint's alpha is the heat.
    Parts EngineGlows;
    /// Inactive; along their own y, and of natural size at scale (1.6, 1.5, 1.6). A single engine has the right one.
    Part FlameLeft, FlameRight;
    Parts Propellers; ///< About z.
    /// Inactive; along their own y, and of natural size at scale (0.11, 1, 0.11).
    Parts RocketFlames;
    Parts SwivelNozzles;         ///< +x: down for the hover. The lift fan's lid opens with them.
    Parts DoorsLeft, DoorsRight; ///< Open by -z on the left and +z on the right.
    Part Fan;                    ///< About y.

    /// Adds the model as a child of `parent`. A type's meshes are made once and shared.
    static AircraftModel Build(SceneObject& parent, std::string_view id, Stance stance = Stance::GearDown);
};

/// Adds the inactive child "Wreck": the burnt and broken airframe, which explodes and burns once it is activated.
SceneObject& BuildWreck(SceneObject& parent, std::string_view id);

/// A whole aircraft standing on its wheels as one mesh with vertex colours, for scenery. The ground is at y = 0.
Mesh ParkedAircraftMesh(std::string_view id, bool foldWings = false);
/// The paint that every aircraft mesh is meant for: gloss, and panel lines over the vertex colours.
std::shared_ptr<Material> AircraftPaint();

} // namespace torvane
