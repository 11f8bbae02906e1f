#pragma once
// What a request ended with: delivered once per send to the request's
// completion callback.

#include "platform/http/Headers.h"

#include <string>
#include <string_view>

namespace platform::http {

enum class State {
  Initial,             // never sent
  Processing,          // sent, no final state yet
  Finished,            // a reply arrived (any HTTP status)
  Error,               // the request could not be made or the reply was broken
  Aborted,             // the caller aborted it
  ConnectionTimedOut,  // no connection within the connection time-out
  ProcessingTimedOut,  // no complete reply within the processing time-out
};

std::string_view toString(State state);

struct Response {
  State state = State::Initial;
  int statusCode = 0;
  std::string statusMessage;  // the reply's reason phrase
  Headers headers;
  std::string body;
  std::string errorText;  // set for every state but Finished

  // A finished request with a 2xx or 304 status.
  bool isSuccess() const;
};

}  // namespace platform::http
