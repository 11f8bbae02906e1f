#pragma once
// One character of a word (UTF-8, one code point) and whether code put it
// there for good (a locked character the player cannot delete).
#include <string>

struct CharHolder {
  std::string Char;
  bool Lock = false;

  CharHolder& LockDelegation() {
    Lock = true;
    return *this;
  }
};
