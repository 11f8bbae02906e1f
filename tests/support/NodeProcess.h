#pragma once
// Runs `node <script> <arguments...>` as a child of a test: the test writes
// its stdin and reads its stdout line by line. The child is killed and reaped
// when the object goes, and never outlives a crashed test process.

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

class NodeProcess {
 public:
  // Throws std::runtime_error when node cannot be started.
  NodeProcess(const std::string& script, const std::vector<std::string>& arguments);
  NodeProcess(const NodeProcess&) = delete;
  NodeProcess& operator=(const NodeProcess&) = delete;
  ~NodeProcess();

  bool running() const { return pid_ > 0; }

  // The next complete line (without its newline), waiting at most `limit`;
  // throws std::runtime_error on time-out or when the output ends first.
  std::string readLine(std::chrono::milliseconds limit);
  // The complete lines printed so far, without waiting.
  std::vector<std::string> readAvailableLines();
  // Waits at most `limit` for output to read (or for the output to end).
  void waitReadable(std::chrono::milliseconds limit) const;

  // Writes all of `text` to the child's stdin; false when it cannot.
  bool write(std::string_view text);
  void signal(int signal) const;
  // Sends `signal`, waits for the child to exit and closes the pipes.
  void stop(int signal = SIGKILL);

 private:
  // Reads what is ready into partial_; false once the output has ended.
  bool fill();
  bool takeLine(std::string& line);

  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string partial_;
};

}  // namespace tests
