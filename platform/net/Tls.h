#pragma once
// TLS set-up shared by every client that talks to the game server (HTTP and
// WebSocket): peers are verified against the system's trusted certificates,
// optionally plus one extra CA file (a local test server's own CA), and each
// connection checks the host name (or IP address) it dialled and sends SNI.

#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>
#include <string_view>

typedef struct ssl_st SSL;

namespace platform::net {

struct TlsSettings {
  // PEM file of one more certificate authority to trust besides the system
  // store. Empty: the system store only.
  std::string extraCaFile;
};

// A client context that verifies peers. A CA file that cannot be loaded is
// logged as an error and left out, so such peers are refused (never trusted
// blindly).
std::shared_ptr<boost::asio::ssl::context> makeTlsClientContext(const TlsSettings& settings);

// Prepares one connection's SSL object before the handshake: SNI for host
// names and the name or address the certificate must match. Returns an empty
// text on success, otherwise what went wrong.
std::string prepareTlsClient(SSL* ssl, std::string_view host);

// Describes a failed handshake: the error text, with the certificate
// verification result when that is what failed.
std::string describeTlsFailure(SSL* ssl, const boost::system::error_code& error);

}  // namespace platform::net
