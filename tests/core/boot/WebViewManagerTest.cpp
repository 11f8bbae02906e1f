/*
 * Drives the web view manager against a fake page that records loads, margins and visibility and
 * lets a test post messages as the page would. Opening an address shows the page; a closing
 * message or the close button hides it and reports through OnClose, and a message that closes also
 * brings the loading page back. The last tests check that secrets are masked before page messages
 * and addresses reach the log.
 */
#include "core/webview/WebViewManager.h"

#include "core/webview/SecretMask.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "platform/webview/FakeWebView.h"
#include "platform/webview/WebView.h"

#include <gtest/gtest.h>

namespace {

using Modules::WebViewManager;

struct WebViewFixture : ::testing::Test {
  engine::testing::TestEngine t;
  WebViewManager* manager = nullptr;
  platform::webview::FakeWebView* page = nullptr;
  // One element for each OnClose call; an empty optional means the page closed without data.
  std::vector<std::optional<json::Tree>> closes;

  void SetUp() override {
    auto& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    auto& root = engine::GameObject::create("WebViewRoot", &canvas);
    manager = &engine::GameObject::create("WebViewManager").addComponent<WebViewManager>();
    manager->webViewCloseButton = &engine::ui::createButton(root, "Close");
    // The close button is assigned before this first frame, and the backend is fetched after it.
    t.step();
    // The cast gives null if the backend is not the fake one, and the assertion then stops the
    // test before its body uses page.
    page = dynamic_cast<platform::webview::FakeWebView*>(&manager->webView()->backend());
    ASSERT_NE(page, nullptr);
    manager->OnClose = [this](const std::optional<json::Tree>& data) { closes.push_back(data); };
  }
  // Tests for an empty list first, because back() on an empty vector is undefined. The html flag
  // tells content passed as text from a load by address.
  bool lastLoadIsTheLoadingPage() const {
    return !page->loads.empty() && page->loads.back().html && page->loads.back().baseUrl == "localhost";
  }
};

TEST_F(WebViewFixture, StartsHiddenWithTheLoadingPage) {
  EXPECT_TRUE(lastLoadIsTheLoadingPage());
  EXPECT_NE(page->loads.back().content.find("#3498db"), std::string::npos);
  EXPECT_FALSE(manager->WebViewRoot()->activeSelf());
  EXPECT_FALSE(page->options.transparent);
  EXPECT_TRUE(page->options.zoom);
}

TEST_F(WebViewFixture, OpensAPageAndClosesOnMessagesWhoseKeyHoldsCloseOrPaymentDone) {
  // The key must be a string that contains the closing word: "closeAll" closes too, while a
  // missing key, a numeric key or text that is not JSON leaves the page open.
  const std::pair<const char*, bool> messages[] = {
      {R"({"key": "PaymentDone", "data": {"Status": "OK"}})", true},
      {R"({"key": "closeAll"})", true},
      {R"({"key": "initData", "data": {}})", false},
      {R"({"data": {}})", false},
      {"not json", false},
      {R"({"key": 5})", false},
  };
  // The trailing underscore keeps the flag apart from the fixture's closes list, which the loop
  // body also uses.
  for (const auto& [message, closes_] : messages) {
    SCOPED_TRACE(message);
    closes.clear();
    manager->OpenUrl("https://pay.example/start/token-123");
    EXPECT_EQ(page->loads.back().content, "https://pay.example/start/token-123");
    EXPECT_EQ(page->margins[1], 1920 / 20);
    EXPECT_TRUE(page->visible);
    EXPECT_TRUE(manager->WebViewRoot()->activeSelf());
    page->postMessage(message);
    EXPECT_EQ(closes.size(), closes_ ? 1u : 0u);
    EXPECT_EQ(page->visible, !closes_);
    if (closes_) {
      EXPECT_TRUE(lastLoadIsTheLoadingPage());
    }
  }
  // The last row cleared the list and closed nothing, so this close is counted from zero.
  manager->OpenUrl("https://pay.example/start");
  page->postMessage(R"({"key": "PaymentDone", "data": {"Status": "OK"}})");
  ASSERT_EQ(closes.size(), 1u);
  ASSERT_TRUE(closes[0].has_value());
  // OnClose receives the content of "data", not the whole message, so Status is found at the top
  // level.
  EXPECT_EQ((*closes[0])["Status"], "OK");
}

TEST_F(WebViewFixture, TheCloseButtonClosesWithoutData) {
  manager->OpenUrl("https://pay.example/start");
  manager->webViewCloseButton->onClick();
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_FALSE(closes[0].has_value());
  EXPECT_FALSE(page->visible);
}

TEST_F(WebViewFixture, PageMessagesAreLoggedWithSecretsMasked) {
  engine::LogCapture log;
  page->postMessage(R"({"key": "initData", "data": {"accessToken": "abc.def.ghi", "user": "Sara"}})");
  page->pageLoaded("https://pay.example/done?token=s3cr3t&x=1");
  EXPECT_TRUE(log.contains("Message from WebView: "));
  EXPECT_TRUE(log.contains("Sara"));
  EXPECT_TRUE(log.contains("Page Loaded: https://pay.example/done?token=***&x=1"));
  // Finding a masked line does not prove that no other line leaks the value, so the whole log is
  // searched.
  for (const auto& entry : log.entries()) {
    EXPECT_EQ(entry.message.find("abc.def.ghi"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("s3cr3t"), std::string::npos) << entry.message;
  }
}

TEST(SecretMask, MasksSecretMembersAndPairs) {
  // Masking reaches nested objects, arrays and JSON held inside a string, and also works on plain
  // name=value and "name: value" text. Names match in either case, as Password shows, and other
  // members keep their values.
  const std::pair<const char*, const char*> rows[] = {
      {R"({"key":"x","data":{"accessToken":"a1","Password":"p","nested":[{"sessionId":"s"}],"n":1}})",
       R"({"key":"x","data":{"accessToken":"***","Password":"***","nested":[{"sessionId":"***"}],"n":1}})"},
      {R"({"data":"{\"token\":\"t\"}"})", R"({"data":"{\"token\":\"***\"}"})"},
      {"token=abc&user=me", "token=***&user=me"},
      {"Authorization: Bearer", "Authorization: ***"},
      {"plain text", "plain text"},
  };
  for (const auto& [in, out] : rows) EXPECT_EQ(Modules::MaskSecrets(in), out) << in;
}

}  // namespace
