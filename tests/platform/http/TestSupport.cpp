/*
 * Drives the event loop under a deadline and sets up the loopback conditions that the client tests
 * need: a listener that stays silent, a port that refuses, and a folder of certificates.
 * sendAndWait() builds on pollUntil(), while SilentListener and closedPort() both get their port
 * from boundSocket().
 */
#include "tests/platform/http/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::http::test {

bool pollUntil(net::EventLoop& loop, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < deadline) loop.pollFor(20);
  // Asked again because the last poll may have made it true just as the deadline passed.
  return done();
}

Response sendAndWait(net::EventLoop& loop, Request& request) {
  int calls = 0;
  // The lambda refers to locals of this function, which is why the callback is cleared before
  // returning.
  request.setCallback([&](Request& finished, Response& response) {
    ++calls;
    EXPECT_EQ(&finished, &request);
    EXPECT_EQ(finished.state(), response.state);
  });
  request.send();
  EXPECT_EQ(calls, 0) << "the callback must not run inside send()";
  EXPECT_TRUE(pollUntil(loop, [&] { return calls > 0; })) << "no completion";
  // One more short poll gives a second, wrong completion the chance to show up in the count.
  loop.pollFor(5);
  EXPECT_EQ(calls, 1);
  request.setCallback({});
  return request.response();
}

namespace {

int boundSocket(std::uint16_t& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0 from the zeroed address, so the kernel picks a free one and getsockname()
  // reads it back.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot bind a loopback socket");
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

SilentListener::SilentListener(bool fillAcceptQueue) {
  listener_ = boundSocket(port_);
  ::listen(listener_, fillAcceptQueue ? 0 : 16);
  if (!fillAcceptQueue) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port_);
  // A backlog of 0 still queues one connection; the rest wait in SYN_SENT.
  for (int i = 0; i < 2; ++i) {
    // Non-blocking, because a connect that finds the queue full would otherwise hang the
    // constructor. The descriptors stay open to keep their places until the destructor.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    fillers_.push_back(fd);
  }
}

SilentListener::~SilentListener() {
  for (int fd : fillers_) ::close(fd);
  ::close(listener_);
}

std::uint16_t closedPort() {
  std::uint16_t port = 0;
  ::close(boundSocket(port));
  return port;
}

std::string makeTestCertificates() {
  // mkdtemp() writes the chosen name over the X characters, so this must be a writable array.
  char pattern[] = "/tmp/http-test-certs-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  const std::string dir = pattern;
  const std::string command = std::string(TW_HTTP_TEST_DIR) + "/make-test-certs.sh " + dir;
  if (std::system(command.c_str()) != 0) throw std::runtime_error("making test certificates failed");
  return dir;
}

}  // namespace platform::http::test
