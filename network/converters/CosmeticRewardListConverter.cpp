/*
 * Converts between JSON arrays and lists of shared cosmetic rewards. Reading collects into a local
 * list and hands it over once every element has passed, so an exception leaves the caller's
 * rewards unchanged. Writing asks each reward for its typed value and lets the writer form the
 * item.
 */
#include "network/converters/CosmeticRewardListConverter.h"

#include "engine/core/Log.h"
#include "json/Errors.h"
#include "json/Reader.h"
#include "json/Writer.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"

namespace {

void skipped(const json::Tree& element, const char* why) {
  engine::Log::warning("cosmetic reward skipped ({}): {}", why, json::excerpt(element, 120));
}

}  // namespace

void CosmeticRewardListConverter::read(const json::Tree& tree, CosmeticRewardList& rewards,
                                       const json::Reader& reader) const {
  CosmeticRewardList list;
  // A null tree counts as an empty list and still replaces what the caller held.
  if (!tree.is_null()) {
    if (!tree.is_array()) json::detail::expected("array", tree);
    for (std::size_t i = 0; i < tree.size(); ++i) {
      const json::Tree& element = tree[i];
      // Null elements are dropped without a warning, before the object check could reject them.
      if (element.is_null()) continue;
      json::within(i, [&] {
        if (!element.is_object()) json::detail::expected("object", element);
        const json::Tree* value = content::memberIgnoringCase(element, "Value");
        if (value == nullptr || !value->is_object()) return skipped(element, "no \"Value\" object");
        // Tested ahead of the reader call below, so that an unknown slot costs one element and not
        // the whole list.
        if (content::namesNoMember<ItemConstants::CosmeticType>(*value, "Type")) return skipped(element, "unknown slot");
        ItemConstants::CosmeticItem item;
        reader.read(*value, item, "Value");
        auto reward = std::make_shared<CosmeticReward>(item);
        // An absent or null type keeps the COSMETIC set by the constructor.
        if (const json::Tree* own = content::memberIgnoringCase(element, "RewardType"); own && !own->is_null()) {
          RewardType type = RewardType::COSMETIC;
          reader.read(*own, type, "RewardType");
          reward->SetRewardType(type);
        }
        list.push_back(std::move(reward));
      });
    }
  }
  rewards = std::move(list);
}

void CosmeticRewardListConverter::write(const CosmeticRewardList& rewards, json::Tree& out,
                                        const json::Writer& writer) const {
  out = json::Tree::array();
  for (const auto& reward : rewards) {
    // Null rewards leave no gap: a list of two rewards with a null between them is written as two
    // elements.
    if (!reward) continue;
    json::Tree element = json::Tree::object();
    json::appendMember(element, "RewardType", static_cast<int>(reward->RewardType()));
    json::appendMember(element, "Value", writer.toTree(reward->GetValue()));
    out.push_back(std::move(element));
  }
}
