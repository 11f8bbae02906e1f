/*
 * Splits URI text into scheme, host, port and target, and puts those parts back together for
 * connection keys, Host headers and logs. parse refuses forbidden bytes first, then reads the
 * scheme, the authority and the target, in that order. resolve only builds new absolute text and
 * sends it through parse, so a redirect meets the same checks as a first URI. Failures leave their
 * reason in the optional error string.
 */
#include "platform/http/Uri.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace platform::http {

namespace {

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool isForbidden(unsigned char c) { return c <= 0x20 || c == 0x7f; }

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return out;
}

// Bytes outside ASCII (Persian text in a path or query) travel percent-encoded.
std::string encodeNonAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // A '%' is ASCII and passes unchanged, so text that is already encoded is not encoded twice.
    if (c >= 0x80) {
      out += fmt::format("%{:02X}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Fills host and port. uri.scheme must already be set, because secure() picks the default port.
bool parseAuthority(std::string_view authority, Uri& uri, std::string* error) {
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    return fail(error, "user information in a URI is not supported");
  }
  std::string_view host = authority;
  std::string_view port;
  // Brackets are handled first, since an IPv6 address has colons of its own; the port is looked
  // for only after the ']'.
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return fail(error, "unterminated IPv6 address");
    host = authority.substr(1, close - 1);
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return fail(error, "unexpected text after the IPv6 address");
      port = rest.substr(1);
    }
  } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return fail(error, "the URI has no host");
  uri.host = lower(host);
  uri.port = uri.secure() ? 443 : 80;
  // An empty port, as in 'host:', keeps the default.
  if (!port.empty()) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first non-digit without an error, so '80a' is caught by comparing
    // the end pointer. 0 and 65536 fail the range test.
    if (ec != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) {
      return fail(error, fmt::format("invalid port '{}'", port));
    }
    uri.port = static_cast<std::uint16_t>(value);
  }
  return true;
}

std::string withoutFragment(std::string_view text) {
  return std::string(text.substr(0, text.find('#')));
}

}  // namespace

std::string Uri::origin() const { return fmt::format("{}://{}:{}", scheme, host, port); }

std::string Uri::hostHeader() const {
  const bool ipv6 = host.find(':') != std::string::npos;
  std::string name = ipv6 ? "[" + host + "]" : host;
  const std::uint16_t defaultPort = secure() ? 443 : 80;
  return port == defaultPort ? name : fmt::format("{}:{}", name, port);
}

std::string Uri::toString() const { return fmt::format("{}://{}{}", scheme, hostHeader(), target); }

std::string Uri::forLog() const {
  const std::size_t query = target.find('?');
  if (query == std::string::npos) return toString();
  return fmt::format("{}://{}{}?\u2026", scheme, hostHeader(), std::string_view(target).substr(0, query));
}

std::optional<Uri> Uri::parse(std::string_view text, std::string* error) {
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return isForbidden(c); })) {
    fail(error, "the URI contains a control character or a space");
    return std::nullopt;
  }
  auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) {
    fail(error, fmt::format("'{}' is not an absolute URI", text));
    return std::nullopt;
  }
  Uri uri;
  uri.scheme = lower(text.substr(0, schemeEnd));
  if (uri.scheme != "http" && uri.scheme != "https") {
    fail(error, fmt::format("unsupported scheme '{}'", uri.scheme));
    return std::nullopt;
  }
  std::string_view rest = text.substr(schemeEnd + 3);
  auto pathStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathStart);
  if (!parseAuthority(authority, uri, error)) return std::nullopt;
  std::string target = pathStart == std::string_view::npos ? std::string() : withoutFragment(rest.substr(pathStart));
  // A query straight after the host, such as '?a=1', becomes the target '/?a=1'; nothing after the
  // host becomes '/'.
  if (target.empty() || target.front() != '/') target.insert(0, "/");
  uri.target = encodeNonAscii(target);
  return uri;
}

std::optional<Uri> Uri::resolve(std::string_view reference, std::string* error) const {
  if (reference.find("://") != std::string_view::npos) return parse(reference, error);
  if (reference.substr(0, 2) == "//") return parse(scheme + ":" + std::string(reference), error);
  Uri base = *this;
  base.target = "/";
  std::string text = base.toString();
  // With the target '/', the text ends in that slash; dropping it leaves scheme and authority,
  // ready for a path to be appended.
  text.pop_back();
  if (!reference.empty() && reference.front() == '/') return parse(text + std::string(reference), error);
  // A relative path replaces the last segment of this URI's path.
  std::string path = target.substr(0, target.find('?'));
  // The query is already cut, so a slash inside it is not taken for a path separator. '/a/b?x=1'
  // with the reference 'c' gives '/a/' here and '/a/c' below.
  path = path.substr(0, path.rfind('/') + 1);
  return parse(text + path + std::string(reference), error);
}

}  // namespace platform::http
