#pragma once

namespace torvane {

/// Registers a template "kworld/landmarks/NAME" for each landmark in `assets/kworld/landmarks.yaml`.
void RegisterLandmarks();

} // namespace torvane
