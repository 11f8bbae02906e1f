/*
 * Stores cosmetic items and cosmetic rewards through an engine::SaveFile and reads them back. A
 * test gets its save from open(), which builds a new SaveFile over the same scratch folder each
 * time, so a value set through one save and read through the next must have passed through the
 * file on disk. The first test also pins the stored text, and the last one plants a file by hand
 * to see how an incomplete record is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/storage/SaveFile.h"
#include "json/Tree.h"
#include "network/content/CosmeticSaveTypes.h"
#include "network/content/Rewards.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using Item = ItemConstants::CosmeticItem;
using Type = ItemConstants::CosmeticType;
using Rarity = ItemConstants::CosmeticRarity;

class CosmeticSaveTypesTest : public ::testing::Test {
 protected:
  // Both save types are registered before the save is handed out, so callers can go straight to
  // set and get. The checks are EXPECT_TRUE because the ASSERT macros return void and cannot be
  // used in a function that returns a value.
  std::unique_ptr<engine::SaveFile> open() {
    auto save = std::make_unique<engine::SaveFile>(folder_.path());
    EXPECT_TRUE(save->addHandler(std::make_unique<CosmeticItemSaveType>()));
    EXPECT_TRUE(save->addHandler(std::make_unique<CosmeticRewardSaveType>()));
    return save;
  }
  engine::test::ScratchFolder folder_;
};

TEST_F(CosmeticSaveTypesTest, ItemsAreStoredAsTheirThreeNumbersInOrder) {
  const std::vector<Item> worn{{Type::Cloth, Rarity::Rare, 12}, {Type::Banner, Rarity::Legendary, 0}};
  ASSERT_TRUE(open()->set("Cosmetics", worn));
  const auto file = json::parse(engine::test::readFile(folder_.path() / engine::SaveFile::kFileName));
  ASSERT_TRUE(file);
  // Types and rarities are stored as enum numbers, here Cloth 2, Rare 1, Banner 6 and Legendary 2,
  // so renumbering an enum would change what existing files mean.
  EXPECT_EQ(json::dump((*file)["entries"]["Cosmetics"]),
            R"({"type":"list<CosmeticItem>","value":[{"Type":2,"Rarity":1,"Index":12},{"Type":6,"Rarity":2,"Index":0}]})");
  EXPECT_EQ(open()->get<std::vector<Item>>("Cosmetics").value(), worn);
}

TEST_F(CosmeticSaveTypesTest, OwnedCosmeticRewardsKeepTheirItems) {
  auto relabelled = std::make_shared<CosmeticReward>(Item(Type::Mouth, Rarity::Common, 3));
  // The label is set to BUNDLE while the item stays a cosmetic, so the last expectation passes
  // only if the label itself is stored with the reward.
  relabelled->SetRewardType(RewardType::BUNDLE);
  const std::vector<std::shared_ptr<CosmeticReward>> owned{
      std::make_shared<CosmeticReward>(Item(Type::Eye, Rarity::Rare, 4)), relabelled};
  ASSERT_TRUE(open()->set("OwnedCosmetics", owned));
  const auto read = open()->get<std::vector<std::shared_ptr<CosmeticReward>>>("OwnedCosmetics");
  ASSERT_TRUE(read) << read.message();
  ASSERT_EQ(read.value().size(), 2u);
  EXPECT_EQ(read.value()[0]->GetValue(), Item(Type::Eye, Rarity::Rare, 4));
  EXPECT_EQ(read.value()[1]->GetValue(), Item(Type::Mouth, Rarity::Common, 3));
  EXPECT_EQ(read.value()[1]->RewardType(), RewardType::BUNDLE);
}

TEST_F(CosmeticSaveTypesTest, ARecordMissingAPropertyIsABadValue) {
  // "Cosmetics" holds one record without its Rarity. "Other" is complete but lists its members in
  // reverse, which shows that they are matched by name and not by position.
  engine::test::writeFile(folder_.path() / engine::SaveFile::kFileName,
                          R"({"format":"tarnwick-save","version":1,"entries":{
                               "Cosmetics":{"type":"list<CosmeticItem>","value":[{"Type":2,"Index":12}]},
                               "Other":{"type":"CosmeticItem","value":{"Index":1,"Rarity":2,"Type":6}}}})");
  const auto save = open();
  const auto broken = save->get<std::vector<Item>>("Cosmetics");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), engine::StorageError::BadValue);
  EXPECT_THAT(broken.message(), testing::HasSubstr("\"Rarity\""));
  // The same save object still reads this entry after the failed one: a bad value spoils its own
  // entry, not the whole file.
  EXPECT_EQ(save->get<Item>("Other").value(), Item(Type::Banner, Rarity::Legendary, 1));
}

}  // namespace
