/*
 * Builds a step's message from a localisation key and estimates how long it takes to read, unless
 * the caller gives a duration.
 */
#include "levels/steps/TextMessageEntity.h"

#include "engine/core/Text.h"
#include "engine/ui/Localization.h"
#include "levels/steps/ControlNames.h"

namespace torvane {

TextMessageEntity TextMessageEntity::CreateLocalized(std::string_view key, float delay, float duration,
                                                     std::string_view control, std::string_view verb) {
    constexpr int CharactersPerSecond = 20, SecondsToNotice = 3;

    TextMessageEntity message;
    message.delay = delay;
    message.evidenceTargetName = control;
    message.evidenceVerb = verb;
    if (!key.empty()) {
        const std::string text = Localization::Get(key);
        message.text = NameControls(text);
        // In whole seconds.
        const int reading = Text::Length(text) / CharactersPerSecond;
        // A text of 90 characters gives 90 / 20 = 4, plus 3, so 7 seconds. The length is taken
        // before NameControls works on the text.
        message.duration = float(reading + SecondsToNotice);
    }
    if (duration != ReadingTime) message.duration = duration;
    return message;
}

} // namespace torvane
