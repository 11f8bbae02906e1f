/*
 * Names the states for messages and decides which finished replies count as success.
 */
#include "platform/http/Response.h"

namespace platform::http {

std::string_view toString(State state) {
  switch (state) {
    case State::Initial: return "initial";
    case State::Processing: return "processing";
    case State::Finished: return "finished";
    case State::Error: return "error";
    case State::Aborted: return "aborted";
    case State::ConnectionTimedOut: return "connection timed out";
    case State::ProcessingTimedOut: return "processing timed out";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "unknown";
}

bool Response::isSuccess() const {
  return state == State::Finished && ((statusCode >= 200 && statusCode <= 299) || statusCode == 304);
}

}  // namespace platform::http
