#pragma once
// A web view backend for tests: records every call and lets the test play the
// page (post a message, report a load or an error).

#include "platform/webview/WebView.h"

#include <string>
#include <vector>

namespace platform::webview {

class FakeWebView final : public WebViewBackend {
 public:
  struct Load {
    bool html = false;
    std::string content;  // the URL, or the HTML text
    std::string baseUrl;
  };

  bool initialised = false;
  WebViewOptions options;
  std::vector<Load> loads;
  int margins[4] = {0, 0, 0, 0};
  int textZoom = 100;
  bool visible = false;

  void init(const WebViewCallbacks& callbacks, const WebViewOptions& options) override;
  void loadHtml(const std::string& html, const std::string& baseUrl) override;
  void loadUrl(const std::string& url) override;
  void setMargins(int left, int top, int right, int bottom) override;
  void setTextZoom(int percent) override { textZoom = percent; }
  void setVisibility(bool shown) override { visible = shown; }

  // The page's side.
  void postMessage(const std::string& text) const;
  void pageStarted(const std::string& url) const;
  void pageLoaded(const std::string& url) const;
  void error(const std::string& text) const;
  void httpError(const std::string& text) const;

 private:
  WebViewCallbacks callbacks_;
};

}  // namespace platform::webview
