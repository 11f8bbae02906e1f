/*
 * Reads a sample sign-in reply from a file into records, checks chosen fields against literal
 * values, then writes the record and reads it back. Both tests load the text through sampleReply
 * and read it with the same settings. Each stops at a failed read, since the lines after it
 * dereference the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {

using namespace std::chrono;
using namespace samples;

std::string sampleReply() {
  // A file that does not open leaves the text empty, so a wrong path shows up as a failed read in
  // the tests and not here.
  std::ifstream file(TW_JSON_SAMPLE_REPLY);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(JsonSampleReply, ReadsASignInReplyIntoRecords) {
  const auto reply = json::read<SignInReply>(sampleReply(), rewardSettings());
  ASSERT_TRUE(reply) << reply.error().describe();

  EXPECT_EQ(reply->user.username, "علی‌رضا قهرمان");
  // This is 2^53 + 1, which a double cannot hold: a score that passed through one would come out
  // as 9007199254740992.
  EXPECT_EQ(reply->user.totalScore, 9007199254740993);
  EXPECT_EQ(reply->user.tutorial, (std::vector<bool>{true, true, true, false, false}));
  // Asserted, not expected, because the lines below index items 3 and 4.
  ASSERT_EQ(reply->user.cosmetic.size(), 7u);
  EXPECT_EQ(reply->user.cosmetic[3], (CosmeticItem{CosmeticType::Mouth, CosmeticRarity::RARE, 1}));
  EXPECT_EQ(reply->user.cosmetic[4].type, CosmeticType::SpotLight);
  EXPECT_EQ(reply->user.lastSeen, json::TimePoint{sys_days{2024y / 5 / 1} + 10h + 123ms});
  EXPECT_EQ(reply->onGoingGame, std::nullopt);

  EXPECT_EQ(reply->userShop.inventory[2], (Reward{RewardType::COIN, 250}));
  ASSERT_EQ(reply->activeTournaments.size(), 4u);
  const Tournament& cup = reply->activeTournaments.at(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_EQ(cup.title, "جام حذفی طلایی");
  EXPECT_EQ(cup.endDate, json::TimePoint{sys_days{2024y / 5 / 5} + 17h});
  EXPECT_EQ(cup.topUsersRewards.size(), 6u);
  EXPECT_EQ(reply->chestInformation.coinInChest.at(ChestRarity::MYTHIC), (CoinRange{400, 1000}));
  EXPECT_EQ(reply->texts.at("shopBanner"), "پیشنهاد ویژه: ۵۰٪ تخفیف");
  EXPECT_EQ(reply->settings.text, R"({"music":0.8,"sfx":1,"vibration":true,"language":"fa-IR"})");
}

TEST(JsonSampleReply, WhatIsWrittenReadsBackTheSame) {
  const auto reply = json::read<SignInReply>(sampleReply(), rewardSettings());
  ASSERT_TRUE(reply) << reply.error().describe();
  const std::string written = json::write(*reply, rewardWriteSettings());
  const auto again = json::read<SignInReply>(written, rewardSettings());
  ASSERT_TRUE(again) << again.error().describe();
  EXPECT_EQ(*again, *reply);
  // Comparing the texts as well also catches a difference that the records' == would not see.
  EXPECT_EQ(json::write(*again, rewardWriteSettings()), written);
}

}  // namespace
