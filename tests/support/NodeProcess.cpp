/*
 * Starts a child with fork and exec, joined to the object by one pipe for its stdin and one for
 * its stdout, and turns the bytes it prints into lines. fill() moves them from the non-blocking
 * output pipe into partial_, and takeLine() cuts complete lines off its front for both reading
 * methods. stop() ends the child and sets pid_ and both descriptors to -1, which the other methods
 * check before they use them.
 */
#include "tests/support/NodeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tests {

namespace {

// The -1 lets stop() run twice, as when the destructor follows an explicit stop(), without closing
// a descriptor again.
void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

NodeProcess::NodeProcess(const std::string& script, const std::vector<std::string>& arguments) {
  int in[2];
  int out[2];
  // O_CLOEXEC drops the child's original pipe ends at exec, while the dup2 copies stay open.
  // Holding the write end of its own stdin, the child would never see that input end.
  if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw std::runtime_error("pipe failed");
  }
  // Everything the child needs is built before fork: after it only
  // async-signal-safe calls are made.
  std::vector<std::string> argv = {"node", script};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> raw;
  // raw points into argv's strings, so argv must not change after this loop.
  for (std::string& argument : argv) raw.push_back(argument.data());
  raw.push_back(nullptr);
  const pid_t parent = ::getpid();

  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) std::_Exit(126);  // the test died before prctl
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::execvp("node", raw.data());
    std::_Exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  input_ = in[1];
  output_ = out[0];
  if (pid_ < 0) {
    // The destructor does not run when a constructor throws, so the pipe ends are closed here.
    closeFd(input_);
    closeFd(output_);
    throw std::runtime_error("cannot start node");
  }
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
}

NodeProcess::~NodeProcess() { stop(); }

bool NodeProcess::fill() {
  if (output_ < 0) return false;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n > 0) {
      partial_.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    return n < 0;  // 0: the output has ended; -1 (EAGAIN): nothing more yet
  }
}

bool NodeProcess::takeLine(std::string& line) {
  const std::size_t end = partial_.find('\n');
  if (end == std::string::npos) return false;
  line = partial_.substr(0, end);
  partial_.erase(0, end + 1);
  return true;
}

std::string NodeProcess::readLine(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string line;
  while (!takeLine(line)) {
    // Lines already buffered are still handed out after the output ends; a last piece without a
    // newline is not.
    if (!fill() && partial_.find('\n') == std::string::npos) {
      throw std::runtime_error("the node process ended its output before printing a line");
    }
    if (takeLine(line)) break;
    // Less than one millisecond left rounds down to 0 and counts as a time-out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) throw std::runtime_error("the node process printed no line in time");
    waitReadable(left);
  }
  return line;
}

std::vector<std::string> NodeProcess::readAvailableLines() {
  fill();
  std::vector<std::string> lines;
  std::string line;
  while (takeLine(line)) lines.push_back(std::move(line));
  return lines;
}

void NodeProcess::waitReadable(std::chrono::milliseconds limit) const {
  if (output_ < 0) return;
  pollfd entry{output_, POLLIN, 0};
  ::poll(&entry, 1, static_cast<int>(limit.count()));
}

bool NodeProcess::write(std::string_view text) {
  while (!text.empty() && input_ >= 0) {
    const ssize_t n = ::write(input_, text.data(), text.size());
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return text.empty();
}

void NodeProcess::signal(int signal) const {
  if (pid_ > 0) ::kill(pid_, signal);
}

void NodeProcess::stop(int signal) {
  if (pid_ > 0) {
    ::kill(pid_, signal);
    ::waitpid(pid_, nullptr, 0);
    // Only this ends running(): a child that exits by itself still counts as running until stop().
    pid_ = -1;
  }
  closeFd(input_);
  closeFd(output_);
}

}  // namespace tests
