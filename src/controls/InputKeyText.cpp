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
    // Another row may have handed this one its old key.
    if (!changing) {
        ShowKey();
        return;
    }
    Focus::Capture();
    // The key that clicked the button is not the answer.
    const Key key = Time::FrameCount() == clickedInFrame ? Key::None : ChosenKey();
    if (key == Key::None) return;
    changing = false;
    // A key does one task: the task that held it takes this one's old key, so that the two swap.
    const Key previous = static_cast<Key>(Settings::GetInt(KeyPrefCode));
    for (const InputKeys::Binding& other : InputKeys::All)
        if (other.Setting != KeyPrefCode && other.Get() == key)
            Settings::SetInt(other.Setting, static_cast<int>(previous));
    Settings::SetInt(KeyPrefCode, static_cast<int>(key));
    InputKeys::Load();
    ShowKey();
}

void InputKeyText::ShowKey() const {
    std::string shown = fmt::format("[ {} ]", NameOf(static_cast<Key>(Settings::GetInt(KeyPrefCode))));
    if (LblKey->Text != shown) LblKey->Text = std::move(shown);
}

} // namespace torvane
