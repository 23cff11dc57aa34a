/*
 * Builds one object of each command type, in a fixed order, and hands the list with the untouched
 * program arguments to Dispatch, whose result becomes the exit status. No flying or argument
 * parsing is done here, so a new command needs its header and one more push_back.
 */
#include "sortie/AirportsCommand.h"
#include "sortie/BenchCommand.h"
#include "sortie/Command.h"
#include "sortie/FleetCommand.h"
#include "sortie/FlyCommand.h"
#include "sortie/FuzzCommand.h"
#include "sortie/LookCommand.h"
#include "sortie/MapCommand.h"
#include "sortie/MeasureCommand.h"
#include "sortie/MonkeyCommand.h"
#include "sortie/PairCommand.h"
#include "sortie/ScreenCommand.h"
#include "sortie/SkyCommand.h"
#include "sortie/TapsCommand.h"
#include "sortie/ViewCommand.h"
#include "sortie/WorldCommand.h"

#include <vector>

int main(int argc, char** argv) {
    using namespace torvane;
    // The vector owns the commands through base pointers, so they outlive the call to Dispatch and
    // are destroyed when main returns.
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<FlyCommand>());
    commands.push_back(std::make_unique<AirportsCommand>());
    commands.push_back(std::make_unique<LookCommand>());
    commands.push_back(std::make_unique<FleetCommand>());
    commands.push_back(std::make_unique<MeasureCommand>());
    commands.push_back(std::make_unique<SkyCommand>());
    commands.push_back(std::make_unique<WorldCommand>());
    commands.push_back(std::make_unique<ViewCommand>());
    commands.push_back(std::make_unique<MapCommand>());
    commands.push_back(std::make_unique<BenchCommand>());
    commands.push_back(std::make_unique<MonkeyCommand>());
    commands.push_back(std::make_unique<FuzzCommand>());
    commands.push_back(std::make_unique<PairCommand>());
    commands.push_back(std::make_unique<ScreenCommand>());
    commands.push_back(std::make_unique<TapsCommand>());
    return Dispatch(commands, argc, argv);
}
