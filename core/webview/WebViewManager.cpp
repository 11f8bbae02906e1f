/*
 * Runs one platform web view over the game, from its creation in start() to each close. OpenUrl
 * loads an address and shows the view; the view's callbacks then keep the current address and the
 * loaded flag up to date. A page message and the close button both end in CloseWebView, which puts
 * the loading page back, hides the overlay and hands the message's data to OnClose. Until start()
 * has created the view, opening, showing and closing do nothing.
 */
#include "core/webview/WebViewManager.h"

#include "core/backbutton/BackButtonHandler.h"
#include "core/webview/SecretMask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "json/Json.h"
#include "json/Text.h"
#include "platform/webview/WebView.h"

namespace Modules {
namespace {

// Tries each start position in turn, so the part may sit anywhere in the text; an empty part
// matches at once.
bool containsIgnoreCase(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (json::equalsIgnoreCase(text.substr(i, part.size()), part)) return true;
  }
  return false;
}

}  // namespace

const std::string& WebViewManager::LoadingHtml() {
  static const std::string html = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<style>
html, body { margin: 0; width: 100%; height: 100%; background: #ffffff; }
body { display: flex; align-items: center; justify-content: center; }
.ring { width: 60px; height: 60px; box-sizing: border-box; border: 8px solid #f3f3f3; border-top: 8px solid #3498db;
        border-radius: 50%; animation: spin 1s linear infinite; }
@keyframes spin { from { transform: rotate(0deg); } to { transform: rotate(360deg); } }
</style></head>
<body><div class="ring"></div></body></html>
)";
  return html;
}

// The root is found through the close button, so without a button there is none, and callers must
// test for null.
engine::GameObject* WebViewManager::WebViewRoot() const {
  return webViewCloseButton ? webViewCloseButton->gameObject().parent() : nullptr;
}

void WebViewManager::start() {
  auto& object = engine::GameObject::create("WebViewObject");
  auto& view = object.addComponent<platform::webview::WebView>();
  _webViewObject = &view;
  // The callbacks hold this reference and test it before each use, so a call that comes once the
  // manager is gone does nothing.
  engine::Ref<WebViewManager> self(this);
  platform::webview::WebViewCallbacks callbacks;
  callbacks.onMessage = [self](const std::string& m) {
    if (self) self->OnMessageReceived(m);
  };
  callbacks.onError = [self](const std::string& e) {
    if (self) self->OnError(e);
  };
  callbacks.onHttpError = [self](const std::string& e) {
    if (self) self->OnHttpError(e);
  };
  callbacks.onPageLoaded = [self](const std::string& url) {
    if (self) self->OnPageLoaded(url);
  };
  callbacks.onPageStarted = [self](const std::string& url) {
    if (self) self->OnPageStarted(url);
  };
  callbacks.onJavaScriptHooked = &WebViewManager::OnJavaScriptHooked;
  platform::webview::WebViewOptions options;
  options.transparent = false;
  options.zoom = true;
  view.init(callbacks, options);
  LoadLoadingHtml();
  if (engine::GameObject* root = WebViewRoot()) root->setActive(false);
  if (webViewCloseButton) {
    // The button carries no data, so OnClose gets nullopt, while a page message can bring an
    // object.
    webViewCloseButton->onClick += [self] {
      if (self) self->CloseWebView(std::nullopt);
    };
  }
}

void WebViewManager::LoadLoadingHtml() {
  _currentPageUrl.clear();
  if (_webViewObject) _webViewObject->loadHtml(LoadingHtml(), "localhost");
}

void WebViewManager::OpenUrl(const std::string& url) {
  if (!_webViewObject) return;
  const int screenHeight = static_cast<int>(engine::ui::Canvas::kReferenceResolution.y);
  // Integer division: a reference height of 1920 would give a margin of 96.
  _webViewObject->setMargins(0, screenHeight / 20, 0, 0);
  _webViewObject->setTextZoom(100);
  _webViewObject->loadUrl(url);
  ShowWebView();
}

void WebViewManager::ShowWebView() {
  if (!_webViewObject) return;
  _webViewObject->setVisibility(true);
  if (engine::GameObject* root = WebViewRoot()) root->setActive(true);
  if (webViewCloseButton) webViewCloseButton->gameObject().setActive(true);
  // Paired with the Unlock() at the end of CloseWebView.
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->Lock();
  engine::Log::info("WebView shown.");
}

void WebViewManager::CloseWebView(const std::optional<json::Tree>& data) {
  if (!_webViewObject) return;
  // Copied before LoadLoadingHtml clears the current address; otherwise OnClose would find
  // ClosingPageUrl() empty.
  _closingPageUrl = _currentPageUrl;
  LoadLoadingHtml();
  _webViewObject->setVisibility(false);
  if (engine::GameObject* root = WebViewRoot()) root->setActive(false);
  // Runs after the overlay is hidden and while the closing address is still set; a subscriber that
  // needs the address later must copy it.
  if (OnClose) OnClose(data);
  _closingPageUrl.clear();
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->Unlock();
  engine::Log::info("WebView closed.");
}

void WebViewManager::OnMessageReceived(const std::string& message) {
  engine::Log::info("Message from WebView: {}", MaskSecrets(message));
  json::Result<json::Tree> tree = json::parse(message);
  // Text that isn't a JSON object with a string "key" is logged and then dropped.
  if (!tree || !tree->is_object()) return;
  const auto key = tree->find("key");
  if (key == tree->end() || !key->is_string()) return;
  WebViewRequest request(key->get<std::string>(), std::nullopt);
  // "data" is optional: when it is absent or not an object, the request still counts and closes
  // with nullopt.
  if (const auto data = tree->find("data"); data != tree->end() && data->is_object()) request.data = *data;
  // The key only has to contain the word, in any letter case, so "PAYMENTDONE" closes the view
  // too. Other keys have no effect beyond the log line.
  if (containsIgnoreCase(request.key, WebViewKey::CLOSE) || containsIgnoreCase(request.key, WebViewKey::PAYMENT_DONE)) {
    // CloseWebView calls OnClose before it returns, so the flag is true for just that call.
    _closingFromPage = true;
    CloseWebView(request.data);
    _closingFromPage = false;
  }
}

void WebViewManager::OnPageStarted(const std::string& url) {
  _isLoaded = false;
  _currentPageUrl = url;
  engine::Log::info("Page Load Started: {}", MaskSecrets(url));
}

void WebViewManager::OnPageLoaded(const std::string& url) {
  _isLoaded = true;
  // Stored again because a load can finish at another address than the one it started with.
  _currentPageUrl = url;
  engine::Log::info("Page Loaded: {}", MaskSecrets(url));
}

// Errors are only logged: the view stays open and the loaded flag keeps its value.
void WebViewManager::OnError(const std::string& error) { engine::Log::info("WebView Error: {}", MaskSecrets(error)); }
void WebViewManager::OnHttpError(const std::string& error) { engine::Log::info("HTTP Error: {}", MaskSecrets(error)); }
void WebViewManager::OnJavaScriptHooked(const std::string& message) {
  engine::Log::info("JavaScript Message: {}", MaskSecrets(message));
}

}  // namespace Modules
