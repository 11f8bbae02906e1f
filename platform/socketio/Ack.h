#pragma once
// What became of an emit that asked for an acknowledgement. Every such emit
// gets exactly one outcome: the server's answer, or the reason there will
// be none.

#include "json/Tree.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform::socketio {

struct AckOutcome {
  enum class Status {
    // The server answered; `args` holds its arguments.
    Answered,
    // The connection the emit went out on ended before the answer came.
    Disconnected,
    // No answer within the emit's time-out (an answer after it is ignored).
    TimedOut,
    // Not sent at all: larger than the server accepts, the send buffer full,
    // or reconnection given up while it waited.
    NotSent,
  };

  Status status = Status::Answered;
  // The answer's argument list, a JSON array; empty unless answered.
  json::Tree args = json::Tree::array();
  // Why there is no answer; empty when answered.
  std::string error;

  bool answered() const { return status == Status::Answered; }

  static AckOutcome answer(json::Tree args) { return {Status::Answered, std::move(args), {}}; }
  static AckOutcome failure(Status status, std::string error) {
    return {status, json::Tree::array(), std::move(error)};
  }
};

// The error texts, as the official JavaScript client words them.
namespace ackError {
inline constexpr std::string_view kDisconnected = "socket has been disconnected";
inline constexpr std::string_view kTimedOut = "operation has timed out";
}  // namespace ackError

using AckHandler = std::function<void(const AckOutcome& outcome)>;

}  // namespace platform::socketio
