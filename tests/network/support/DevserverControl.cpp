/*
 * Sends HTTP calls to the control routes of a local game server and returns the replies as JSON.
 * start() sends a request and hands back a Pending, which moves forward only while done() or
 * result() polls the control object's loop; call() does both steps and blocks. A Pending points
 * back to its DevserverControl, which must therefore stay in place and outlive it.
 */
#include "tests/network/support/DevserverControl.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace network::test {

namespace {
constexpr auto kCallLimit = std::chrono::seconds(10);
}

DevserverControl::DevserverControl(const std::string& stateDir) {
  std::ifstream file(stateDir + "/url");
  std::getline(file, url_);
  // A missing file and an empty first line both leave url_ empty and end here.
  if (url_.empty()) throw std::runtime_error("no local game server: nothing in " + stateDir + "/url");
}

// Takes what follows the last colon, so the url must end in its port: ":8080" gives "8080".
std::string DevserverControl::port() const { return url_.substr(url_.rfind(':') + 1); }

DevserverControl::Pending DevserverControl::start(platform::http::Method method, const std::string& path,
                                                  const json::Tree& body) {
  Pending pending;
  pending.owner_ = this;
  pending.request_ = std::make_unique<platform::http::Request>(client_, method, url_ + "/control/" + path);
  // A null tree means no body at all, not the JSON text null.
  if (!body.is_null()) pending.request_->setBody(json::dump(body));
  pending.request_->send();
  return pending;
}

json::Tree DevserverControl::call(platform::http::Method method, const std::string& path, const json::Tree& body) {
  return start(method, path, body).result();
}

bool DevserverControl::Pending::done() {
  owner_->loop_.poll();
  const auto state = request_->state();
  // Failed requests count as done too; result() tells them apart.
  return state != platform::http::State::Processing && state != platform::http::State::Initial;
}

json::Tree DevserverControl::Pending::result() {
  // The limit runs from this call, not from start(), so a request may stay pending longer before
  // anyone waits for it.
  const auto until = std::chrono::steady_clock::now() + kCallLimit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) throw std::runtime_error("control call timed out");
    owner_->loop_.pollFor(5);
  }
  const auto& response = request_->response();
  auto tree = json::parse(response.body);
  // A reply that is not JSON fails even with status 200.
  if (response.statusCode != 200 || !tree) {
    throw std::runtime_error("control call failed: " + std::to_string(response.statusCode) + " " + response.body +
                             response.errorText);
  }
  return *tree;
}

std::size_t DevserverControl::received(const std::string& userId, const std::string& event,
                                       const std::string& endpoint) {
  std::size_t count = 0;
  const json::Tree log = post("operations", {{"userId", userId}});
  for (const auto& op : log["operations"]) {
    const std::string name = op["name"].get<std::string>();
    // One operation counts once, whichever of the two names it was logged under.
    if (name == event || name == endpoint) ++count;
  }
  return count;
}

void DevserverControl::faultOnce(const std::string& userId, const std::string& transport, const std::string& name,
                                 json::Tree rule) {
  // These four keys overwrite any the caller put in the rule.
  rule["transport"] = transport;
  rule["name"] = name;
  rule["userId"] = userId;
  rule["count"] = 1;
  post("faults", rule);
}

json::Tree DevserverControl::account(const std::string& userId) {
  const json::Tree reply = get("accounts");
  if (const auto accounts = reply.find("accounts"); accounts != reply.end() && accounts->is_array()) {
    for (const auto& a : *accounts) {
      if (a.is_object() && a.contains("userId") && a["userId"] == userId) return a;
    }
  }
  return json::Tree();
}

}  // namespace network::test
