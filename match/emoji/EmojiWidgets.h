#pragma once
// The emoji system's scene objects for the match screen, from the emoji
// catalogue (assets/emoji/EmojiCatalogue.json): the catalogue component
// with a template per emoji (its frame animation, kept inactive), the
// panel with a button per emoji and the mute button, the button that opens
// and closes the panel, the two viewers (the player's side, the opponent's
// side) and the initializer wiring them.
//
//   EmojiWidgets emoji = createEmojiSystem(matchScreenRoot);

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "json/Record.h"
#include "match/emoji/EmojiInitializer.h"

// One emoji of the catalogue asset.
struct EmojiAsset {
  std::string emojiID;
  std::string description;
  std::string thumbnail;
  std::string sheet;
  float sheetWidth = 0;
  float sheetHeight = 0;
  int columns = 0;
  int rows = 0;
  int totalFrames = 0;
  float frameRate = 10;
  std::string sfxName;
  float animationTime = 1;

  static constexpr auto jsonMembers = json::members(
      json::member("emojiID", &EmojiAsset::emojiID), json::member("description", &EmojiAsset::description),
      json::member("thumbnail", &EmojiAsset::thumbnail), json::member("sheet", &EmojiAsset::sheet),
      json::member("sheetWidth", &EmojiAsset::sheetWidth), json::member("sheetHeight", &EmojiAsset::sheetHeight),
      json::member("columns", &EmojiAsset::columns), json::member("rows", &EmojiAsset::rows),
      json::member("totalFrames", &EmojiAsset::totalFrames), json::member("frameRate", &EmojiAsset::frameRate),
      json::member("sfxName", &EmojiAsset::sfxName), json::member("animationTime", &EmojiAsset::animationTime));
};

// The catalogue asset: the cards and the cast cooldown in seconds.
struct EmojiCatalogueAsset {
  static constexpr const char* Path = "emoji/EmojiCatalogue.json";
  float requestDelay = 0;
  std::vector<EmojiAsset> emojis;

  static constexpr auto jsonMembers = json::members(json::member("requestDelay", &EmojiCatalogueAsset::requestDelay),
                                                    json::member("emojis", &EmojiCatalogueAsset::emojis));
};

struct EmojiWidgets {
  EmojiInitializer* initializer = nullptr;
  EmojiSystemDataProviderBase* catalogue = nullptr;
  EmojiSelector* selector = nullptr;
  EmojiViewer* playerViewer = nullptr;
  EmojiViewer* opponentViewer = nullptr;
  // The button that opens and closes the panel.
  engine::ui::Button* openButton = nullptr;
};

// The cards of the asset, each with its template under `templates`.
std::vector<EmojiCard> createEmojiCards(const EmojiCatalogueAsset& asset, engine::GameObject& templates);

// The whole emoji system under `parent`, from `asset` (by default the
// catalogue asset file). Call it inside a LifecycleBatch.
EmojiWidgets createEmojiSystem(engine::GameObject& parent);
EmojiWidgets createEmojiSystem(engine::GameObject& parent, const EmojiCatalogueAsset& asset);
