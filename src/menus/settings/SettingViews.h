#pragma once

#include "engine/scene/Routine.h"
#include "menus/framework/MenuView.h"
#include "menus/settings/PanelSwitch.h"

namespace torvane {

class Label;
class Slider;
class TextInput;
class Widget;
class Panel;
struct AircraftItem;

/// Detail, sound, controls and the way to the reset, in five panels.
class MenuViewSettings : public MenuView {
public:
    static constexpr std::string_view PanelNames[] = {"System", "Profile", "Controls", "Audio", "Info"};

    PanelSwitch Panels;
    Handle<SceneObject> Quality;
    Handle<Slider> SldQuality, SldMaster, SldRadio, SldMusic, SldMusicVolume, SldSensitivity, SldReset, SldServer,
        SldRemote;
    Handle<Label> LblQuality, Title;
    /// Shown only where there is a page for them to open.
    Handle<SceneObject> BtnPrivacy, BtnRate;
    /// The build's line above those two comes down by `FootDrop` into their row when neither is shown, and the text
    /// above it has that much more room than its `InfoTextHeight`.
    Handle<SceneObject> Foot;
    Handle<Label> InfoText;
    float FootDrop = 0, InfoTextHeight = 0;
    std::string originalQuality;

    /// "Details Low" below a third, "Details Full" from two thirds.
    static std::string_view QualityName(float slider);

    void InitView() override;
    void QualityChanged();
    void SaveAudioSettings() const;
    void Home();
    void System() { Panels.FadeTo("System"); }
    void Profile() { Panels.FadeTo("Profile"); }
    void Controls() { Panels.FadeTo("Controls"); }
    void Audio() { Panels.FadeTo("Audio"); }
    void Info() { Panels.FadeTo("Info"); }
    void Keys();
    void Reset() const;
    void Server() const;
    void Remote() const;
    void Rate();
    void Privacy();

    MenuViewSettings();
};

class MenuViewReset : public MenuView {
public:
    void Reset();
    void Back() override;
};

/// The player's nine keys, which can be given others, beside the fixed ones.
class MenuViewKeys : public MenuView {
public:
    void Home();
    void Back() override { Home(); }
};

/// The pilot's name, the landing statistics, the mission records and the medals.
class MenuViewProfile : public MenuView {
public:
    static constexpr std::string_view PanelNames[] = {"Profile", "Leaderboards", "Achievements"};
    static constexpr std::string_view MedalKeys[] = {"ACH_LND1",    "ACH_LND10",    "ACH_LND25",    "ACH_LND100",
                                                     "ACH_LNDCAR1", "ACH_LNDCAR10", "ACH_LNDCAR25", "ACH_LNDCAR100"};

    PanelSwitch Panels;
    Handle<TextInput> InpPilot;
    Handle<Label> LabelResult, Label1, Label2, Label1b, Label2b;
    std::vector<Handle<Widget>> Medals;
    /// Shown only where the platform has game services.
    Handle<SceneObject> BtnLeaderboards, BtnAchievements;

    /// The eight lines of the landing statistics.
    static std::string Statistics();

    void InitView() override;
    void Back() override;
    void PanelProfile() { Panels.FadeTo("Profile"); }
    void PanelLeaderboards() { Panels.FadeTo("Leaderboards"); }
    void PanelAchievements() { Panels.FadeTo("Achievements"); }
    void Leaderboards();
    void Achievements();
    static void AuthenticateCBK(bool result);

    MenuViewProfile();
};

/// Where the weather of the flights comes from, and the weather itself.
class MenuViewMeteo : public MenuView {
public:
    Handle<Slider> SldMode, SldTime, SldClouds, SldType, SldWind;
    Handle<Label> LblMeteoTime, LblMeteoClouds, LblMeteoType, LblMeteoWind;
    Handle<Panel> PanelOff;

    void InitView() override;
    void Mode() const;
    void MeteoTime() const;
    void MeteoClouds() const;
    void MeteoType() const;
    void MeteoWind() const;
    void Home();
    void Back() override { Home(); }
};

/// The chosen aircraft from close by, and its fuel.
class MenuViewHangar : public MenuView {
public:
    Handle<Label> LblAircraftTitle, LblFuel;
    Handle<Slider> SldFuel;
    float originalFuel = 0;

    /// "FUEL: 4,200 Kg - TOTAL WEIGHT: 18,700 Kg", in the player's numbers.
    static std::string FuelText(const AircraftItem& aircraft, float setting);

    void InitView() override;
    void FuelChanged() const;
    void Back() override;
    void Confirm();
};

} // namespace torvane
