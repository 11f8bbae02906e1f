/*
 * Keeps what a web view is told in plain fields, and passes page events played by a test to the
 * callbacks received in init. Events played before init meet empty callbacks and do nothing.
 */
#include "platform/webview/FakeWebView.h"

namespace platform::webview {
namespace {
void call(const WebViewCallbacks::Text& callback, const std::string& text) {
  if (callback) callback(text);
}
}  // namespace

void FakeWebView::init(const WebViewCallbacks& callbacks, const WebViewOptions& chosen) {
  initialised = true;
  callbacks_ = callbacks;
  options = chosen;
}

// HTML and URL loads share one list, so their relative order is kept; a URL load has an empty
// baseUrl.
void FakeWebView::loadHtml(const std::string& html, const std::string& baseUrl) { loads.push_back({true, html, baseUrl}); }
void FakeWebView::loadUrl(const std::string& url) { loads.push_back({false, url, {}}); }

void FakeWebView::setMargins(int left, int top, int right, int bottom) {
  margins[0] = left;
  margins[1] = top;
  margins[2] = right;
  margins[3] = bottom;
}

void FakeWebView::postMessage(const std::string& text) const { call(callbacks_.onMessage, text); }
void FakeWebView::pageStarted(const std::string& url) const { call(callbacks_.onPageStarted, url); }
void FakeWebView::pageLoaded(const std::string& url) const { call(callbacks_.onPageLoaded, url); }
void FakeWebView::error(const std::string& text) const { call(callbacks_.onError, text); }
void FakeWebView::httpError(const std::string& text) const { call(callbacks_.onHttpError, text); }

}  // namespace platform::webview
