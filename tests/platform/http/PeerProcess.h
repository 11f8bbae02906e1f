#pragma once
// Starts tests/platform/http/peer.js (Node) on a free loopback port for one
// test and stops it afterwards, and reads the peer's counters through its
// control port with a blocking client of its own (not the code under test).

#include "tests/support/NodeProcess.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::http::test {

class PeerProcess {
 public:
  // Extra arguments, e.g. {"--cert", file, "--key", file} for HTTPS.
  explicit PeerProcess(const std::vector<std::string>& arguments = {});
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;
  ~PeerProcess();

  std::uint16_t port() const { return port_; }
  // `base` (scheme and host), ":<port>" and `path`.
  std::string url(const std::string& path, const std::string& base = "http://127.0.0.1") const;

  // {"connections": n, "requests": {url: n}} since start or the last reset.
  nlohmann::json stats() const;
  int connections() const;
  int requestsTo(const std::string& url) const;
  void reset() const;

 private:
  std::string control(const char* method, const char* target) const;

  tests::NodeProcess process_;
  std::uint16_t port_ = 0;
  std::uint16_t controlPort_ = 0;
};

}  // namespace platform::http::test
