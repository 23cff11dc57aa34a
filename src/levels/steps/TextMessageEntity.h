#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// What a step tells the player when it starts, and which control it points at meanwhile.
struct TextMessageEntity {
    enum class Expression { Normal1, Normal2, Warn1, Warn2, Relax, Nervous };
    enum class MessageUrgency { Normal, Moderate, Priority };

    /// As a duration: long enough to read the text.
    static constexpr float ReadingTime = -1;
    /// As a duration: no countdown; the message stays until something stops it.
    static constexpr float UntilStopped = 2000;

    std::string text; ///< Already localised.
    float delay = 0;  ///< Game time from the start of the step.
    float duration = 6;
    /// A key of the level's `SingleControls`, and how to highlight it; no verb, no highlight.
    std::string evidenceTargetName;
    std::string evidenceVerb;
    /// The speaker's manner. The message box shows every message alike.
    Expression expression = Expression::Normal1;
    MessageUrgency urgency = MessageUrgency::Normal;

    /// An empty key gives a message that shows no text.
    static TextMessageEntity CreateLocalized(std::string_view key, float delay = 1, float duration = ReadingTime,
                                             std::string_view control = {}, std::string_view verb = {});
};

} // namespace torvane
