/*
 * Fills a results panel from one PlayBox. The entry is kept by init, which writes the thresholds,
 * record and message, starts the count when there is a score, and colours the checks. A score or
 * record of 0 stands for none. The entry must not be null, and init must come before
 * colorizeCheck, which reads it untested.
 */
#include "menus/widgets/ChallengerResultManager.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "levels/PlayBox.h"
#include "menus/widgets/RealTimeRamp.h"
#include "menus/widgets/UILabelWriter.h"

namespace torvane {

void ChallengerResultManager::init(std::shared_ptr<PlayBox> entry, bool animated) {
    playBox = std::move(entry);
    const PlayBox& box = *playBox;
    // An unset threshold is met by any finished flight: a blank time under the medal would look broken.
    const auto threshold = [&](float value) {
        return value == 0 ? Localization::Get("results_any_finish") : box.formatValue(value);
    };
    goldLabel->setText(threshold(box.gold), animated);
    silverLabel->setText(threshold(box.silver), animated);
    bronzeLabel->setText(threshold(box.bronze), animated);

    if (lastRecordLabel) {
        lastRecordLabel->Object().SetActive(box.record != 0);
        lastRecordLabel->setText(box.record != 0 ? box.GetRecord() : "", animated);
    }
    if (message) {
        const bool gold = box.hasGold(box.score);
        message->setText(box.score != 0 ? Localization::Get(gold ? "challenge_perfect" : "challenge_retry") : "",
                         animated);
    }
    // A second init may come while the first count still runs; unstopped, both would write to the
    // same label.
    StopRoutine("animate");
    if (box.score != 0) StartRoutine(animate(), "animate");
    else if (currentRecordLabel) currentRecordLabel->setText(Localization::Get("results_none"), animated);
    colorizeCheck();
}

void ChallengerResultManager::colorizeCheck() {
    const auto colorOf = [&](bool earned) { return earned ? successCheckColor : failCheckColor; };
    BronzeCheck->Tint = colorOf(playBox->hasBronze());
    silverCheck->Tint = colorOf(playBox->hasSilver());
    goldCheck->Tint = colorOf(playBox->hasGold());
}

Routine ChallengerResultManager::animate() {
    // Where lower is better the count runs down, from just short of a medal.
    const float start = playBox->gold < playBox->silver ? playBox->bronze * 1.05f : 0;
    return RealTimeRamp(animationTime, [this, start](float progress) {
        // The last step takes the score itself, so no rounding of the interpolation stays on the
        // label.
        const float shown = progress < 1 ? Lerp(start, playBox->score, progress) : playBox->score;
        if (currentRecordLabel) currentRecordLabel->setText(playBox->formatValue(shown), false);
    });
}

} // namespace torvane
