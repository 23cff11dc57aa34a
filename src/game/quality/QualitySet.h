#pragma once

namespace torvane {

/// The graphics profile that follows from the stored setting "DetailLevel": "Details Low", "Details Medium" or
/// "Details Full". Things read it when they are created.
namespace QualitySet {

enum class QualityLevel { LOW, MEDIUM, HIGH };

inline int GlobalLevel = 0;                           ///< 1 to 3 for the three presets.
inline int BlobShadowLevel = 0;                       ///< The aircraft's shadow: 0 a blob, 1 its outline.
inline QualityLevel OceanLevelHD = QualityLevel::LOW; ///< Above `LOW` the sea reflects.
inline QualityLevel OceanLevelSD = QualityLevel::LOW; ///< Above `LOW` the terrain has its fine materials.
inline QualityLevel PopupBGEffectLevel = QualityLevel::LOW;
inline int MaterialsLevel = 0; ///< 0 diffuse, 1 specular.
inline bool RealtimeShadows = false;
inline bool CockpitRain = true;
inline int TreeDistance = 0; ///< Metres; 0 for no trees.
inline int Lights = 0;       ///< A group of lights that asks for more stays dark.
inline bool forceMemoryRelease = false;

/// Recomputes the profile: at start-up, and whenever "DetailLevel" changes.
void Init();

} // namespace QualitySet

} // namespace torvane
