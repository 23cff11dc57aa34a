/*
 * Picks a preset level from the stored setting, or from the device's model when nothing is stored,
 * and derives the other quality globals from that one number. `Init` reads `Master::Market`, so
 * the market must be set before it runs.
 */
#include "game/quality/QualitySet.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "game/Master.h"

namespace torvane::QualitySet {

namespace {

constexpr int Low = 1, Medium = 2, Full = 3;

struct Preset {
    std::string_view Name;
    int Level;
    /// Parts of the names of the devices that start on it.
    std::vector<std::string_view> Models;
};
const Preset Presets[] = {
    {"Details Low", Low, {"KINDLE FIRE", "KFOT", "KFTT", "KFJWI", "KFJWA"}},
    {"Details Medium", Medium, {}},
    {"Details Full", Full, {"KFAPWA", "KFAPWI", "KFTHWA", "KFTHWI", "KFSOWI", "SD4930UR"}},
};

// The model is upper-cased before the search, so the parts in the table must be upper case too.
// Without a match nothing is stored.
void StorePresetOfModel() {
    const std::string model = Text::ToUpper(Device::Model());
    for (const Preset& preset : Presets)
        for (std::string_view part : preset.Models)
            if (Text::Contains(model, part)) Settings::SetString("DetailLevel", preset.Name);
}

/// 0 when no preset applies.
int ChosenLevel() {
    if (Master::Market != eMarket::GOOGLE && Master::Market != eMarket::AMAZON) return 0;
    // A stored choice wins over the device's model.
    if (!Settings::Has("DetailLevel")) StorePresetOfModel();
    const auto* const preset =
        std::ranges::find(Presets, Settings::GetString("DetailLevel", "Details Low"), &Preset::Name);
    // An unknown stored name gives 0, the same as a market without presets.
    return preset != std::end(Presets) ? preset->Level : 0;
}

} // namespace

void Init() {
    GlobalLevel = ChosenLevel();
    RealtimeShadows = GlobalLevel >= Medium;
    BlobShadowLevel = MaterialsLevel = GlobalLevel >= Medium ? 1 : 0;
    OceanLevelSD = OceanLevelHD = GlobalLevel == Full ? QualityLevel::HIGH : QualityLevel::LOW;
    PopupBGEffectLevel = QualityLevel::LOW;
    CockpitRain = true;
    TreeDistance = GlobalLevel == Full ? 7500 : 0;
    forceMemoryRelease = GlobalLevel == Low;
    Master::MultiCamera = GlobalLevel == Full;
    // At level 0 `Lights` keeps the value it had.
    if (GlobalLevel >= Low) Lights = GlobalLevel >= Medium ? 2 : 1;
    Log::Info("SETTING:{}", BlobShadowLevel);
    // Level 0 is passed on as 1, the lowest preset.
    Graphics::SetQualityLevel(std::max(GlobalLevel, Low));
}

} // namespace torvane::QualitySet
