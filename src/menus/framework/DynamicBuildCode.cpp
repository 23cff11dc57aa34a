/*
 * Supplies the build's codes as strings that are parsed once and then shared, and turns a dotted
 * version into a number that can be compared. The three getters go through one cached record,
 * which Read fills from a semicolon-separated text. The label reads the same record when it
 * starts.
 */
#include "menus/framework/DynamicBuildCode.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <optional>

namespace torvane {

namespace DynamicBuildCode {

namespace {

struct Codes {
    std::string Build, Version, Native;
};

const Codes& Loaded() {
    // Initialised by the first call only, so a later change to the resource has no effect. The
    // references that the getters return stay valid until the program ends.
    static const Codes codes = [] {
        Codes read;
        // A shipped resource wins over the text that the build compiled in.
        const std::string text = Assets::Exists("buildcode") ? Assets::Read("buildcode")
                                                             : TORVANE_VERSION ";" TORVANE_VERSION_CODE
                                                                               ";" TORVANE_NATIVE_BUILD;
        Read(text, read.Build, read.Version, read.Native);
        return read;
    }();
    return codes;
}

} // namespace

const std::string& BuildCode() {
    return Loaded().Build;
}
const std::string& VersionCode() {
    return Loaded().Version;
}
const std::string& NativeBuildCode() {
    return Loaded().Native;
}

void Read(std::string_view text, std::string& build, std::string& version, std::string& native) {
    const auto fields = Text::Split(text, ';');
    // A missing field becomes an empty string, so a text with a single field still gives a build
    // code.
    build = !fields.empty() ? std::string(fields[0]) : "";
    version = fields.size() > 1 ? std::string(fields[1]) : "";
    native.clear();
    if (fields.size() > 2)
        for (char c : fields[2])
            if (c != '\n' && c != '\r') native += c;
}

int VersionToNumber(std::string_view version) {
    int number = 0, weight = 100000;
    for (std::string_view part : Text::Split(version, '.')) {
        // An empty part is skipped without lowering the weight, so "2..3" counts like "2.3", which
        // is 203000.
        if (part.empty()) continue;
        const std::optional<int> value = Text::ParseInt(part);
        if (!value) {
            Log::Error("Version {} is not made of numbers", version);
            // One bad part discards the sum so far: "2.x" gives 0 and not 200000.
            return 0;
        }
        number += *value * weight;
        weight /= 100;
    }
    return number;
}

} // namespace DynamicBuildCode

void DynamicBuildCodeLabel::OnStart() {
    if (auto* label = Object().Get<Label>())
        label->Text = DynamicBuildCode::NativeBuildCode() + "-" + DynamicBuildCode::BuildCode();
}

} // namespace torvane
