#pragma once

#include "engine/core/Culture.h"
#include "engine/core/Event.h"
#include "game/catalogue/AircraftItem.h"
#include "game/catalogue/ScenarioItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class PlayBox;
class SceneObject;
class Texture;

enum class eGameState { MENU, PLAYING, WIN, GAMEOVER, INTRO };
enum class eMarket { APPLE, GOOGLE, AMAZON, AMAZONTV, AMAZONPHONE, SAMSUNG, MAC, WIN, WIN8, WINPHONE, XBOX };

/// The state that lives as long as the program: what is being played, what the player has chosen, the catalogues, the
/// language and the preferences. `Init` gives all of it its first values.
namespace Master {

/// Starts from a clean slate and reads the open profile; call it once the runtime exists.
void Init();
/// Reads every preference again.
void LoadPrefs();
/// Deletes every stored setting, then rebuilds the preferences and the catalogues.
void ResetPrefs();
/// Makes the remote configuration due for download.
void ResetLastDwCfg();

// Play state

inline eGameState GameState;
inline bool Replay;
inline std::string ActiveMenu; ///< The view that the menu scene opens on.
inline bool RemoteControlled;  ///< A second device controls this one's flight.
bool Paused();
void SetPaused(bool value);
/// A flight is being played, and is not paused.
inline bool IsPlayRunning() {
    return GameState == eGameState::PLAYING && !Paused();
}
inline Event<> PausedChanged;

// Selection

constexpr std::string_view DefaultAircraft = "F18";
constexpr std::string_view DefaultScenario = "Islands";
inline std::shared_ptr<PlayBox> SelectedPlayBox;
inline std::string Scenario;
inline std::string Aircraft;
inline std::string WeatherEngine;  ///< "settings", "random" or "real".
inline std::string CurrentAirport; ///< Where the world map opens.
inline bool requestAutoSetMap;     ///< The world map is to zoom onto `CurrentAirport`.
/// An unknown `Aircraft` becomes the F18.
AircraftItem& SelectedAircraftItem();

// Catalogues. Their records are rebuilt in place, so a pointer to one holds.

inline std::vector<AircraftItem> Aircrafts;
inline std::vector<AircraftItem*> AircraftsAvailable; ///< In the order of the menus.
inline std::vector<ScenarioItem> Scenarios;
inline std::vector<ScenarioItem*> ScenariosAvailable;
/// Each reads its catalogue, and makes all of it available.
void LoadAircrafts();
void LoadScenarios();
/// Null for an unknown id.
AircraftItem* FindAircraft(std::string_view id);
ScenarioItem* FindScenario(std::string_view id);
void EnableAircraft(std::string_view id);
std::string GetRandomAircraft();

// Language

inline const Culture SysCulture; ///< US English, whatever the language.
inline Culture AppCulture;       ///< Of the numbers that the player sees.
inline std::string CurrentLanguage;
/// Switches the texts and the numbers to a language by its English name; one that the game lacks means English.
void SetLanguage(std::string_view name);

// Preferences. Each setter stores its value.

bool SoundOn();
void SetSoundOn(bool on);
/// Silences this run and stores nothing.
void SetSoundOff();
/// Goes back to the stored preference.
void RestoreSound();
bool MusicEnabled();
void SetMusicEnabled(bool enabled);
float MusicVolume();
void SetMusicVolume(float volume);
/// Applies the two music preferences to the object "MenuMusic", if there is one.
void SetMusicVolume();
float Sensitivity();
void SetSensitivity(float value);
int CameraView();
void SetCameraView(int view);
bool ControlModeSimulation();
void SetControlModeSimulation(bool simulation);
bool ControlModeFull();
void SetControlModeFull(bool full);
const std::string& ServerIP();
void SetServerIP(std::string_view address);
const std::string& Username();
/// An empty name becomes "pilot"; a reserved one is ignored.
void SetUsername(std::string_view name);
inline bool AudioRadioEnabled;
inline bool IntroMusicPlayed;

// Device

inline bool InputKeyboard;
inline bool IsMobile;
inline bool MultiCamera; ///< Set by the quality profile.
inline int OriginalScreenWidth;
inline std::shared_ptr<Texture> LoadingTexture; ///< The blurred picture behind the loading screen.
inline std::string Version;
inline eMarket Market = eMarket::GOOGLE;
bool IsTablet();
bool IsStandalone();
constexpr bool isRealMeteoAvailable() {
    return true;
}
constexpr bool isDetailedMapAvailable() {
    return true;
}
/// Throws `std::runtime_error` on a machine with no IPv4 address.
std::string GetLocalIPAddress();

/// The container itself or its first descendant with the name, active or not.
SceneObject* FindGO(SceneObject& container, std::string_view name);
/// "01:15.50" for 75.5; empty unless the time is positive.
std::string FormatTime(float seconds);

} // namespace Master

} // namespace torvane
