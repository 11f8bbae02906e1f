#pragma once
// Runs the built program to its end for a test, bounded in time, and keeps
// its exit status and output.

#include <chrono>
#include <string>
#include <vector>

namespace app::test {

struct ProgramRun {
  int status = -1;      // exit status; -1 when it was killed at the time limit
  std::string output;   // stdout and stderr together, in order
};

ProgramRun runProgram(const std::vector<std::string>& arguments,
                      std::chrono::milliseconds limit = std::chrono::seconds(30),
                      const std::vector<std::string>& extraEnvironment = {});

// The program's path (compiled in).
std::string programPath();

// The lines of a run's output that the log wrote as errors ("[error] ...").
std::vector<std::string> errorLines(const std::string& output);

}  // namespace app::test
