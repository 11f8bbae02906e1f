/*
 * Extracts the items from a list of worn cosmetic rewards. Elements are checked one at a time:
 * some defects only drop the element with a warning, others end the whole read. The caller's list
 * is replaced at the very end, so a failed read leaves it as it was.
 */
#include "network/converters/CosmeticConverter.h"

#include <string>

#include "engine/core/Log.h"
#include "json/Errors.h"
#include "json/Reader.h"
#include "network/converters/TreeLookup.h"

namespace {

using json::Tree;

void skipped(const Tree& element, const char* why) {
  engine::Log::warning("worn cosmetic skipped ({}): {}", why, json::excerpt(element, 120));
}

}  // namespace

void CosmeticConverter::read(const Tree& tree, std::vector<ItemConstants::CosmeticItem>& items,
                             const json::Reader&) const {
  if (!tree.is_array()) json::detail::expected("list of cosmetic rewards", tree);
  std::vector<ItemConstants::CosmeticItem> list;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    json::within(i, [&] {
      const Tree& element = tree[i];
      if (!element.is_object()) json::detail::expected("cosmetic reward object", element);
      const Tree* value = content::exactMember(element, "Value");
      // Returning leaves only the lambda for this element; the loop goes on with the next.
      if (value == nullptr || !value->is_object()) return skipped(element, "no \"Value\" object");
      const auto type = content::enumMember<ItemConstants::CosmeticType>(*value, "Type");
      if (!type) return skipped(element, "unknown slot");
      const Tree* index = content::memberIgnoringCase(*value, "Index");
      // The order of checks matters: an element with an unknown slot has already been skipped, but
      // a missing index fails the read even when the rarity is unknown too.
      if (index == nullptr) throw json::ReadError("a worn cosmetic needs its \"Index\"");
      int number = 0;
      // The nested steps give an index error its full path: element number, then Value, then
      // Index.
      json::within(std::string_view("Value"), [&] {
        json::within(std::string_view("Index"), [&] { number = json::detail::readInteger<int>(*index); });
      });
      const auto rarity = content::enumMember<ItemConstants::CosmeticRarity>(*value, "Rarity");
      if (!rarity) return skipped(element, "unknown rarity");
      list.emplace_back(*type, *rarity, number);
    });
  }
  items = std::move(list);
}
