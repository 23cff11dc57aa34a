#pragma once

#include "airports/ClipPaths.h"
#include "airports/KAirportCompactDefinition.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace torvane {

struct Mesh;
class MeshHelper;
class SceneObject;

/// Turns an airport's layout into meshes. The builders here are shared by the generator that streams airports into
/// the world and by those that make an airport in one go.
class RuntimeAirportGenerator : public Behaviour {
public:
    /// Real time of the last timing line.
    static inline double markedTime = 0;

    /// A child at (0, `height`, 0), unturned.
    static SceneObject& createChild(SceneObject& parent, std::string_view name, float height);
    /// Logs the real time since the last timing line.
    static void PerformCount(std::string_view what);

    /// The mesh that an object's renderer draws, made anew.
    static Mesh& NewMesh(SceneObject& target);
    /// The mesh that an object's renderer draws; null when it has none.
    static std::shared_ptr<Mesh> MeshOf(const SceneObject& target);

    /// Runways with their markings and shoulders. Fills empty designators in. Returns the area that they cover.
    static ClipPaths CreateRunways(SceneObject& target, KAirportCompactDefinition& airportDef);
    static ClipPaths Build_Runways(std::vector<KAirportDesignerRunway>& runways, MeshHelper& meshHelper);
    /// Each runway's edge lines, threshold bars, touch-down rows and aiming marks once more, as stripes that keep at
    /// least a pixel's size far off; like the picture, each gives way to the runways before it where they cross.
    static void BuildRunwayMarks(Mesh& mesh, const std::vector<KAirportDesignerRunway>& runways);
    /// A block of dark asphalt over each runway, drawn under its marks, that shows only far off.
    static void BuildRunwayShade(Mesh& mesh, const std::vector<KAirportDesignerRunway>& runways);
    /// The paved base, which is the ground that an aircraft can roll on.
    static void CreateBase(SceneObject& base, const KAirportCompactDefinition& airport);
    /// Aprons, and taxiway strips: each in one mesh, unclipped.
    static SceneObject& Build_Ground_Asphalt_Projection(SceneObject& apron, const KAirportCompactDefinition& airport);
    static SceneObject& Build_Ground_Asphalt_Projection_Taxi(SceneObject& taxi,
                                                             const KAirportCompactDefinition& airport);
    /// The centre lines of all taxiways, 1.5 m wide, the picture repeating every 4 m.
    static void AddDecals(const KAirportDesignerTaxi& taxi, MeshHelper& meshHelper);
    /// The coordinate that all ground meshes of an airport share: along its first runway, a unit to
    /// `TextureSize_AirportBase` metres.
    static Vec2 ProjectedUv(Vec3 vertex, const KAirportCompactDefinition& airport);
    static void SetProjectedUvs(Mesh& mesh, const KAirportCompactDefinition& airport, bool second);
    /// The skirt that hangs from a raised base's outline.
    static void BuildSkirt(Mesh& mesh, const KAirportCompactDefinition& airport);
    /// A band round the levelled ground, as wide as `width` in metres, that carries its grass out onto the land and
    /// fades as it goes: opaque at the field's edge, clear at the band's.
    static void BuildRim(Mesh& mesh, const KAirportCompactDefinition& airport, float width);

    /// The whole airport's ground in one mesh, runways first and everything else clipped by them.
    static SceneObject& GenerateAirportForMobile(KAirportCompactDefinition airport);
    static SceneObject& Build_Ground_Asphalt(SceneObject& airport, KAirportCompactDefinition& airportDef);
    /// One plain patch under each runway and its shoulders; covers no area.
    static ClipPaths Build_Runways_Projection(const std::vector<KAirportDesignerRunway>& runways,
                                              MeshHelper& meshHelper);
};

} // namespace torvane
