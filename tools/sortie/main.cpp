#include "sortie/Command.h"
#include "sortie/FleetCommand.h"

#include <vector>

int main(int argc, char** argv) {
    using namespace torvane;
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<FleetCommand>());
    return Dispatch(commands, argc, argv);
}
