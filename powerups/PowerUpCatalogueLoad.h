#pragma once
// Loads what a set of power-up cards is built from: the player's power-up
// state and the shop's catalogue. Start asks for the state; each state reply
// asks for the catalogue (one request at a time) until the first catalogue
// reply. Once both have arrived, in either order, `loaded` runs once with the
// latest state and the catalogue, and nothing more is heard until the next
// Start. A reply that cannot be read is logged and waited past.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "network/Common/ServerCall.h"
#include "powerups/LiveUserPowerUp.h"
#include "shop/ShopItem.h"

class PowerUpCatalogueLoad {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;
  using Loaded = std::function<void(const LiveUserPowerUp& state, const std::vector<ShopItem>& shopItems)>;

  PowerUpCatalogueLoad() = default;
  PowerUpCatalogueLoad(const PowerUpCatalogueLoad&) = delete;
  PowerUpCatalogueLoad& operator=(const PowerUpCatalogueLoad&) = delete;
  ~PowerUpCatalogueLoad() { Stop(); }

  // Listens for both replies (the state read before is forgotten; a
  // catalogue read before is kept when `keepCatalogue`) and, with
  // `askForState`, asks for the state.
  void Start(Loaded loaded, bool askForState = true, bool keepCatalogue = false);
  void Stop();
  bool Listening() const { return !stateSlots_.empty() || !catalogueSlots_.empty(); }

  // Socket "GetUserPowerUp" and GET get_user_power_up.
  static void AskForState();
  // The "shopItems" list of a catalogue reply; none (logged) when it has none.
  static std::optional<std::vector<ShopItem>> ReadShopItems(const std::string& response);

 private:
  void HeardState(const std::optional<std::string>& response);
  void HeardCatalogue(const std::optional<std::string>& response);
  void AskForCatalogue();
  void Finish();

  Loaded loaded_;
  std::optional<LiveUserPowerUp> state_;
  std::optional<std::vector<ShopItem>> catalogue_;
  std::shared_ptr<Modules::Network::Common::ServerCall> catalogueCall_;
  std::vector<engine::Connection> stateSlots_;
  std::vector<engine::Connection> catalogueSlots_;
};
