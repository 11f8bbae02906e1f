#pragma once
// The in-app web view: a scene component that shows a page over the game and
// reports what the page does (started, loaded, errors, messages it posts).
// What actually shows the page is the backend, chosen per engine by the
// WebViews module: on the desktop the page opens in the system browser and
// posts no messages; in tests a FakeWebView records the calls and posts
// messages on the test's behalf. Until the program installs the desktop
// backend, every engine makes fakes, so tests never open a browser.
//
//   auto& view = GameObject::create("WebViewObject").addComponent<platform::webview::WebView>();
//   platform::webview::WebViewCallbacks callbacks;
//   callbacks.onMessage = [](const std::string& m) { ... };
//   view.init(callbacks);
//   view.loadUrl("https://pay.example/start");
//   view.setVisibility(true);

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::webview {

struct WebViewCallbacks {
  using Text = std::function<void(const std::string&)>;
  Text onMessage;           // a message the page posted, as its text
  Text onError;             // a page error
  Text onHttpError;         // an HTTP error status of the page
  Text onPageLoaded;        // url
  Text onPageStarted;       // url
  Text onJavaScriptHooked;  // a script hook's message
};

struct WebViewOptions {
  bool transparent = false;
  bool zoom = true;
  std::string userAgent;  // empty: the default one
};

// What shows the pages. Calls come from the WebView component.
class WebViewBackend {
 public:
  virtual ~WebViewBackend() = default;
  virtual void init(const WebViewCallbacks& callbacks, const WebViewOptions& options) = 0;
  virtual void loadHtml(const std::string& html, const std::string& baseUrl) = 0;
  virtual void loadUrl(const std::string& url) = 0;
  virtual void setMargins(int left, int top, int right, int bottom) = 0;
  virtual void setTextZoom(int percent) = 0;
  virtual void setVisibility(bool visible) = 0;
};

class WebView : public engine::Behaviour {
 public:
  WebView();
  ~WebView() override;

  void init(WebViewCallbacks callbacks, WebViewOptions options = {});
  void loadHtml(const std::string& html, const std::string& baseUrl);
  void loadUrl(const std::string& url);
  void setMargins(int left, int top, int right, int bottom);
  void setTextZoom(int percent);
  void setVisibility(bool visible);
  bool visible() const { return visible_; }

  WebViewBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<WebViewBackend> backend_;
  WebViewCallbacks callbacks_;
  bool visible_ = false;
};

// The engine's choice of backend for new web views.
class WebViews final : public engine::EngineModule {
 public:
  using Factory = std::function<std::unique_ptr<WebViewBackend>()>;
  explicit WebViews(engine::Engine& engine);
  static WebViews& current() { return engine::Engine::current().module<WebViews>(); }

  void setFactory(Factory factory) { factory_ = std::move(factory); }
  std::unique_ptr<WebViewBackend> create() const { return factory_(); }

 private:
  Factory factory_;
};

}  // namespace platform::webview
