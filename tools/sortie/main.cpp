#include "sortie/Command.h"

#include <vector>

int main(int argc, char** argv) {
    using namespace torvane;
    std::vector<std::unique_ptr<Command>> commands;
    return Dispatch(commands, argc, argv);
}
