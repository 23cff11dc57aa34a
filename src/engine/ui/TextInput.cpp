/*
 * Edits a line of text while it holds the focus. A click starts the editing; from the next frame
 * on, OnFrame applies typing and erasing through Edit and looks for a key or press that ends it.
 * The value and the displayed text are set together in SetValue, and the cursor is added to the
 * display alone.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace torvane {
namespace {
constexpr float EraseDelay = 0.4f, ErasePeriod = 0.05f;
constexpr float BlinkPeriod = 1;
} // namespace

void TextInput::SetValue(std::string_view text) {
    const std::string before = std::exchange(value, Text::Substring(text, 0, MaxLength));
    if (Display) Display->Text = value;
    if (value != before) Changed.Raise(value);
}

void TextInput::OnClick() {
    PlayClick();
    editing = true;
    startFrame = Time::FrameCount();
    Focus::Capture();
}

void TextInput::OnFrame(float dt) {
    Control::OnFrame(dt);
    // Input from the frame of the click is neither typed nor taken for an ending.
    if (!editing || Time::FrameCount() == startFrame) return;
    Focus::Capture();

    const bool pressedElsewhere = std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.State == Touch::Phase::Began && Pointer::ObjectAt(touch.Position) != &Object();
    });
    const Key endings[] = {Key::Return, Key::Escape, Key::Tab, Key::PadSouth, Key::PadEast};
    // Comes before the ending, so letters typed in the last frame are still submitted.
    Edit();
    if (pressedElsewhere || std::ranges::count(endings, Input::AnyPressed())) EndEditing();
}

void TextInput::Edit() {
    std::string text = value + Input::Typed();
    const bool fresh = Input::Pressed(Key::Backspace);
    if (fresh || (Input::Held(Key::Backspace) && Time::Real() >= nextErase)) {
        text = Text::Substring(text, 0, Text::Length(text) - 1);
        // The first press erases at once, then holding waits 0.4 seconds and goes on every 0.05,
        // by at most one letter a frame.
        nextErase = Time::Real() + (fresh ? EraseDelay : ErasePeriod);
    }
    SetValue(text);
    if (Display && Repeat(Time::Real(), BlinkPeriod) < BlinkPeriod / 2) Display->Text += '|';
}

void TextInput::EndEditing() {
    editing = false;
    // Redraws the text without the cursor; the value is the same, so Changed stays silent.
    SetValue(value);
    Submitted.Raise(value);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    if (editing) EndEditing();
}

} // namespace torvane
