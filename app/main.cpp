// The game client (see app/Program.h).

#include "app/Program.h"

#include <string>
#include <vector>

int main(int argc, char** argv) { return app::runProgram(std::vector<std::string>(argv, argv + argc)); }
