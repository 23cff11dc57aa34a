#include "menus/home/MenuCameraDrift.h"

#include "engine/core/Maths.h"
#include "engine/scene/Time.h"

namespace torvane {

void MenuCameraDrift::OnFrame(float /*dt*/) {
    Bearing = std::fmod(Bearing + DegreesPerSecond * Time::RealDelta(), 360.0f);
    Place();
}

void MenuCameraDrift::Place() {
    const float radians = Bearing * DegToRad;
    Object().SetPosition(Target + Vec3(std::sin(radians) * Radius, Height, std::cos(radians) * Radius));
    Object().LookAt(Target);
}

} // namespace torvane
