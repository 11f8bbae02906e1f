#pragma once
// A catalogue card of one cosmetic item.

#include "network/content/ItemConstants.h"

#include <string>

struct CosmeticCard {
  ItemConstants::CosmeticItem item;
  int Index = 0;  // the item's catalogue index, its badge id
  std::string name;
};
