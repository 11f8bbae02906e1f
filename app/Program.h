#pragma once
// The program from its command line to its exit status: reads the options
// and the settings, builds the engine on the system clock with the desktop's
// device and web view, builds the boot scene, and runs the frame loop until
// the program quits (or the frame limit). Exit status 0, 1 for a settings
// file that cannot be used, 2 for a usage error.

#include <string>
#include <vector>

namespace app {

// `arguments`: argv, the program's name first.
int runProgram(const std::vector<std::string>& arguments);

}  // namespace app
