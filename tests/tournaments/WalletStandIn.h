#pragma once
// The player's wallet as the tests of the ticket prices set it.

#include "network/ServerAndData/UserData.h"

namespace knockouttest {

inline void SetWallet(int coin, int key) {
  ::UserShop shop;
  shop.coin = coin;
  shop.key = key;
  ServerAndData::UserData::UserShop = shop;
}

}  // namespace knockouttest
