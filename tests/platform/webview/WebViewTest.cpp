/*
 * Drives a WebView component with two backends: the recording fake it gets under a TestEngine, and
 * BrowserWebView put in through the WebViews factory. Calls go from the view to its backend, and
 * the page's events come back through the callbacks given to init. The second test sets its
 * factory before the component is added, so the view's backend can only come from that factory.
 */
#include "platform/webview/FakeWebView.h"

#include "engine/testing/TestEngine.h"
#include "platform/android/RecordingDevice.h"
#include "platform/webview/BrowserWebView.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::webview;

TEST(WebView, TestsGetAFakeThatPlaysThePage) {
  engine::testing::TestEngine t;
  auto& view = engine::GameObject::create("WebViewObject").addComponent<WebView>();
  // The pointer form of the cast gives null for another backend, so the ASSERT ends the test
  // before fake is used.
  auto* fake = dynamic_cast<FakeWebView*>(&view.backend());
  ASSERT_NE(fake, nullptr);
  std::vector<std::string> seen;
  WebViewCallbacks callbacks;
  callbacks.onMessage = [&](const std::string& m) { seen.push_back("message " + m); };
  callbacks.onError = [&](const std::string& m) { seen.push_back("error " + m); };
  callbacks.onPageLoaded = [&](const std::string& m) { seen.push_back("loaded " + m); };
  WebViewOptions options;
  options.transparent = true;
  view.init(callbacks, options);
  view.loadHtml("<p>…</p>", "localhost");
  view.loadUrl("https://pay.example/start");
  view.setMargins(0, 96, 0, 0);
  view.setTextZoom(100);
  view.setVisibility(true);
  fake->pageLoaded("https://pay.example/start");
  fake->postMessage(R"({"key":"close"})");
  fake->error("boom");
  // This event has no callback set, so it must pass quietly and add nothing to seen.
  fake->httpError("ignored: no callback");
  EXPECT_TRUE(fake->initialised);
  EXPECT_TRUE(fake->options.transparent);
  ASSERT_EQ(fake->loads.size(), 2u);
  EXPECT_TRUE(fake->loads[0].html);
  EXPECT_EQ(fake->loads[0].baseUrl, "localhost");
  EXPECT_EQ(fake->loads[1].content, "https://pay.example/start");
  EXPECT_EQ(fake->margins[1], 96);
  EXPECT_TRUE(fake->visible);
  EXPECT_TRUE(view.visible());
  // One list takes all three kinds of event, so their order is checked too.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded https://pay.example/start", R"(message {"key":"close"})",
                                            "error boom"}));
}

TEST(WebView, TheDesktopOpensUrlsInTheBrowserOnly) {
  engine::testing::TestEngine t;
  WebViews::current().setFactory([] { return std::make_unique<BrowserWebView>(); });
  auto& view = engine::GameObject::create("WebViewObject").addComponent<WebView>();
  view.init({});
  view.loadHtml("<p>loading</p>", "localhost");
  view.loadUrl("https://pay.example/start");
  view.setVisibility(true);
  auto* device = platform::android::Android::current().recorder();
  ASSERT_NE(device, nullptr);
  // The HTML page leaves no entry, and showing the view does not open the URL a second time.
  EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://pay.example/start"});
}

}  // namespace
