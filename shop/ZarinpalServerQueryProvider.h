#pragma once
// The ZarinPal product prices as the game server lists them: one query asks
// zarin_pal_sku_details on both transports and hears the first reply. Each
// entry of the reply's "Result" becomes a product (id, price as a decimal
// integer, title and description without one pair of enclosing quotes). An
// empty list fails with "Sku Info List Is Empty"; a reply that cannot be
// read is logged and fails, and is never passed on to the transport.

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace Modules::Network::Common {
class ServerCall;
}

struct ZarinPalProductInfo {
  std::string productId;
  std::string price;
  std::string title;
  std::string description;
};

class ZarinpalServerQueryProvider {
 public:
  using Succeeded = std::function<void(const std::vector<ZarinPalProductInfo>&)>;
  using Failed = std::function<void(const std::string&)>;

  void QuerySkuDetail(Succeeded succeed, Failed failed);
  // Whether the last query's reply was read.
  bool receiveData() const { return receiveData_; }

  // The products of a reply's response text; none when it cannot be read.
  static std::optional<std::vector<ZarinPalProductInfo>> ReadProducts(const std::string& response);
  // A text of two or more characters enclosed in double or in single quotes
  // loses them; every other text is returned as it is.
  static std::string StripQuotes(const std::string& text);

 private:
  std::shared_ptr<Modules::Network::Common::ServerCall> query_;
  bool receiveData_ = false;
};
