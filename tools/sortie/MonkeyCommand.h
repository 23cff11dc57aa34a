#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Plays at random through the menus and the flights: keys, gamepad buttons, clicks and drags, as a child or a cat
/// would. It fails on a number that is not finite, and on a view that nothing leads out of.
class MonkeyCommand : public Command {
public:
    MonkeyCommand() : Command("monkey", "Press random keys, buttons and pointers through menus and flights") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    int seed = 1;
    float minutes = 10; ///< Of game time.
};

} // namespace torvane
