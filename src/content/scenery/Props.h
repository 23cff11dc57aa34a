#pragma once

#include "engine/core/Data.h"
#include "engine/core/Mesh.h"

namespace torvane {

class SceneObject;

/// Buildings, machines and parked aircraft, gathered from lists of parts (see docs/scenery.md) into a few meshes
/// with their lamps and smoke.
class Props {
public:
    /// When not 0, the walls and the glass are drawn in slices this long along z, so that the view and a shadow each
    /// take only the slices that they reach: a ship seen from its own deck lies mostly behind the eye or beneath it.
    float SliceLength = 0; ///< m

    void Add(const Data& parts, const Mat4& pose = Mat4(1), Color color = {});
    /// An entry of "scenery/props.yaml".
    void Add(std::string_view name, const Mat4& pose = Mat4(1), Color color = {});
    void Add(const Mesh& solid, Color color) { walls.Append(solid, Mat4(1), color); }

    /// Adds everything gathered as one solid child.
    SceneObject& Build(SceneObject& parent, std::string_view name) const;
    /// Makes the models of the parked aircraft, which `Build` then finds made; on any thread.
    void PrepareParked() const;

private:
    /// A part that needs an object of its own.
    struct Fitting {
        Data Part;
        Mat4 Pose;
        Color Tint;
    };

    void AddPart(const Data& part, const Mat4& pose, Color color);
    void Park(const Data& part, const Mat4& pose);
    void Show(SceneObject& object) const;
    void ShowLamps(SceneObject& object) const;
    /// The parked aircraft, their types built side by side first.
    void ShowParked(SceneObject& object) const;

    Mesh walls, windows;
    /// Boxes that stand in for the aircraft in collisions.
    Mesh blockers;
    std::vector<Fitting> lamps, rotors, plumes, parked;
};

} // namespace torvane
