#pragma once
// Shows a web page over the game with a close button, and reports back when
// the page asks to close or announces that a payment is done: its one user,
// the web payment, sets OnClose and opens the payment page; the page ends
// with a message {"key": "paymentDone", "data": {...}} and OnClose gets the
// data. Between uses the view shows a built-in loading page, so an old page
// never flashes up when it opens again. Page messages are logged with their
// secret values masked.

#include "core/MonoSingleton.h"
#include "json/Tree.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
}
namespace platform::webview {
class WebView;
}

namespace Modules {

struct WebViewKey {
  static constexpr const char* CLOSE = "close";
  static constexpr const char* USER_INIT_DATA = "initData";
  static constexpr const char* ACCES_TOKEN = "accessToken";
  static constexpr const char* PAYMENT_DONE = "paymentDone";
};

// A message from the page: {"key": text, "data": object}.
struct WebViewRequest {
  std::string key;
  std::optional<json::Tree> data;

  WebViewRequest() = default;
  WebViewRequest(std::string key, std::optional<json::Tree> data) : key(std::move(key)), data(std::move(data)) {}
};

class WebViewManager : public Packages::Singleton::MonoSingleton<WebViewManager> {
 public:
  using CloseCallback = std::function<void(const std::optional<json::Tree>& data)>;

  // Editor field: the overlay's close button (its parent is the overlay root).
  engine::Ref<engine::ui::Button> webViewCloseButton;
  // One subscriber; each user sets it before opening the view. Kept after a close.
  CloseCallback OnClose;

  engine::GameObject* WebViewRoot() const;
  bool isLoaded() const { return _isLoaded; }
  platform::webview::WebView* webView() const { return _webViewObject.get(); }
  // The address of the page shown last (started or loaded); empty while the
  // built-in loading page shows.
  const std::string& CurrentPageUrl() const { return _currentPageUrl; }
  // While OnClose runs: whether a page message closed the view (not the
  // close button), and the address of the page it showed then.
  bool ClosingFromPage() const { return _closingFromPage; }
  const std::string& ClosingPageUrl() const { return _closingPageUrl; }

  void OpenUrl(const std::string& url);
  void ShowWebView();
  void CloseWebView(const std::optional<json::Tree>& data);
  void LoadLoadingHtml();

  // The page's callbacks.
  void OnPageStarted(const std::string& url);
  void OnPageLoaded(const std::string& url);
  void OnError(const std::string& error);
  void OnHttpError(const std::string& error);
  void OnMessageReceived(const std::string& message);
  static void OnJavaScriptHooked(const std::string& message);

  // The built-in loading page: a blue-topped grey ring turning once a second.
  static const std::string& LoadingHtml();

 protected:
  void start() override;

 private:
  bool _isLoaded = false;
  std::string _currentPageUrl;
  bool _closingFromPage = false;
  std::string _closingPageUrl;
  engine::Ref<platform::webview::WebView> _webViewObject;
};

}  // namespace Modules
