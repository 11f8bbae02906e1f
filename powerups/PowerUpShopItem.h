#pragma once
// The power-up a shop item sells: its reward's value when the reward is a
// power-up, none otherwise.
#include <optional>

#include "network/content/PowerUpValue.h"
#include "shop/ShopItem.h"

std::optional<PowerUpValue> PowerUpValueOf(const Modules::Shop::Models::ShopItem& item);
