#pragma once
// The one asynchronous I/O context of the program. It has no thread of its
// own: the engine polls it once a frame on the main thread, so every network
// completion and callback runs there, between frames' other work.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <cstddef>

namespace platform::net {

class EventLoop {
 public:
  EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  boost::asio::io_context& context() { return context_; }
  boost::asio::io_context::executor_type executor() { return context_.get_executor(); }

  // Runs every handler that is ready now, without blocking. Returns how many ran.
  std::size_t poll();
  // Runs ready handlers, waiting up to `maxWaitMs` for the first one. Tests
  // that talk to a real peer use it to avoid spinning.
  std::size_t pollFor(int maxWaitMs);

 private:
  boost::asio::io_context context_{1};
  // Keeps the context from stopping when it briefly has no pending work.
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
};

}  // namespace platform::net
