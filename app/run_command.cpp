// run_command.cpp: `fission run`, the scenario runner.
#include <cstdio>

#include "app/commands.h"

namespace app {

int run(const RunOptions&) {
    std::fprintf(stderr, "fission run: the scenario runner is not in this build yet\n");
    return 1;
}

}  // namespace app
