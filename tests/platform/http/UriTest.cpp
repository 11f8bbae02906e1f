/*
 * Table-driven checks of URI parsing, redirect resolution and header fields, with no network
 * involved. Accepted URIs are compared part by part with what would go into a request, and refused
 * ones must also give a reason. The header tests cover name matching without regard to case and
 * the detection of fields that would break the request's framing.
 */
#include "platform/http/Headers.h"
#include "platform/http/Uri.h"

#include <gtest/gtest.h>

namespace platform::http {
namespace {

struct ParseCase {
  std::string text;
  std::string scheme;
  std::string host;
  std::uint16_t port;
  std::string target;
  std::string hostHeader;
};

TEST(UriTest, ParsesAbsoluteHttpAndHttpsUris) {
  // The second case shows the scheme and host lowered, the fragment dropped and port 8443 kept in
  // the Host header, while the explicit default 443 is left out in the third. IPv6 brackets are
  // removed from host but return in the header. Non-ASCII bytes are percent-encoded one by one, so
  // D8 B3 becomes %D8%B3.
  const ParseCase cases[] = {
      {"http://example.com", "http", "example.com", 80, "/", "example.com"},
      {"HTTPS://Example.COM:8443/a/b?x=1#frag", "https", "example.com", 8443, "/a/b?x=1", "example.com:8443"},
      {"https://h:443/", "https", "h", 443, "/", "h"},
      {"http://h?q=1", "http", "h", 80, "/?q=1", "h"},
      {"http://[::1]:3000/p", "http", "::1", 3000, "/p", "[::1]:3000"},
      {"http://127.0.0.1:8080/api/ping", "http", "127.0.0.1", 8080, "/api/ping", "127.0.0.1:8080"},
      {"http://h/\xD8\xB3?n=\xD8\xA7", "http", "h", 80, "/%D8%B3?n=%D8%A7", "h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto uri = Uri::parse(c.text, &error);
    ASSERT_TRUE(uri) << error;
    EXPECT_EQ(uri->scheme, c.scheme);
    EXPECT_EQ(uri->host, c.host);
    EXPECT_EQ(uri->port, c.port);
    EXPECT_EQ(uri->target, c.target);
    EXPECT_EQ(uri->hostHeader(), c.hostHeader);
  }
}

TEST(UriTest, LogsShowNoQuery) {
  const auto polling = Uri::parse("http://127.0.0.1:3000/socket.io/?EIO=4&transport=polling&userId=65f1c2a9e4b0");
  ASSERT_TRUE(polling);
  // The query, which carries a user id here, is cut to an ellipsis; the question mark still tells
  // that there was one.
  EXPECT_EQ(polling->forLog(), "http://127.0.0.1:3000/socket.io/?\u2026");
  const auto plain = Uri::parse("https://game.example/api/v1/ping");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->forLog(), "https://game.example/api/v1/ping");
}

TEST(UriTest, RefusesUrisThatCannotBeSentSafely) {
  // Ports 0 and 65536 lie just outside the valid range 1 to 65535. A raw space, line break or NUL
  // would alter the request line. The last case passes its length, 12, because a plain literal
  // would end at the NUL.
  const std::string cases[] = {
      "",
      "example.com/path",
      "ftp://example.com/",
      "http://",
      "http://:80/",
      "http://h:0/",
      "http://h:65536/",
      "http://h:12ab/",
      "http://user@h/",
      "http://[::1/",
      "http://h/a b",
      "http://h/a\r\nX-Injected: 1",
      "http://h/a\nb",
      std::string("http://h/a\0b", 12),
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(Uri::parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(UriTest, ResolvesRedirectLocations) {
  // From this base, "c" replaces only the last segment, giving /a/c without the old query, and
  // "//o2:90/y" inherits nothing but the scheme.
  const auto base = *Uri::parse("http://h:81/a/b?q=1");
  const std::pair<std::string, std::string> cases[] = {
      {"https://o/x", "https://o/x"},
      {"//o2:90/y", "http://o2:90/y"},
      {"/z?k=v", "http://h:81/z?k=v"},
      {"c", "http://h:81/a/c"},
  };
  for (const auto& [reference, expected] : cases) {
    SCOPED_TRACE(reference);
    auto resolved = base.resolve(reference);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->toString(), expected);
  }
  // A redirect target comes from the server, so it must pass the same character checks as a parsed
  // URI.
  EXPECT_FALSE(base.resolve("/x\r\ny"));
}

TEST(HeadersTest, SetReplacesEveryFieldOfTheNameAndAddKeepsThem) {
  Headers headers;
  headers.add("X-Tag", "1");
  headers.add("x-tag", "2");
  EXPECT_EQ(headers.getAll("X-TAG").size(), 2u);
  headers.set("X-Tag", "3");
  ASSERT_EQ(headers.fields().size(), 1u);
  EXPECT_EQ(headers.get("x-tag"), "3");
}

TEST(HeadersTest, FlagsFieldsThatWouldInjectIntoTheRequest) {
  const std::pair<std::string, std::string> bad[] = {
      {"X-A", "v\r\nX-Injected: 1"},
      {"X-A", "v\nX-Injected: 1"},
      {"X-A", std::string("v\0w", 3)},
      {"X A", "v"},
      {"X-A:", "v"},
      {"", "v"},
      {"X-A\r\n", "v"},
  };
  for (const auto& [name, value] : bad) {
    SCOPED_TRACE(name + "=" + value);
    Headers headers;
    // A valid field comes first, so the check has to look beyond the first entry.
    headers.add("Good", "fine");
    headers.add(name, value);
    EXPECT_TRUE(headers.invalidHeader());
  }
  Headers good;
  good.add("userId", "NewUser");
  // UTF-8 bytes, spaces, semicolons and colons are all allowed in a value, though a space or colon
  // in a name is not.
  good.add("X-Name", "\xD9\x86\xD8\xA7\xD9\x85 with spaces; and: colons");
  EXPECT_FALSE(good.invalidHeader());
}

}  // namespace
}  // namespace platform::http
