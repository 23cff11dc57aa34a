/*
 * Stores each pose relative to a parent frame and works out the world pose only when it is read.
 * Setters change the local pose and mark it and everything below as stale; the next read
 * recalculates through the parents. Changes made during a physics step also note the step and the
 * pose before it, from which `Blended` makes the drawn pose. World setters convert to local space
 * and go through the local ones, so they follow the same rules.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Time.h"

#include <utility>

namespace torvane {

namespace {

/// Nothing flies this far in one step, in metres.
constexpr float TeleportDistance = 100;

Mat3 BasisOf(Quat rotation, Vec3 scale) {
    return PoseMatrix({}, rotation, scale);
}

/// Undoes a basis; an axis that is scaled to nothing comes back as 0.
Vec3 Unapply(const Mat3& basis, Vec3 v) {
    if (glm::determinant(basis) != 0) return glm::inverse(basis) * v;
    Vec3 result;
    // For a flattened basis, projects onto each remaining axis: with the column (2, 0, 0), a
    // vector whose x is 4 gives 8 / 4 = 2.
    for (int axis = 0; axis < 3; ++axis)
        if (basis[axis] != Vec3(0)) result[axis] = Dot(v, basis[axis]) / Dot(basis[axis], basis[axis]);
    return result;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == local.Position) return;
    // Only the first move in a step saves the old position. If x goes 0, 1, 3 within one step,
    // drawing blends from 0 to 3. The test needs the previous mark, so it precedes the line that
    // replaces it.
    if (movedInStep != Time::StepCount()) beforeStep.Position = local.Position;
    movedInStep = Time::InStep() ? Time::StepCount() : Never;
    local.Position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == local.Rotation) return;
    if (turnedInStep != Time::StepCount()) beforeStep.Rotation = local.Rotation;
    turnedInStep = Time::InStep() ? Time::StepCount() : Never;
    // Normalised so that rounding does not build up over repeated turns.
    local.Rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    if (value == scale) return;
    scale = value;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    // Without the comparison, rounding on the way through the frame could turn an unchanged
    // position into a tiny move.
    if (position != Position()) SetLocalPosition(frame ? frame->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(frame ? Inverse(frame->Rotation()) * rotation : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // For a half turn about Y around (1, 0, 0), an object at (3, 0, 0) has the offset (2, 0, 0),
    // which becomes (-2, 0, 0) and puts it at (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    return Unapply(World().Basis, point - Position());
}

Mat4 Transform::Matrix() const {
    Mat4 matrix(World().Basis);
    matrix[3] = Vec4(Position(), 1);
    return matrix;
}

void Transform::Invalidate() {
    // Below a stale pose everything is stale already.
    if (!std::exchange(stale, true)) InvalidateChildren();
}

void Transform::Recalculate() const {
    static const WorldPose origin;
    // Reading the frame's world pose first refreshes any stale parents, from the top down.
    const WorldPose& outer = frame ? frame->World() : origin;
    world.Position = outer.Position + outer.Basis * local.Position;
    world.Rotation = outer.Rotation * local.Rotation;
    // Ignores rotation, unlike `Basis`. Under a parent scaled (2, 1, 1), a child turned 90 degrees
    // about Z still reports (2, 1, 1), though its own Y axis is the one stretched.
    world.Scale = outer.Scale * scale;
    world.Basis = outer.Basis * BasisOf(local.Rotation, scale);
    ++world.Revision;
    stale = false;
}

Transform::DrawnPose Transform::Drawn() const {
    // Within a step the current pose is used whole. Otherwise, with the last step at 0.40 s and
    // the frame at 0.41 s, the fraction is 0.5.
    return Blended(Time::InStep() ? 1 : Clamp01(Time::StepFraction()));
}

Transform::DrawnPose Transform::Blended(float fraction) const {
    // A mark from an earlier step no longer matches, so an object that has come to rest is drawn
    // at its local pose.
    const bool moving =
        movedInStep == Time::StepCount() && Distance(beforeStep.Position, local.Position) < TeleportDistance;
    const bool turning = turnedInStep == Time::StepCount();
    const glm::dvec3 position =
        moving ? glm::mix(glm::dvec3(beforeStep.Position), glm::dvec3(local.Position), double{fraction})
               : glm::dvec3(local.Position);
    const Quat rotation = turning ? Lerp(beforeStep.Rotation, local.Rotation, fraction) : local.Rotation;

    // Parents are blended by the same fraction, so a child that has not moved itself still glides
    // with them.
    const DrawnPose outer = frame ? frame->Blended(fraction) : DrawnPose();
    return {outer.Position + glm::dmat3(outer.Basis) * position, outer.Rotation * rotation,
            outer.Basis * BasisOf(rotation, scale)};
}

void Transform::ResetInterpolation() {
    movedInStep = turnedInStep = Never;
}

void Transform::Shift(Vec3 offset) {
    const Vec3 localOffset = frame ? Unapply(frame->World().Basis, offset) : offset;
    // Both ends of the blend move alike, bypassing the setter, which would record a move. Children
    // follow through their frame and must not be shifted as well.
    local.Position += localOffset;
    beforeStep.Position += localOffset;
    Invalidate();
}

void Transform::Reframe(const Transform* newFrame, bool keepWorldPose) {
    if (keepWorldPose) {
        // Read while `frame` is still the old one: where the object was drawn at the start of the
        // step, to be expressed in the new frame's pose at that same moment.
        const DrawnPose past = Blended(0), framePast = newFrame->Blended(0);
        beforeStep = {Unapply(framePast.Basis, past.Position - framePast.Position),
                      Inverse(framePast.Rotation) * past.Rotation};
        movedInStep = turnedInStep = Time::StepCount();

        const Vec3 worldScale = Scale(), frameScale = newFrame->Scale();
        local = {newFrame->InverseTransformPoint(Position()), Inverse(newFrame->Rotation()) * Rotation()};
        // A world scale of 3 under a frame scale of 2 gives 1.5. Where the frame's scale is 0, the
        // old local scale stays.
        for (int axis = 0; axis < 3; ++axis)
            if (frameScale[axis] != 0) scale[axis] = worldScale[axis] / frameScale[axis];
    } else {
        ResetInterpolation();
    }
    // Replaced last, since the world pose above is read through the old frame.
    frame = newFrame;
    Invalidate();
}

} // namespace torvane
