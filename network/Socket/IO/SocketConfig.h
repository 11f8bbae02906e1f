#pragma once
// Where the socket transport connects: the server's address (scheme and
// host) and port as decimal text, "-1" meaning no port in the address. An
// immutable value; auto [address, port] = config takes it apart.

#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace Modules::Network::Socket::IO {

class SocketConfig {
 public:
  SocketConfig(std::string address, std::string port) : address_(std::move(address)), port_(std::move(port)) {}

  const std::string& Address() const { return address_; }
  const std::string& Port() const { return port_; }

  // "SocketConfig { Address = http://127.0.0.1, Port = 3000 }".
  std::string ToString() const { return "SocketConfig { Address = " + address_ + ", Port = " + port_ + " }"; }

  template <std::size_t I>
  const std::string& get() const {
    if constexpr (I == 0) {
      return address_;
    } else {
      return port_;
    }
  }

  friend bool operator==(const SocketConfig&, const SocketConfig&) = default;
  friend std::ostream& operator<<(std::ostream& out, const SocketConfig& c) { return out << c.ToString(); }

 private:
  std::string address_;
  std::string port_;
};

}  // namespace Modules::Network::Socket::IO

template <>
struct std::tuple_size<Modules::Network::Socket::IO::SocketConfig> : std::integral_constant<std::size_t, 2> {};
template <std::size_t I>
struct std::tuple_element<I, Modules::Network::Socket::IO::SocketConfig> {
  using type = const std::string&;
};
