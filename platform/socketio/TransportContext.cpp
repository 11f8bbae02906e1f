#include "platform/socketio/Transport.h"

#include <fmt/format.h>

namespace platform::socketio {
namespace {

// Everything but RFC 3986's unreserved characters is percent-encoded, so
// names and values (Persian text included) arrive exactly as given.
void appendEncoded(std::string& out, std::string_view text) {
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
}

}  // namespace

std::string TransportContext::target(std::string_view transport, std::string_view sid) const {
  std::string out = path;
  out += '?';
  for (const auto& [name, value] : query) {
    appendEncoded(out, name);
    out += '=';
    appendEncoded(out, value);
    out += '&';
  }
  out += "EIO=4&transport=";
  out += transport;
  if (!sid.empty()) {
    out += "&sid=";
    appendEncoded(out, sid);
  }
  return out;
}

http::Headers TransportContext::headers() const {
  http::Headers headers;
  if (headerHook) headerHook(headers);
  return headers;
}

}  // namespace platform::socketio
