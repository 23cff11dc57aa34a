/*
 * Builds an aircraft type from its shape into a list of pieces and measured geometry, and keeps
 * the result for the rest of the program's run. Lookups by name go to a shared map under a mutex;
 * an absent type is assembled without the lock, stage by stage, and then stored. The stages work
 * on one airframe, whose adding methods give a piece on the right its mirrored twin. Measuring and
 * mesh making come last, since they read the finished skins. Merging flattens the pieces into one
 * skin, which the measuring needs too.
 */
#include "content/aircraft/model/Airframe.h"

#include "engine/core/Parallel.h"

#include <map>
#include <mutex>

namespace torvane {

namespace {

using Role = Piece::Role;

/// Boxes around what the named elements reach, their floors raised clear of the runway.
std::vector<Bounds> CrashBoxes(const Skin& skin, const AircraftGeometry& geometry) {
    constexpr float Clearance = 0.5f, RotationSlope = 0.14f, Inset = 0.85f;
    std::vector<Bounds> boxes;
    for (std::string_view element : {"fuselage", "wing", "fin"}) {
        Bounds reach;
        for (const Face& face : skin.Faces)
            if (face.Element == element)
                for (const Face::Corner& corner : face.Corners) reach.Include(corner.Position);
        const Vec3 half = glm::max(reach.Size() * (Inset / 2), Vec3(0.15f));
        Bounds box{reach.Center() - half, reach.Center() + half};
        // The floor rises with the distance aft of the main wheels, so that the tail end stays
        // clear when the nose lifts; a slope of 0.14 is about 8 degrees. The ground lies at
        // -ParkedHeight: with a height of 2 and a box that reaches 5 behind the wheels, the floor
        // is 0.5 + 0.7 - 2 = -0.8, which is 1.2 above the runway.
        const float overhang = std::max(0.0f, geometry.RightWheel.Contact.z - box.Min.z);
        box.Min.y = std::max(box.Min.y, Clearance + overhang * RotationSlope - geometry.ParkedHeight);
        // The raised floor can pass the old top, so the top follows and the box stays at least 0.3
        // high.
        box.Max.y = std::max(box.Max.y, box.Min.y + 0.3f);
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<AircraftGeometry::CameraMount> CameraMounts(const AircraftGeometry& geometry) {
    const Bounds& extent = geometry.Extent;
    const Vec3 eye = geometry.Eye, tip = geometry.RightWingTip;
    const float length = extent.Size().z, belly = 0.45f - geometry.ParkedHeight;
    const auto mount = [](Vec3 from, Vec3 at, float fieldOfView) {
        return AircraftGeometry::CameraMount{from, LookRotation(at - from), fieldOfView};
    };
    return {
        mount({0, extent.Max.y + 1, extent.Min.z - 1.5f}, {0, 0, 1.2f * length}, 65),          // over the tail
        mount({tip.x + 1, tip.y + 1.8f, tip.z - 3}, {0, 0.3f, eye.z}, 60),                     // right wing tip
        mount({-0.2f * length, eye.y + 0.6f, extent.Max.z + 1.5f}, {0, 0, 0.1f * length}, 60), // looking back
        mount({0, belly, 0.6f * extent.Min.z}, {0, belly, length}, 70),                        // between the wheels
        mount({-0.05f * length, eye.y + 0.06f * length, eye.z - 0.25f * length}, {0, 0, 3 * length}, 60), // shoulder
    };
}

// The gear is left out, so the extent is that of the airframe alone. The order matters: the camera
// mounts read the extent and the eye. The wheel contact and the parked height must be set by the
// earlier stages.
void Measure(Airframe& airframe, const Shape& shape) {
    AircraftGeometry& geometry = airframe.Geometry;
    const Skin whole = airframe.Merged(false);
    geometry.Extent = whole.Extent();
    geometry.Eye = shape.Point(shape["eye"]);
    geometry.CrashBoxes = CrashBoxes(whole, geometry);
    geometry.Cameras = CameraMounts(geometry);
}

void MakeMeshes(Piece& piece) {
    Skin paintwork, glass;
    for (const Face& face : piece.Surface.Faces)
        (face.Coat == Face::Finish::Glass ? glass : paintwork).Faces.push_back(face);
    // The inverse of the rest pose takes the skin out of the aircraft's axes, so that placing the
    // piece at rest puts it back where it was modelled.
    const Mat4 toOwnAxes = glm::inverse(PoseMatrix(piece.Pivot, piece.Frame));
    const auto finish = [&](Skin& skin) {
        return skin.Faces.empty() ? nullptr : std::make_shared<Mesh>(skin.Transform(toOwnAxes).ToMesh());
    };
    piece.Paintwork = finish(paintwork);
    piece.Glass = finish(glass);
}

Airframe Assemble(const Shape& shape) {
    Airframe airframe;
    AddBodies(airframe, shape);
    AddWings(airframe, shape);
    AddEngines(airframe, shape);
    AddUndercarriage(airframe, shape);
    AddFittings(airframe, shape);
    ApplyLivery(airframe, shape);
    AddHatches(airframe, shape);
    ShadeRecesses(airframe);
    Measure(airframe, shape);
    for (Piece& piece : airframe.Pieces) MakeMeshes(piece);
    return airframe;
}

bool IsStructure(Role role) {
    constexpr Role Extras[] = {Role::Tanks, Role::Probe,       Role::Glow,
                               Role::Flame, Role::RocketFlame, Role::PropellerDisc};
    return std::ranges::count(Extras, role) == 0;
}

/// Every type built so far, by its name.
std::map<std::string, Airframe, std::less<>>& Built() {
    static std::map<std::string, Airframe, std::less<>> built;
    return built;
}

/// Over the types built, which a scene's preparation adds to beside the menus. A type is built outside it, and the
/// first one built is kept.
std::mutex builtGuard;

} // namespace

// The hinge is at right angles to both vectors, so they must not be parallel. For an arm of -z
// that swings towards -y, it is -x.
Quat HingeFrame(Vec3 arm, Vec3 towards) {
    const Vec3 hinge = Normalized(Cross(arm, towards));
    return LookRotation(arm, Cross(arm, hinge));
}

const AircraftGeometry& AircraftGeometry::Of(std::string_view id) {
    return Airframe::Of(id).Geometry;
}

const Airframe& Airframe::Of(std::string_view id) {
    auto& built = Built();
    {
        const std::scoped_lock lock(builtGuard);
        if (const auto found = built.find(id); found != built.end()) return found->second;
    }
    Airframe made = Assemble(Shape(id));
    const std::scoped_lock lock(builtGuard);
    // A map does not move its entries when others are added, so the reference stays valid after
    // the lock is released.
    return built.emplace(id, std::move(made)).first->second;
}

void Airframe::Prepare(const std::vector<std::string>& ids) {
    std::vector<std::string> missing;
    {
        const std::scoped_lock lock(builtGuard);
        for (const std::string& id : ids)
            if (!Built().contains(id) && std::ranges::find(missing, id) == missing.end()) missing.push_back(id);
    }
    std::vector<std::optional<Airframe>> made(missing.size());
    ForEachBand(
        int(missing.size()),
        [&](int first, int last) {
            // Each slot is written by one index alone, so the workers share nothing that needs the
            // lock.
            for (int i = first; i < last; ++i) made[i].emplace(Assemble(Shape(missing[i])));
        },
        1);
    const std::scoped_lock lock(builtGuard);
    for (std::size_t i = 0; i < missing.size(); ++i) Built().emplace(missing[i], std::move(*made[i]));
}

// Gives back an index, since the vector may move its pieces as it grows. Until it is paired, a
// piece is its own twin.
int Airframe::Add(Piece piece) {
    piece.Twin = static_cast<int>(Pieces.size());
    return Pieces.emplace_back(std::move(piece)).Twin;
}

int Airframe::AddPair(Piece piece) {
    const int right = Add(piece);
    if (piece.Pivot.x <= 0) return right;
    // In the mirrored frame a turn about x is the mirror image of the right one's; turns about y and z are reversed.
    piece.Pivot.x *= -1;
    piece.Frame = Quat(piece.Frame.w, piece.Frame.x, -piece.Frame.y, -piece.Frame.z);
    piece.Surface = piece.Surface.Mirrored();
    // The left piece hangs on its parent's mirror image. A parent without one, such as the hull,
    // names itself, and then carries both sides.
    piece.Parent = Pieces[piece.Parent].Twin;
    if (piece.Stowing) piece.Stowing->Slide.x *= -1;
    const int left = Add(std::move(piece));
    // Each is still its own twin here: with the right at 3 and the left at 4, the swap makes them
    // name each other.
    std::swap(Pieces[left].Twin, Pieces[right].Twin);
    return right;
}

Skin Airframe::Merged(bool withGear, float sweep) const {
    Skin merged;
    std::vector<Mat4> poses(Pieces.size(), Mat4(1));
    std::vector<bool> shown(Pieces.size(), true);
    // One pass is enough because parents precede what they carry. The hull is its own parent, so
    // it relies on starting out shown and unturned. A hidden piece also hides everything that
    // hangs on it.
    for (std::size_t i = 0; i < Pieces.size(); ++i) {
        const Piece& piece = Pieces[i];
        shown[i] = shown[piece.Parent] && IsStructure(piece.Kind) && (withGear || piece.Kind != Role::Gear);
        // A swing wing turns about its pivot, by +sweep on the right and -sweep on the left, which
        // takes both tips aft. The pieces it carries inherit this pose.
        poses[i] =
            piece.Kind != Role::SwingWing
                ? poses[piece.Parent]
                : PoseMatrix(piece.Pivot, AngleAxis(sweep * Sign(piece.Pivot.x), AxisY)) * PoseMatrix(-piece.Pivot);
        if (shown[i]) merged.Append(Skin(piece.Surface).Transform(poses[i]));
    }
    return merged;
}

} // namespace torvane
