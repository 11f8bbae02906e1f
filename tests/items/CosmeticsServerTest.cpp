// Equipping against the local game server (the CTest fixture
// cosmetics_devserver), in each connection type: what the player card shows
// after the answers and what the server holds agree.
#include "core/SaveFileUtility.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/cosmetics/ItemCardActions.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "network/ServerAndData/UserData.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticType = ItemConstants::CosmeticType;
using ServerAndData::UserData;

// Runs its test against a real server process, so every instance needs a player of its own and a
// clean local state. The constructor makes the player on the server, mirrors it into UserData and
// then starts the transports; the helpers read back either the server's records or the page's
// pictures so that a test can compare them.
class CosmeticsOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  CosmeticsOnServer()
      : dir_(std::filesystem::temp_directory_path() / ("cosmetics-server-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(static_cast<int>(GetParam())))) {
    // The process id can come round again, so a folder left by a run that ended without its
    // destructor is cleared first.
    std::filesystem::remove_all(dir_);
    save_ = std::make_unique<engine::SaveFile>(dir_);
    UserData::RegisterSaveTypes(*save_);
    // SaveFileUtility gets a plain pointer and save_ stays the owner, which is why the destructor
    // clears the pointer before the members are destroyed.
    SaveFileUtility::SetFile(save_.get());
    links.connectionType = GetParam();
    // Static, so it keeps counting across fixtures in one process. With process id 4711 the first
    // two ids begin cosm4711-1- and cosm4711-2-, and the connection type's number ends them.
    static int next = 0;
    // A player of the server's, as a sign-in makes it.
    const json::Tree signedIn = control.post("player", {{"userId", "cosm" + std::to_string(::getpid()) + "-" +
                                                                        std::to_string(++next) + "-" +
                                                                        std::to_string(static_cast<int>(GetParam()))}});
    links.userId = signedIn["player"]["userId"].get<std::string>();
    ::User user{links.userId, "آرش", 0, 500, {}, {}};
    // Copied in the server's order, because the test compares whole lists and a different order
    // would count as a difference.
    for (const auto& worn : signedIn["player"]["cosmetic"]) {
      user.cosmetic.emplace_back(static_cast<CosmeticType>(worn["Type"].get<int>()),
                                 static_cast<ItemConstants::CosmeticRarity>(worn["Rarity"].get<int>()),
                                 worn["Index"].get<int>());
    }
    UserData::User = user;
    UserData::SetUserData(user);
    // Comes last, when links already holds the connection type and user id and the local user is
    // in place.
    bootTransports(GetParam(), control.port());
  }
  // The transports stop before the save file is detached and its folder deleted. save_ itself is
  // destroyed after this body.
  ~CosmeticsOnServer() override {
    stopTransports();
    SaveFileUtility::SetFile(nullptr);
    std::filesystem::remove_all(dir_);
  }

  // How many log entries one request leaves on the server: with RestAndSocket it arrives once by
  // each way, so expected counts are multiplied by this.
  std::size_t transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2u : 1u; }
  // Asks the server for this player's operation log on every call, so it can be polled from
  // settle. The two names cover the socket event and the REST endpoint of the same operation; an
  // entry matching either adds one.
  std::size_t received(const std::string& event, const std::string& endpoint) {
    std::size_t count = 0;
    const json::Tree log = control.post("operations", {{"userId", links.userId}});
    for (const auto& op : log["operations"]) {
      const std::string name = op["name"].get<std::string>();
      if (name == event || name == endpoint) ++count;
    }
    return count;
  }
  std::vector<CosmeticItem> serverOutfit() {
    std::vector<CosmeticItem> list;
    const json::Tree account = control.account(links.userId);
    for (const auto& worn : account["cosmetic"]) {
      list.emplace_back(static_cast<CosmeticType>(worn["Type"].get<int>()),
                        static_cast<ItemConstants::CosmeticRarity>(worn["Rarity"].get<int>()), worn["Index"].get<int>());
    }
    return list;
  }
  // The pictures the page's player card shows, by part.
  std::vector<std::string> cardPictures(const CosmeticsPanel& page) {
    std::vector<std::string> names;
    const CosmeticBuilder& avatar = *page.userInfo->cosmeticBuilder;
    // This order has to match the type order in picturesOf, where the head picture is paired with
    // Cloth.
    for (const auto* part : {&avatar.body, &avatar.eye, &avatar.mouth, &avatar.head}) {
      // A part without a sprite still adds an empty name, so the list keeps four entries and the
      // positions stay comparable.
      names.push_back((*part)->sprite() ? (*part)->sprite()->name : "");
    }
    return names;
  }
  std::vector<std::string> picturesOf(const std::vector<CosmeticItem>& outfit) {
    std::vector<std::string> names;
    // Going by type first gives the card's order whatever the order of the outfit. A type that is
    // not worn adds nothing, so the list then comes out shorter than the card's four.
    for (CosmeticType type : {CosmeticType::Body, CosmeticType::Eye, CosmeticType::Mouth, CosmeticType::Cloth}) {
      for (const CosmeticItem& item : outfit) {
        if (item.Type == type) names.push_back(CosmeticBuilder::SpriteOf(item).name);
      }
    }
    return names;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::SaveFile> save_;
  // Built before the constructor's body runs, which already uses it to create the player.
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  testsupport::BootedCatalogue catalogue{*engine::readDataAsset<CatalogueCards>("items/cards.json")};
};

TEST_P(CosmeticsOnServer, EquippingTwiceQuicklyEndsWithTheCardAndTheServerOnTheSecondChoice) {
  // The template has to be registered before it can be instantiated by name below.
  CosmeticsPanel::AddTemplate(engine::Resources::current());
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
  engine::GameObject* root = engine::Resources::current().instantiate(CosmeticsPanel::TemplateName, &canvas);
  CosmeticsPanel& page = *root->getComponent<CosmeticsPanel>();
  page.onPanelShown();
  ASSERT_TRUE(settle([&] { return received("GetUserShop", "get_user_shop") >= transports(); }));
  // The log shows that the request reached the server, not that its answer came back, so the
  // client's side is waited for separately.
  ASSERT_TRUE(settle([&] { return UserData::UserShop.has_value(); })) << "the page's shop refresh arrives";

  // Two owned eyes, clicked one right after the other.
  const std::size_t before = received("UpdateCosmetic", "update_cosmetic");
  ItemCardActions& actions = ItemCardActions::Instance();
  // There is no wait between the two selections, so the second is made before the test has handled
  // any answer to the first.
  actions.SelectAction({CosmeticType::Eye, ItemConstants::CosmeticRarity::Rare, 2}, ItemCardState::Owned,
                       ItemConstants::ItemLocation::Cosmetics);
  actions.SelectAction({CosmeticType::Eye, ItemConstants::CosmeticRarity::Common, 0}, ItemCardState::Owned,
                       ItemConstants::ItemLocation::Cosmetics);
  // A shop card sends nothing.
  actions.SelectAction({CosmeticType::Eye, ItemConstants::CosmeticRarity::Common, 3}, ItemCardState::Owned,
                       ItemConstants::ItemLocation::Shop);
  // Two equips are expected on top of the count taken before the clicks: 2 more over a single
  // connection, 4 with RestAndSocket.
  ASSERT_TRUE(settle([&] { return received("UpdateCosmetic", "update_cosmetic") == before + 2 * transports(); }));
  // Index 0 belongs to the second choice; an answer carrying the first would end in index 2.
  ASSERT_TRUE(settle([&] { return UserData::LatestUserData->cosmetic.back().Index == 0; }));
  // Leaves time for late answers, since one for the first choice could otherwise overwrite the
  // outfit after the checks had passed.
  drain(300);

  const std::vector<CosmeticItem> server = serverOutfit();
  // Stops the test here, as back() on an empty list is undefined.
  ASSERT_FALSE(server.empty());
  EXPECT_EQ(server.back(), (CosmeticItem{CosmeticType::Eye, ItemConstants::CosmeticRarity::Common, 0}));
  EXPECT_EQ(UserData::LatestUserData->cosmetic, server) << "the latest user is the server's copy";
  EXPECT_EQ(UserData::User->cosmetic, server) << "the local list holds the same";
  EXPECT_EQ(cardPictures(page), picturesOf(server)) << "the player card shows what the server holds";
  // Counted again after the drain, so a late repeat or a request from the shop card would show up.
  EXPECT_EQ(received("UpdateCosmetic", "update_cosmetic"), before + 2 * transports());
  page.onPanelHidden();
}

INSTANTIATE_TEST_SUITE_P(Connections, CosmeticsOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

}  // namespace
