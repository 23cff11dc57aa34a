#pragma once

#include "content/ui/Kit.h"
#include "controls/KeyHint.h"

namespace torvane {

/// The pieces that the control panels and the flight's screens share.
namespace FlightKit {

constexpr float Margin = 20; ///< From the edge of the screen, in flight.
constexpr Vec2 BarButtonSize{64, 76};

/// What steers on either device.
struct StickKeys {
    KeyNames Up{"↑", "L↑"}, Down{"↓", "L↓"}, Left{"←", "L←"}, Right{"→", "L→"};
};
KeyNames ThrottleUpKeys();
KeyNames ThrottleDownKeys();

/// A key cap that follows the device in use; nothing on a device without keys.
void Hint(SceneObject& parent, KeyNames keys, Vec2 at);
/// A hidden frame around something of this size, for a lesson to pulse.
Sprite& Glow(SceneObject& parent, std::string_view name, Vec2 size);
/// A button over the flight, which never takes the focus: an icon, and its key if it has one.
Button& BarButton(SceneObject& parent, std::string_view name, std::string_view icon, Vec2 at, Kit::Action action,
                  KeyNames keys = {});

} // namespace FlightKit

} // namespace torvane
