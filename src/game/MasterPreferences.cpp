/*
 * Keeps the player's preferences in memory and writes changes through to the settings. `LoadPrefs`
 * fills the copies, and the getters then answer from memory. `SetMusicEnabled` stores on each
 * call, while the other storing setters skip an unchanged value. Sound and music also act on the
 * audio at once, the sound through the global volume and the music through one object of the
 * scene.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "remote/NetworkMain.h"

namespace torvane::Master {

namespace {

constexpr std::string_view DefaultUsername = "pilot";
constexpr std::string_view ReservedName = "KALVEX";
constexpr int CameraViewCount = 3;

bool soundOn = true, musicEnabled = false, controlModeSimulation = false, controlModeFull = false;
float musicVolume = 0, sensitivity = 0;
int cameraView = 0;
std::string serverIp, username;

/// Assigns, and tells whether that made a difference.
template <class Field, class Value>
bool Change(Field& field, const Value& value) {
    // The field already holds the new value when the caller goes on to store or apply it.
    return std::exchange(field, value) != value;
}

bool ReadFlag(std::string_view key, bool fallback) {
    // Any stored text other than "1" counts as off.
    return Settings::GetString(key, fallback ? "1" : "0") == "1";
}

void StoreFlag(std::string_view key, bool on) {
    Settings::SetString(key, on ? "1" : "0");
}

/// A stored id that its catalogue does not hold is replaced for good.
std::string ReadChoice(std::string_view key, std::string_view fallback, auto find) {
    // The default is written before the second read, so memory and settings agree: an aircraft id
    // missing from the catalogue becomes "F18" in both. If nothing was stored, the fallback is
    // found and nothing is written.
    if (!find(Settings::GetString(key, fallback))) Settings::SetString(key, fallback);
    return Settings::GetString(key, fallback);
}

// Leaves the settings alone, which is what lets `SetSoundOff` mute a run without changing the
// player's preference.
void ApplySound(bool on) {
    soundOn = on;
    Audio::SetVolume(on ? 1 : 0);
}

} // namespace

void LoadPrefs() {
    IsMobile = false;
    InputKeyboard = !IsMobile;
    if (!Settings::Has("AudioRadioEnabled")) StoreFlag("AudioRadioEnabled", true);
    if (!Settings::Has("Aircraft")) Settings::SetString("Aircraft", DefaultAircraft);

    // Needs loaded catalogues. With empty ones each stored choice would look unknown and be
    // overwritten by the default.
    Aircraft = ReadChoice("Aircraft", DefaultAircraft, FindAircraft);
    Scenario = ReadChoice("Scenario", DefaultScenario, FindScenario);
    WeatherEngine = Settings::GetString("weatherengine", "settings");
    username = Settings::GetString("PilotName", DefaultUsername);
    serverIp = Settings::GetString("ServerIP");

    // Read before `SetMusicEnabled`, which applies the volume straight away and would otherwise
    // use the previous one.
    musicVolume = Settings::GetFloat("MusicVolume", 0.3f);
    SetMusicEnabled(ReadFlag("MusicEnabled", true));
    AudioRadioEnabled = ReadFlag("AudioRadioEnabled", true);
    // A network client keeps the sound state it has, so reading the preferences again does not
    // undo a mute.
    if (!NetworkMain::IsClient) RestoreSound();

    sensitivity = Settings::GetFloat("Sensitivity", 0.5f);
    controlModeSimulation = ReadFlag("ControlModeSimulation", false);
    controlModeFull = ReadFlag("ControlModeFull", false);
    cameraView = Settings::GetInt("CameraView");
    // Valid views are 0 to 2. A stored 3 becomes 0 in memory, while the setting keeps its number.
    if (cameraView < 0 || cameraView >= CameraViewCount) cameraView = 0;
}

bool SoundOn() {
    return soundOn;
}

void SetSoundOn(bool on) {
    if (on == soundOn) return;
    ApplySound(on);
    Settings::SetInt("SoundOn", on);
}

void SetSoundOff() {
    ApplySound(false);
}

void RestoreSound() {
    // Asks the settings, not `soundOn`, because `SetSoundOff` may have changed that flag for this
    // run.
    ApplySound(Settings::GetInt("SoundOn", 1) == 1);
}

bool MusicEnabled() {
    return musicEnabled;
}

void SetMusicEnabled(bool enabled) {
    // Must be set first, as `SetMusicVolume` reads it to choose between the volume and silence.
    musicEnabled = enabled;
    SetMusicVolume();
    Settings::SetString("MusicEnabled", enabled ? "1" : "");
}

float MusicVolume() {
    return musicVolume;
}

void SetMusicVolume(float volume) {
    if (!Change(musicVolume, volume)) return;
    SetMusicVolume();
    Settings::SetFloat("MusicVolume", volume);
}

void SetMusicVolume() {
    const SceneObject* music = Scene::Find("MenuMusic");
    // Does nothing in a scene without the object or its source. Switching the music off only sets
    // the source to 0; `musicVolume` survives and returns when it is switched on.
    if (AudioSource* source = music ? music->Get<AudioSource>() : nullptr)
        source->Volume = musicEnabled ? musicVolume : 0;
}

float Sensitivity() {
    return sensitivity;
}

void SetSensitivity(float value) {
    if (Change(sensitivity, value)) Settings::SetFloat("Sensitivity", value);
}

int CameraView() {
    return cameraView;
}

void SetCameraView(int view) {
    if (Change(cameraView, view)) Settings::SetInt("CameraView", view);
}

bool ControlModeSimulation() {
    return controlModeSimulation;
}

void SetControlModeSimulation(bool simulation) {
    if (Change(controlModeSimulation, simulation)) StoreFlag("ControlModeSimulation", simulation);
}

bool ControlModeFull() {
    return controlModeFull;
}

void SetControlModeFull(bool full) {
    if (Change(controlModeFull, full)) StoreFlag("ControlModeFull", full);
}

const std::string& ServerIP() {
    return serverIp;
}

void SetServerIP(std::string_view address) {
    if (Change(serverIp, std::string(address))) Settings::SetString("ServerIP", serverIp);
}

const std::string& Username() {
    return username;
}

void SetUsername(std::string_view name) {
    // Comparing in upper case catches the reserved name in any mix of cases, also inside a longer
    // name.
    if (name == username || Text::Contains(Text::ToUpper(name), ReservedName)) return;
    username = name.empty() ? DefaultUsername : name;
    Settings::SetString("PilotName", username);
}

} // namespace torvane::Master
