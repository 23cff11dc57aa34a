#include "controls/InputKeyText.h"

#include "controls/InputKeys.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// Of several keys that go down together, the one with the highest code.
Key ChosenKey() {
    for (int code = static_cast<int>(Key::Count) - 1; code > 0; --code) {
        const auto key = static_cast<Key>(code);
        if (Input::Pressed(key) && !InputKeys::IsReserved(key)) return key;
    }
    return Key::None;
}

} // namespace

void InputKeyText::OnEnable() {
    InputKeys::Load();
    changing = false;
    ShowKey();
}

void InputKeyText::changeClick() {
    LblKey->Text = "PRESS...";
    changing = true;
    clickedInFrame = Time::FrameCount();
}

void InputKeyText::OnFrame(float /*dt*/) {
    if (!changing) return;
    Focus::Capture();
    // The key that clicked the button is not the answer.
    const Key key = Time::FrameCount() == clickedInFrame ? Key::None : ChosenKey();
    if (key == Key::None) return;
    changing = false;
    Settings::SetInt(KeyPrefCode, static_cast<int>(key));
    InputKeys::Load();
    ShowKey();
}

void InputKeyText::ShowKey() const {
    LblKey->Text = fmt::format("[ {} ]", NameOf(static_cast<Key>(Settings::GetInt(KeyPrefCode))));
}

} // namespace torvane
