#pragma once
// The desktop's web view: a page given by URL opens in the system browser
// (through the device, see platform/android); HTML text and the view's
// layout have no meaning there, and the page posts no messages.

#include "platform/webview/WebView.h"

namespace platform::webview {

class BrowserWebView final : public WebViewBackend {
 public:
  void init(const WebViewCallbacks&, const WebViewOptions&) override {}
  void loadHtml(const std::string&, const std::string&) override {}
  void loadUrl(const std::string& url) override;
  void setMargins(int, int, int, int) override {}
  void setTextZoom(int) override {}
  void setVisibility(bool) override {}
};

}  // namespace platform::webview
