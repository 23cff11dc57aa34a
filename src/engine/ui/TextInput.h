#pragma once

#include "engine/ui/Control.h"

namespace torvane {

class Label;

/// One line that the player types. A click starts the editing; Return, Escape or a press elsewhere ends it.
class TextInput : public Control {
public:
    Handle<Label> Display;
    int MaxLength = 24;

    /// With every letter, and when the editing ends.
    Event<const std::string&> Changed, Submitted;

    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);
    bool IsEditing() const { return editing; }

    void OnClick() override;
    void OnFrame(float dt) override;
    void OnDisable() override;

private:
    void Edit();
    void EndEditing();

    std::string value;
    bool editing = false;
    std::uint64_t startFrame = 0;
    float nextErase = 0;
};

} // namespace torvane
