// The problem report's address: every value percent-encoded, so names,
// numbers and device strings holding "&", "#", "?", spaces or Persian text
// come back unchanged from the query; https only in Prod.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/SaveFileUtility.h"
#include "core/boot/ClientVersionHandler.h"
#include "engine/storage/SaveFile.h"
#include "menu/ReportBug.h"
#include "network/Common/UriData.h"
#include "network/ServerAndData/UserData.h"
#include "platform/android/RecordingDevice.h"
#include "tests/menu/pages/PagesFixture.h"

namespace {

using ServerAndData::UserData;

using Modules::Network::Common::UnescapeUriData;

// Sends problem reports to a recording device and takes the opened address apart again to compare
// each value with what went in. The player's name and id come from the user data, the phone and
// purchase mark from the save file, and the model from the device. The build environment is a
// static shared with other tests, so the constructor sets it to Prod and the destructor resets it.
class ReportBugTest : public menu::test::PagesFixture {
 protected:
  ReportBugTest() {
    report = &engine::GameObject::create("Boot").addComponent<ReportBug>();
    report->supportUrl = "https://support.example/chat";
    device = platform::android::Android::current().recorder();
    ClientVersionHandler::CurrentBuildEnvironment = BuildEnvironment::Prod;
  }
  ~ReportBugTest() override { ClientVersionHandler::CurrentBuildEnvironment.reset(); }

  // The query's values by name, decoded; "(order)" holds the names in order.
  static std::map<std::string, std::string> query(const std::string& url) {
    std::map<std::string, std::string> values;
    const std::size_t start = url.find('?');
    std::string rest = url.substr(start + 1);
    while (!rest.empty()) {
      const std::size_t end = rest.find('&');
      const std::string pair = rest.substr(0, end);
      const std::size_t equals = pair.find('=');
      values["(order)"] += pair.substr(0, equals) + ",";
      // Decoding comes after the split, so an encoded "&" or "=" inside a value can't be mistaken
      // for a separator.
      values[pair.substr(0, equals)] = UnescapeUriData(pair.substr(equals + 1));
      rest = end == std::string::npos ? "" : rest.substr(end + 1);
    }
    return values;
  }

  ReportBug* report = nullptr;
  platform::android::RecordingDevice* device = nullptr;
};

TEST_F(ReportBugTest, ValuesWithSeparatorsAndPersianTextComeBackUnchanged) {
  struct Case {
    std::string name;
    std::optional<std::string> phone;
    std::string model;
    bool purchased;
  };
  const Case cases[] = {
      {"سارا & نیما", "۰۹۱۲۳۴۵۶۷۸۹", "Galaxy #7 ?x=1", true},
      {"A&phone=1#frag", std::nullopt, "مدل ایرانی & دیگر", false},
      {"", "+98 912 000", "plain", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device->openedUrls.clear();
    if (c.name.empty()) {
      UserData::ResetState();
    } else {
      // The id holds separators too. It comes back inside the tags value, so that nested text is
      // checked for encoding as well.
      UserData::SetUserData(::User{"feed&01#", c.name, 0, 0, {}, {}});
    }
    // The save file outlives each case, so both keys are removed before the optional ones are
    // written.
    save->deleteKey("phoneNumber");
    if (c.phone) save->set("phoneNumber", *c.phone);
    save->deleteKey("UserHadAnyPurchases");
    if (c.purchased) save->set("UserHadAnyPurchases", std::string("1"));
    device->deviceInfo.model = c.model;

    report->ReportProblem();
    ASSERT_EQ(device->openedUrls.size(), 1u);
    const std::string& url = device->openedUrls.front();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check. The configured address has no final slash, so the one before "?" must have been
    // added.
    EXPECT_EQ(url.rfind("https://support.example/chat/?name=", 0), 0u) << url;
    // A raw "#" would start the fragment, and browsers don't send that part to the server.
    EXPECT_EQ(url.find('#'), std::string::npos) << url;
    auto values = query(url);
    EXPECT_EQ(values["(order)"], "name,phone,tags,forceUpdate,");
    EXPECT_EQ(values["name"], c.name);
    // Without a saved phone the parameter is still sent, with an empty value.
    EXPECT_EQ(values["phone"], c.phone.value_or(""));
    EXPECT_EQ(values["forceUpdate"], "true");
    const std::string& tags = values["tags"];
    EXPECT_EQ(tags.rfind("USERID:" + UserData::LoadUserId() + ",DEVICEMODEL:" + c.model + ",DEVICETYPE:Handheld,", 0), 0u)
        << tags;
    EXPECT_NE(tags.find(",SYSTEMMEMORY:4096,GRAPHICMEMORY:1024,GRAPHICVERSION:Vulkan 1.1,MARKET:"), std::string::npos);
    const std::string last = c.purchased ? ",UserHadAnyPurchases:True" : ",UserHadAnyPurchases:False";
    EXPECT_EQ(tags.substr(tags.size() - last.size()), last);
  }
}

TEST_F(ReportBugTest, APlainHttpPageOpensOutsideProdOnly) {
  report->supportUrl = "http://support.example/chat/";
  for (auto [environment, opens] : {std::pair{BuildEnvironment::Prod, false}, std::pair{BuildEnvironment::Dev, true},
                                    std::pair{BuildEnvironment::Local, true}}) {
    device->openedUrls.clear();
    ClientVersionHandler::CurrentBuildEnvironment = environment;
    // The return value and the recorded URLs must agree: a refused address returns false and opens
    // nothing.
    EXPECT_EQ(report->OpenMailClient(), opens);
    EXPECT_EQ(device->openedUrls.size(), opens ? 1u : 0u);
  }
  // Leaving Prod permits plain http but not just any scheme, so ftp is refused even in Dev.
  report->supportUrl = "ftp://support.example/";
  ClientVersionHandler::CurrentBuildEnvironment = BuildEnvironment::Dev;
  EXPECT_FALSE(report->OpenMailClient());
}

}  // namespace
