/*
 * Turns the response texts of the bar request and the claim request into records, and gives none,
 * with a logged warning, when a text cannot be read. The bar goes through the record reader with
 * the reward converter, while the claim reply is picked member by member, so one unusable member
 * does not lose the other.
 */
#include "items/RewardsBarData.h"

#include "engine/core/Log.h"
#include "json/Json.h"
#include "json/Text.h"
#include "network/converters/TreeLookup.h"

namespace Modules::GameProgress::Rewards {

namespace {

json::ReadSettings rewardSettings() { return json::ReadSettings{{std::make_shared<RewardConverter>()}, true}; }

std::optional<int> integerMember(const json::Tree& object, std::string_view name) {
  const json::Tree* member = content::memberIgnoringCase(object, name);
  if (!member) return std::nullopt;
  const std::optional<std::string> text = content::scalarText(*member);
  if (!text) return std::nullopt;
  return json::parseInteger<int>(*text);
}

}  // namespace

std::optional<RewardsBarData> RewardsBarData::Parse(const std::string& response) {
  auto data = json::read<RewardsBarData>(response, rewardSettings());
  if (!data) {
    engine::Log::warning("The rewards bar cannot be read: {}", data.error().describe());
    return std::nullopt;
  }
  return std::move(*data);
}

std::optional<RewardsBarClaimReply> RewardsBarClaimReply::Parse(const std::string& response) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object()) {
    engine::Log::warning("The rewards-bar claim reply is no JSON object");
    return std::nullopt;
  }
  RewardsBarClaimReply reply;
  // A missing or non-numeric status becomes 0, but stepIndex stays empty, because 0 is a real
  // step: 2 and "2" both give step 2.
  reply.status = integerMember(*tree, "status").value_or(0);
  reply.stepIndex = integerMember(*tree, "stepIndex");
  return reply;
}

}  // namespace Modules::GameProgress::Rewards
