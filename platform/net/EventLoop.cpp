/*
 * Runs the handlers of one I/O context on the calling thread, restarting the context first if it
 * was stopped, since a stopped one runs nothing.
 */
#include "platform/net/EventLoop.h"

#include <chrono>

namespace platform::net {

EventLoop::EventLoop() : guard_(boost::asio::make_work_guard(context_)) {}

std::size_t EventLoop::poll() {
  if (context_.stopped()) context_.restart();
  return context_.poll();
}

std::size_t EventLoop::pollFor(int maxWaitMs) {
  if (context_.stopped()) context_.restart();
  std::size_t ran = context_.run_one_for(std::chrono::milliseconds(maxWaitMs));
  // The wait ends after one handler at most; the others that are ready run here.
  return ran + context_.poll();
}

}  // namespace platform::net
