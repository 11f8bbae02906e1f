#pragma once
// An absolute http or https URI split into the parts a request needs. URIs
// come from outside (server documents, settings), so parsing refuses anything
// that could break the request line: control characters (CR, LF...), spaces
// and unknown schemes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

struct Uri {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // name or address, without IPv6 brackets
  std::uint16_t port = 0;
  std::string target;  // path and query, at least "/"; never the fragment

  bool secure() const { return scheme == "https"; }
  // "scheme://host:port": the key under which connections are shared.
  std::string origin() const;
  // The Host header value: the port only when it is not the scheme's default.
  std::string hostHeader() const;
  std::string toString() const;
  // For logs: without the query, which may carry credentials (the game's
  // player id travels in the Socket.IO query); "?…" marks a query left out.
  std::string forLog() const;

  // On failure returns nothing and, when `error` is given, says why.
  static std::optional<Uri> parse(std::string_view text, std::string* error = nullptr);
  // Resolves a redirect's Location (absolute URI, "//authority...", "/path"
  // or a relative path) against this URI.
  std::optional<Uri> resolve(std::string_view reference, std::string* error = nullptr) const;
};

}  // namespace platform::http
