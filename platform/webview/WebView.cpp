/*
 * Forwards a scene component's calls to one backend, made at construction by the current engine's
 * factory. Changing the factory later therefore affects only views constructed afterwards.
 */
#include "platform/webview/WebView.h"

#include "platform/webview/FakeWebView.h"

namespace platform::webview {

WebView::WebView() : backend_(WebViews::current().create()) {}
WebView::~WebView() = default;

void WebView::init(WebViewCallbacks callbacks, WebViewOptions options) {
  callbacks_ = std::move(callbacks);
  // Passes the member, since the parameter has just been moved from.
  backend_->init(callbacks_, options);
}

void WebView::loadHtml(const std::string& html, const std::string& baseUrl) { backend_->loadHtml(html, baseUrl); }
void WebView::loadUrl(const std::string& url) { backend_->loadUrl(url); }
void WebView::setMargins(int left, int top, int right, int bottom) { backend_->setMargins(left, top, right, bottom); }
void WebView::setTextZoom(int percent) { backend_->setTextZoom(percent); }

void WebView::setVisibility(bool visible) {
  visible_ = visible;
  backend_->setVisibility(visible);
}

// Set at construction so create() has a factory to call before any setFactory.
WebViews::WebViews(engine::Engine&) : factory_([] { return std::make_unique<FakeWebView>(); }) {}

}  // namespace platform::webview
