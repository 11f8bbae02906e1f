#pragma once
// The save file, format version 1:
//   {"format": "tarnwick-save", "version": 1,
//    "entries": {
//      "UserId": {"type": "string", "value": "6512bd43"},
//      "PrevFinishTime": {"type": "time", "value": "2024-03-05T14:07:09.123456789Z"},
//      "PrevChestCounts": {"type": "map<ChestRarity,int>", "value": [[0, 3], [1, 0]]},
//      "Cosmetics": {"type": "list<CosmeticItem>", "value": [{"Type": 2, "Rarity": 1, "Index": 12}]}}}
// Each entry is an object with exactly a "type" text (the type names of
// SaveCodec.h) and a "value". Values are checked against their type only when
// read, so one bad value fails that key alone; a bad envelope or entry makes
// the whole file unreadable.

#include "engine/storage/StoreDocument.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SaveEntry {
  std::string type;
  StoreJson value;
};

using SaveEntries = std::map<std::string, SaveEntry, std::less<>>;

// Entry values nest at most this deep, so that a file the store writes is
// always one it can read back.
inline constexpr std::size_t kMaxSaveValueNesting = kMaxStoreNesting - 3;

std::optional<SaveEntries> parseSaveFile(std::string_view text, std::string& error);
std::string writeSaveFile(const SaveEntries& entries);

}  // namespace engine
