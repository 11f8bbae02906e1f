/*
 * Walks a tree of game objects depth first and files each named sprite it finds under its name,
 * with a texture and the set of places that hold it. For each object, collectComponents tries the
 * component types it knows and hands their sprites to add, the one place that writes names_. Plain
 * fields are just read, but two kinds of component are worked on: addLeagueCups drives a live
 * RankHandler through modes and scores to see which cups appear, and a grid animation may be
 * initialised to get its frames. Results add up across calls, so several roots can be collected
 * into one object.
 */
#include "SpriteNames.h"

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "items/ChestUnlockedModal.h"
#include "items/HealthIndicator.h"
#include "items/RankDifferenceHandler.h"
#include "items/RankHandler.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "items/inventory/InventoryTabChanger.h"
#include "items/RewardsArt.h"
#include "items/RewardsBarPrefabHandler.h"
#include "items/RewardsBarPresentation.h"
#include "match/animation/AnimationLoader.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/effects/PlayerTurnJucifier.h"
#include "match/emoji/EmojiSystemDataProviderBase.h"
#include "match/emoji/EmojiSelector.h"
#include "match/hud/SubmitButton.h"
#include "match/hud/TurnDedicator.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/MatchMakePanel.h"
#include "match/tiles/CharRepresent.h"
#include "match/widgets/SmallEffectWidgets.h"
#include "core/managers/GameManager.h"
#include "core/widgets/TabChanger.h"
#include "powerups/InGamePowerUpCard.h"
#include "powerups/PowerUpCardView.h"
#include "tournaments/boards/LeaderBoardBanner.h"
#include "tournaments/boards/KnockoutCupLeaderboardPooledView.h"
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"
#include "tournaments/boards/PrizeBanner.h"
#include "tournaments/boards/TopUserHelpPanel.h"
#include "shop/ShopCurrency.h"
#include "shop/SpecialOffersViews.h"
#include "tutorials/TutorialSpeechBox.h"

#include <vector>

namespace arttest {
namespace {

// Casting a pointer, not a reference, gives null on a mismatch instead of throwing, so a caller
// can test and bind in one if. Classes derived from T match as well.
template <class T>
const T* as(const engine::Component& c) {
  return dynamic_cast<const T*>(&c);
}

}  // namespace

void SpriteNames::add(const engine::ui::Sprite& sprite, const std::string& origin) {
  // An unnamed sprite has no key to be filed under, so it leaves no entry and its origin is not
  // kept.
  if (sprite.name.empty()) return;
  // The first sight of a name creates an empty Use here; later sights extend that same entry.
  Use& use = names_[sprite.name];
  // The first non-empty texture stays. If a name arrives with "", then "sheetA", then "sheetB",
  // the entry ends with "sheetA".
  if (use.texture.empty()) use.texture = sprite.textureName;
  // Origins form a set, so an object that shows the same sprite twice is listed once.
  use.origins.insert(origin);
}

// Finds the cups by making the handler show them and reading its image after each change, then
// puts back the mode and the sprite. It therefore needs a handler that can be changed, and one
// without a cup image is skipped.
void SpriteNames::addLeagueCups(RankHandler& rank, const std::string& origin) {
  engine::ui::Image* cup = rank.LeagueCupImage.get();
  if (cup == nullptr) return;
  const ::GameMode mode = rank.gameMode;
  // Taken before the loops, which overwrite the image. It may be empty, and an empty value is put
  // back just the same.
  const std::optional<engine::ui::Sprite> shown = cup->sprite();
  // A score in every league of the table, and one in none; in the card's
  // own mode and in the real-reward mode, which shows no league.
  std::vector<long long> scores{-1};
  // With leagues that start at 0 and 100 the scores are -1, 0 and 100, so the two modes give six
  // looks at the image.
  for (const auto& [league, range] : Managers::GameManager::LeagueScoreArena.ranges()) scores.push_back(range.from);
  // If the card is already in the real-reward mode, that mode is run twice; this adds nothing new,
  // since names and origins are kept once.
  for (const ::GameMode m : {mode, ::GameMode::PVP_TURN_BASE_REAL_REWARD}) {
    // The mode is set before the scores, so each score is shown under the mode being tried.
    rank.UpdateGameMode(m);
    for (const long long score : scores) {
      rank.UpdateScore(static_cast<int>(score));
      // Read straight after the update, as the next score may replace the sprite. When the image
      // holds none, the optional overload of add ignores it.
      add(cup->sprite(), origin + " (league cups)");
    }
  }
  // The mode goes back first and the sprite last, so that a sprite chosen by the mode change
  // cannot replace the saved one.
  rank.UpdateGameMode(mode);
  cup->setSprite(shown);
}

// The origin is passed down unchanged; each object adds its own path to it in collectComponents.
void SpriteNames::collect(const engine::GameObject& root, const std::string& origin) {
  collectComponents(root, origin);
  for (const auto& child : root.children()) collect(*child, origin);
}

void SpriteNames::collectComponents(const engine::GameObject& object, const std::string& origin) {
  // Origin "GamePanel" and path "Root/Tile" give "GamePanel Root/Tile", so one name can be traced
  // to the objects that use it.
  const std::string where = origin + " " + object.path();
  // The tests below are separate ifs, not an else chain: a component that matches several types,
  // for instance through a base class, gives the sprites of each. A new component type with sprite
  // fields needs its own block here.
  for (const auto& component : object.components()) {
    const engine::Component& c = *component;
    if (const auto* image = as<engine::ui::Image>(c)) {
      add(image->sprite(), where);
      add(image->overrideSprite(), where);
    }
    if (const auto* control = as<engine::ui::Selectable>(c)) {
      const engine::ui::SpriteState& s = control->spriteState();
      add(s.highlighted, where);
      add(s.pressed, where);
      add(s.disabled, where);
    }
    if (const auto* tile = as<CharRepresent>(c)) {
      // A braced list in a range-for needs one element type, so the fields are listed by address
      // and no sprite is copied. A field of another type, such as an optional sprite, has to be
      // added on its own.
      for (const auto* face : {&tile->Default, &tile->Hint, &tile->Correct, &tile->Absent, &tile->Removed}) {
        add(*face, where);
      }
    }
    if (const auto* submit = as<SubmitButton>(c)) {
      auto addSet = [&](const SubmitButtonSprites& set) {
        add(set.defaultSprite, where);
        add(set.pressedSprite, where);
        add(set.disabledSprite, where);
      };
      // The default look lives outside the buttonStates map, so walking the map alone would miss
      // it.
      addSet(submit->defaultState);
      for (const auto& [state, set] : submit->buttonStates) addSet(set);
    }
    if (const auto* health = as<HealthIndicator>(c)) {
      add(health->healthyHeartSprite, where);
      add(health->damagedHeartSprite, where);
    }
    if (const auto* rank = as<RankDifferenceHandler>(c)) {
      add(rank->RankUpGreenBack, where);
      add(rank->RankDownRedBack, where);
    }
    if (const auto* turn = as<Modules::GamePlay::Keyboard::TurnDedicator>(c)) {
      for (const auto* s : {&turn->ActiveState, &turn->PassedState, &turn->ActiveTurnIcon, &turn->ExclamationMarkIcon}) {
        add(*s, where);
      }
    }
    if (const auto* banner = as<PlayerTurnJucifier>(c)) {
      add(banner->playerTurn, where);
      add(banner->opponentTurn, where);
    }
    if (const auto* catalogue = as<EmojiSystemDataProviderBase>(c)) {
      for (const EmojiCard& card : catalogue->emojiCards) add(card.thumbnail, where);
    }
    if (const auto* selector = as<EmojiSelector>(c)) {
      add(selector->muteIconSprite, where);
      add(selector->unmuteIconSprite, where);
    }
    if (const auto* results = as<Panels::EndGameModalPanel>(c)) {
      for (const auto& s : results->resultSprite) add(s, where);
    }
    if (const auto* matchMake = as<Panels::MatchMakePanel>(c)) {
      // The three maps share a type, so one loop serves them; the mode keys play no part in the
      // result.
      for (const auto* map : {&matchMake->gameModeFakeBacksLeft, &matchMake->gameModeFakeBacksRight,
                              &matchMake->gameModeBackground}) {
        for (const auto& [mode, s] : *map) add(s, where);
      }
      // These fallbacks and cancel looks are single fields beside the maps and need their own
      // pass.
      for (const auto* s : {&matchMake->gameModeFakeDefaultBackLeft, &matchMake->gameModeFakeDefaultBackRight,
                            &matchMake->gameModeTutorialFakeDefaultBackRight, &matchMake->gameModeDefaultBackground,
                            &matchMake->cancelPressed_English, &matchMake->cancelPressed_Persian}) {
        add(*s, where);
      }
    }
    if (const auto* info = as<InfoPageSetter>(c)) {
      for (const auto& [mode, s] : info->gameModeInfoSprites) add(s, where);
    }
    if (const auto* tab = as<TabChanger>(c)) {
      add(tab->enabledTab, where);
      add(tab->disabledTab, where);
    }
    if (const auto* powerUp = as<PowerUpCardView>(c)) {
      for (const auto* s : {&powerUp->config.iconSprite, &powerUp->config.backgroundSprite, &powerUp->config.cardSprite,
                            &powerUp->config.disabledSprite, &powerUp->disabledBackgroundSprite,
                            &powerUp->cooldownBackgroundSprite, &powerUp->notUsedCounterSprite,
                            &powerUp->usedCounterSprite}) {
        add(*s, where);
      }
    }
    if (const auto* card = as<InGamePowerUp>(c)) {
      // Optional here, so it is dereferenced only when it holds a sprite.
      if (card->disabledSprite) add(*card->disabledSprite, where);
      for (const auto& [rarity, s] : card->inGameCardSprites) add(s, where);
      // The icons come from this fixed list of abilities, not from the card, which is why the
      // origin is marked. An ability that is not listed here is not collected by this block.
      for (auto ability : {PowerUpAbility::KEY_LIMITER, PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpAbility::HEAL,
                           PowerUpAbility::HIDE_WORD}) {
        add(PowerUpIconSprite(ability), where + " (listed abilities)");
      }
    }
    if (const auto* bar = as<Modules::GameProgress::Rewards::RewardsBarPrefabHandler>(c)) {
      using namespace Modules::GameProgress::Rewards;
      for (const auto& back : bar->stepsBackImageList) add(RewardArt(back), where);
      // A local copy of the default icons, so the two lines that append to its list leave the
      // defaults themselves alone.
      RewardsBarPresentationConfigurer icons = RewardsBarPresentationConfigurer::Default();
      // The key and coin resources are single fields; joining them to the chest list lets one loop
      // turn all of them into art.
      icons.rewardsBarChestRewardResource.push_back(icons.rewardsBarKeyRewardResource);
      icons.rewardsBarChestRewardResource.push_back(icons.rewardsBarCoinRewardResource);
      for (const auto& resource : icons.rewardsBarChestRewardResource) add(RewardArt(resource.icon), where + " (icons)");
    }
    if (const auto* row = as<LeaderBoardDetailCardPooledView>(c)) {
      for (const auto* s : {&row->defaultCardBG, &row->userCardBG, &row->personImg}) add(*s, where);
      for (const auto& [place, s] : row->rankedBackGroundSprites) add(s, where);
      // The style may be unset, and then the row gives just its own sprites.
      if (row->style) {
        for (const auto& s : row->style->firstThreeOfLeaderBoard) add(s, where);
      }
      for (const auto& [kind, s] : row->RewardVisuals) add(s, where);
      for (const auto& s : row->realRewardSpr) add(s, where);
    }
    if (const auto* row = as<PVPDifficultyLeaderBoardDetailCardPooledView>(c)) {
      for (const auto* s : {&row->defaultScoreBG, &row->userScoreBG}) add(*s, where);
      for (const auto& [place, s] : row->scoreImagesBacks) add(s, where);
    }
    if (const auto* row = as<KnockoutCupLeaderboardPooledView>(c)) {
      for (const auto* s : {&row->defaultCardBG, &row->userCardBG, &row->personImg}) add(*s, where);
      for (const auto& [place, s] : row->rankedBackGroundSprites) add(s, where);
      for (const auto& [kind, s] : row->RewardVisuals) add(s, where);
      for (const auto& s : row->realRewardSpr) add(s, where);
    }
    if (const auto* banner = as<PrizeBanner>(c)) {
      for (const auto* list : {&banner->bannerSprites, &banner->leagueTitlesSprites}) {
        for (const auto& s : *list) add(s, where);
      }
      for (const auto& [mode, s] : banner->gameModeSprites) add(s, where);
    }
    if (const auto* prizes = as<TopUserHelpPanel>(c)) {
      for (const auto& [mode, s] : prizes->gameModePrizes) add(s, where);
    }
    if (const auto* banner = as<LeaderBoardBanner>(c)) {
      add(banner->activeBannerSprite, where);
      add(banner->inactiveBannerSprite, where);
    }
    // The cast starts from the component's own pointer because c is const and addLeagueCups has to
    // change the handler.
    if (auto* rank = dynamic_cast<RankHandler*>(component.get())) addLeagueCups(*rank, where);
    if (const auto* reveal = as<ChestUnlockedModal>(c)) {
      for (const auto* list : {&reveal->chestClosedSprites, &reveal->chestOppenedSprites}) {
        for (const auto& s : *list) add(s, where);
      }
    }
    if (const auto* details = as<InventoryDetailHandler>(c)) {
      for (const auto& s : details->spotlightSprite) add(s, where);
      for (const auto& [rarity, s] : details->chestTypeSprites) add(s, where);
    }
    if (const auto* tab = as<InventoryTabButton>(c)) {
      add(tab->Activated, where);
      add(tab->Deactivated, where);
    }
    if (const auto* speech = as<TutorialSpeechBox>(c)) {
      for (const auto& s : speech->faces) {
        // Slots in the list of faces can be empty and are passed over.
        if (s) add(*s, where);
      }
    }
    if (const auto* currency = as<Modules::Shop::ShopCurrency>(c)) {
      for (const auto& [type, s] : currency->currencySprites) add(s, where);
    }
    if (const auto* offerIcon = as<SpecialOffersNotificationIcon>(c)) {
      add(offerIcon->available, where);
      add(offerIcon->notAvailable, where);
    }
    if (const auto* offerCard = as<SpecialOffersCardView>(c)) {
      for (const auto& [rarity, s] : offerCard->chestTypeSprites) add(s, where);
    }
    if (const auto* animation = as<AnimationLoader>(c)) {
      for (const auto& frame : animation->sprites()) add(frame, where);
    }
    if (const auto* grid = as<GridAnimationLoader>(c)) {
      // Frames are cut on first play; cut them now (they are kept per sheet).
      if (!grid->sprites() && grid->spriteSheet) const_cast<GridAnimationLoader*>(grid)->Initialize();
      // Tested afresh rather than in an else, since the frames may have been made just above.
      if (grid->sprites()) {
        for (const auto& frame : *grid->sprites()) add(frame, where);
      }
    }
  }
}

}  // namespace arttest
