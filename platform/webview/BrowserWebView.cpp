/*
 * Passes a page's URL to the current device to open.
 */
#include "platform/webview/BrowserWebView.h"

#include "platform/android/Device.h"

namespace platform::webview {

void BrowserWebView::loadUrl(const std::string& url) { android::device().openUrl(url); }

}  // namespace platform::webview
