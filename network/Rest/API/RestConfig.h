#pragma once
// Where the REST transport sends: the server's address (scheme and host),
// port as decimal text ("-1": no port in the address) and the API path,
// which ends with "/" because endpoint names are appended to it directly.
// An immutable value; auto [address, port, path] = config takes it apart.

#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace Modules::Network::Rest::API {

class RestConfig {
 public:
  RestConfig(std::string address, std::string port, std::string apiEndPoint)
      : address_(std::move(address)), port_(std::move(port)), apiEndPoint_(std::move(apiEndPoint)) {}

  const std::string& Address() const { return address_; }
  const std::string& Port() const { return port_; }
  const std::string& APIEndPoint() const { return apiEndPoint_; }

  // "RestConfig { Address = http://127.0.0.1, Port = 3000, APIEndPoint = /api/v1/ }".
  std::string ToString() const {
    return "RestConfig { Address = " + address_ + ", Port = " + port_ + ", APIEndPoint = " + apiEndPoint_ + " }";
  }

  template <std::size_t I>
  const std::string& get() const {
    if constexpr (I == 0) {
      return address_;
    } else if constexpr (I == 1) {
      return port_;
    } else {
      return apiEndPoint_;
    }
  }

  friend bool operator==(const RestConfig&, const RestConfig&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RestConfig& c) { return out << c.ToString(); }

 private:
  std::string address_;
  std::string port_;
  std::string apiEndPoint_;
};

}  // namespace Modules::Network::Rest::API

template <>
struct std::tuple_size<Modules::Network::Rest::API::RestConfig> : std::integral_constant<std::size_t, 3> {};
template <std::size_t I>
struct std::tuple_element<I, Modules::Network::Rest::API::RestConfig> {
  using type = const std::string&;
};
