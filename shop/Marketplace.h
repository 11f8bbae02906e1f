#pragma once
// The active store adapter. AppPage() opens the game's page in the store:
// through the device, which on a phone follows the store's link and on the
// desktop opens the store's web page.

#include "core/MonoSingleton.h"

#include <string>

class Marketplace : public Packages::Singleton::MonoSingleton<Marketplace> {
 public:
  // The game's page in the store (editor data; the boot scene sets it).
  std::string appPageUrl;

  virtual void AppPage();
};

// The Cafe Bazaar adapter.
class CafeBazaar : public Marketplace {};
