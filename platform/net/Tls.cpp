/*
 * Builds the TLS context that client connections share and ties a single connection to the host it
 * dials. makeTlsClientContext fills the trust store; prepareTlsClient then sets the expected peer
 * on an SSL object and has to run before the handshake; describeTlsFailure reads that object
 * afterwards to explain a refusal. Load failures are logged and a context is still returned, while
 * per-connection failures come back as text.
 */
#include "platform/net/Tls.h"

#include "engine/core/Log.h"

#include <boost/asio/ip/address.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace platform::net {

std::shared_ptr<boost::asio::ssl::context> makeTlsClientContext(const TlsSettings& settings) {
  namespace ssl = boost::asio::ssl;
  auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                       ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  context->set_verify_mode(ssl::verify_peer);
  // The error_code overloads report a failed load instead of throwing, so one bad source leaves
  // the other usable.
  boost::system::error_code error;
  context->set_default_verify_paths(error);
  if (error) engine::Log::error("TLS: cannot load the system's trusted certificates: {}", error.message());
  if (!settings.extraCaFile.empty()) {
    context->load_verify_file(settings.extraCaFile, error);
    if (error) {
      engine::Log::error("TLS: cannot load the CA file '{}': {}", settings.extraCaFile, error.message());
    }
  }
  return context;
}

std::string prepareTlsClient(SSL* ssl, std::string_view host) {
  const std::string name(host);
  boost::system::error_code notAnAddress;
  boost::asio::ip::make_address(name, notAnAddress);
  if (!notAnAddress) {
    // An IP literal: no SNI (not allowed for addresses); the certificate
    // must name the address itself.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), name.c_str()) != 1) {
      return "cannot set the expected IP address " + name;
    }
    return {};
  }
  if (SSL_set_tlsext_host_name(ssl, name.c_str()) != 1) return "cannot set SNI for " + name;
  if (SSL_set1_host(ssl, name.c_str()) != 1) return "cannot set the expected host name " + name;
  return {};
}

std::string describeTlsFailure(SSL* ssl, const boost::system::error_code& error) {
  std::string text = error.message();
  long verify = SSL_get_verify_result(ssl);
  // A connection reset before the certificate check leaves X509_V_OK, and the error text then
  // stands alone.
  if (verify != X509_V_OK) {
    text += " (";
    text += X509_verify_cert_error_string(verify);
    text += ")";
  }
  return text;
}

}  // namespace platform::net
