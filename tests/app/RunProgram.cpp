/*
 * Starts the built program in a child process with fork and execve, and collects what it prints
 * through one pipe until end of file or the time limit. The parent then reaps the child and turns
 * its wait status into a plain number. The error-line filter works on the collected text
 * afterwards.
 */
#include "tests/app/RunProgram.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#ifndef TW_PROGRAM
#error "TW_PROGRAM must name the built program"
#endif

extern char** environ;

namespace app::test {

std::string programPath() { return TW_PROGRAM; }

std::vector<std::string> errorLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    // Only a line that begins with the marker counts; "x [error]" is passed over.
    if (line.starts_with("[error]")) lines.push_back(line);
  }
  return lines;
}

ProgramRun runProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds limit,
                      const std::vector<std::string>& extraEnvironment) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> argv = {programPath()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> rawArgs;
    for (auto& a : argv) rawArgs.push_back(a.data());
    // execve finds the end of each array by its null pointer.
    rawArgs.push_back(nullptr);
    std::vector<char*> rawEnv;
    for (auto& e : env) rawEnv.push_back(e.data());
    rawEnv.push_back(nullptr);
    ::execve(rawArgs[0], rawArgs.data(), rawEnv.data());
    // Reached only when execve fails. _Exit skips the exit handlers and stream buffers copied from
    // the test process.
    std::_Exit(127);
  }
  ::close(out[1]);
  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool killed = false;
  while (true) {
    // Recomputed on each round, so a program that keeps printing cannot stretch the limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    pollfd entry{out[0], POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    // Zero means end of file: no process holds the pipe's write end any more.
    if (n <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal of its own also gives -1; one that calls exit(3) gives 3.
  run.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app::test
