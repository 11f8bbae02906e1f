/*
 * Fills a player card for the menus, the match and the results panel through overloads that set
 * the name and avatar, then the scores, hearts or figures that form carries. Card parts are tested
 * before use, so a card may lack some of them. The match form also keeps its user in inGameUser_,
 * which IncreaseHealth and ShowHealth read later, so it has to run before a heal can take effect.
 * The turn look caches the card's graphics by hierarchy version and fades them toward a tint.
 * Create assembles the scene objects and wires the fields, and onCloned points those fields at a
 * copy's own objects.
 */
#include "items/InfoBuilder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
#include "network/content/Rewards.h"

using engine::GameObject;
namespace ui = engine::ui;

std::vector<ItemConstants::CosmeticItem> InfoBuilder::ConvertRewardListToCosmeticItemList(
    const CosmeticRewardList& cosmeticRewards) {
  std::vector<ItemConstants::CosmeticItem> items;
  items.reserve(cosmeticRewards.size());
  for (const auto& reward : cosmeticRewards) {
    // Null rewards are skipped, so the result can be shorter than the input and positions in the
    // two lists need not match.
    if (reward) items.push_back(reward->GetValue());
  }
  return items;
}

void InfoBuilder::setName(const std::string& name) {
  if (usernameText) usernameText->setText(name);
}

void InfoBuilder::placeName(float x) {
  if (!useGameModeDistance || !usernameText) return;
  engine::Transform& name = usernameText->transform();
  name.setAnchoredPosition({x, name.anchoredPosition().y});
}

void InfoBuilder::placeNameFor(GameMode mode) {
  auto it = gameModesNameDistance.find(mode);
  // A mode without an entry puts the name at 0, not at defaultGameModesNameDistance; that default
  // serves only the build with a score.
  placeName(it == gameModesNameDistance.end() ? 0 : it->second);
}

void InfoBuilder::showScoreBlock(bool shown) {
  if (GameObject* block = ScoreBlock()) block->setActive(shown);
}

void InfoBuilder::showKnockout(bool shown) {
  if (knockoutCupUserDetails) knockoutCupUserDetails->gameObject().setActive(shown);
}

void InfoBuilder::showCrown(bool winner) {
  if (crown) crown->setActive(winner);
  if (light) light->setActive(winner);
}

void InfoBuilder::avatar(const std::vector<ItemConstants::CosmeticItem>& cosmetics, bool forceBanner) {
  if (cosmeticBuilder) cosmeticBuilder->Build(cosmetics, forceBanner);
}

void InfoBuilder::Build(const User& user, bool forceBanner) {
  setName(user.username);
  showScoreBlock(true);
  showKnockout(false);
  avatar(user.cosmetic, forceBanner);
}

void InfoBuilder::Build(const User& user, int score, bool forceBanner, bool isTournamentDataLoaded) {
  setName(user.username);
  showScoreBlock(true);
  showKnockout(false);
  placeName(defaultGameModesNameDistance);
  // Until the tournament data is loaded, score and border keep what an earlier build drew instead
  // of showing a figure that is not known yet.
  if (isTournamentDataLoaded && rankHandler) rankHandler->UpdateScore(score);
  if (isTournamentDataLoaded && rankBorder) rankBorder->SetBorder(score);
  avatar(user.cosmetic, forceBanner);
}

void InfoBuilder::BuildNoRank(const User& user, int score, bool forceBanner) {
  setName(user.username);
  showScoreBlock(false);
  showKnockout(false);
  placeNameFor(GameMode::PVP_DIFFICULTY_FREE);
  // The handler gets the score although its block is hidden, so a later build that shows the block
  // without setting a score reveals this one.
  if (rankHandler) rankHandler->UpdateScore(score);
  avatar(user.cosmetic, forceBanner);
}

void InfoBuilder::Build(const User& user, int rank, int winStreak, int totalPlayedTurns, bool forceBanner,
                        bool hasTicket, bool isTournamentDataLoaded) {
  setName(user.username);
  showScoreBlock(false);
  placeNameFor(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  // Before the data arrives the knockout figures stay as they were, shown or hidden; only the
  // score block is already gone.
  if (isTournamentDataLoaded) {
    if (rankBorder) rankBorder->SetBorder(rank);
    // A rank of -1 means no place in the cup, yet a ticket alone is enough to show the figures: -1
    // with a ticket shows them, -1 without one hides them.
    const bool placed = rank != -1 || hasTicket;
    if (placed && knockoutCupUserDetails) knockoutCupUserDetails->SetDetails(totalPlayedTurns, winStreak);
    showKnockout(placed);
  }
  avatar(user.cosmetic, forceBanner);
}

void InfoBuilder::Build(const ::InGameUser& user, const std::optional<::InGameUser>& currentTurnUser, GameMode mode) {
  // Stored before ShowHealth runs, because that method hands inGameUser_ to the heart indicator
  // and its heart-lost event would otherwise carry the previous user.
  assignKeepingStorage(inGameUser_, user);
  setName(user.username);
  ShowHealth(user.health, mode);
  avatar(ConvertRewardListToCosmeticItemList(user.cosmetic), false);
  // The optional is tested before it is read. With no current turn the result is false, so the
  // card takes the waiting look once the match is over.
  turnLook(currentTurnUser && currentTurnUser->userId == user.userId);
}

void InfoBuilder::IncreaseHealth(int amount, GameMode mode) {
  if (!inGameUser_) {
    engine::Log::warning("InfoBuilder {}: no match user to heal", gameObject().name());
    return;
  }
  // The sum is not capped. With three hearts, health 3 plus 1 is stored as 4 while three hearts
  // are drawn, and a later loss of 1 still leaves three. The next match build overwrites the
  // stored value.
  inGameUser_->health += amount;
  ShowHealth(inGameUser_->health, mode);
}

void InfoBuilder::ShowHealth(int health, GameMode mode) {
  if (!healthIndicator) return;
  // Both sides lvalues: the user is passed as it is, not copied.
  static const ::InGameUser none;
  healthIndicator->UpdateHealthStatus(health, inGameUser_ ? *inGameUser_ : none, mode);
}

const std::vector<ui::Graphic*>& InfoBuilder::turnGraphics() {
  // The card's objects and components rarely change between statuses, its
  // active ones do (the spotlight): the search of every object is kept until
  // the card's hierarchy changes, and filtered here.
  const GameObject& card = gameObject();
  // The lists hold raw pointers into the hierarchy, so a version that differs means they may name
  // removed components or miss new ones, and both are searched again.
  if (!cardGraphics_ || cardGraphics_->version != card.hierarchyVersion()) {
    cardGraphics_.emplace();
    cardGraphics_->version = card.hierarchyVersion();
    cardGraphics_->texts = card.getComponentsInChildren<ui::Text>(true);
    cardGraphics_->images = card.getComponentsInChildren<ui::Image>(true);
  }
  auto shown = [](const ui::Graphic* g) { return g->gameObject().activeInHierarchy(); };
  // Refilled on each call, so the returned reference shows the latest result only; a caller must
  // not keep it across another call.
  turnGraphics_.clear();
  // Only the first active text is tinted, while images are taken without such a limit; reordering
  // the card's texts can therefore change which one fades.
  const auto text = std::find_if(cardGraphics_->texts.begin(), cardGraphics_->texts.end(), shown);
  if (text != cardGraphics_->texts.end()) turnGraphics_.push_back(*text);
  for (ui::Image* image : cardGraphics_->images) {
    if (shown(image)) turnGraphics_.push_back(image);
  }
  return turnGraphics_;
}

void InfoBuilder::turnLook(bool theirTurn) {
  if (inGame) {
    // Dimmed while the other player plays, the name still readable on the
    // screen's dark background.
    const engine::Color tint = theirTurn ? engine::Color::white() : engine::Color{0.6f, 0.6f, 0.6f, 1};
    const std::vector<ui::Graphic*>& graphics = turnGraphics();
    // A status of the same turn again changes nothing: no new tweens when
    // the look is the one last asked for and every graphic already has it.
    const bool sameLook = tintedForTheirTurn_ == theirTurn &&
                          std::all_of(graphics.begin(), graphics.end(), [&](ui::Graphic* g) { return g->color() == tint; });
    // Both tests matter. An empty optional never equals a bool, so the first call always tints. If
    // the turn flips back before a fade has moved any colour, the colours still match but the
    // remembered turn does not, and new tweens start. While a fade is still running the colours do
    // not match, so asking again for the same turn also starts new ones.
    tintedForTheirTurn_ = theirTurn;
    if (!sameLook) {
      for (ui::Graphic* g : graphics) {
        engine::tween::to(
            g, [g] { return g->color(); }, [g](engine::Color c) { g->setColor(c); }, tint, TurnTintSeconds);
      }
    }
  }
  // The spotlight follows the turn even on a card where inGame is false; only the tint depends on
  // that flag.
  if (!cosmeticBuilder) return;
  if (theirTurn) {
    cosmeticBuilder->ActivateSpotlightTurn();
  } else {
    cosmeticBuilder->DeactivateSpotlight();
  }
}

void InfoBuilder::Build(const GameResultUser& user, float delay) {
  setName(user.username);
  if (rankHandler) {
    // The old score has to be drawn first, as the starting point from which the animation then
    // counts to the new one.
    rankHandler->UpdateScore(user.oldScore);
    rankHandler->UpdateScoreWithAnim(user.newScore, delay);
  }
  // The border takes the final score at once and does not wait for `delay`.
  if (rankBorder) rankBorder->SetBorder(user.newScore);
  if (rankDifferenceHandler) {
    const int difference = user.DifferenceRank();
    // An unchanged rank hides the whole badge, so a badge left visible by an earlier result does
    // not linger.
    rankDifferenceHandler->gameObject().setActive(difference != 0);
    if (difference != 0) rankDifferenceHandler->UpdateRankDifference(difference);
  }
  avatar(ConvertRewardListToCosmeticItemList(user.cosmetic), false);
  showCrown(user.IsWinner);
}

// The delay goes unused because no score is counted here; the parameter keeps the call alike to
// the build with a score.
void InfoBuilder::BuildNoRank(const GameResultUser& user, float /*delay*/) {
  setName(user.username);
  showScoreBlock(false);
  showKnockout(false);
  showCrown(user.IsWinner);
  avatar(ConvertRewardListToCosmeticItemList(user.cosmetic), false);
}

void InfoBuilder::Reset() {
  if (cosmeticBuilder) cosmeticBuilder->DeactivateSpotlight();
}

void InfoBuilder::onCloned(const engine::CloneMap& map) {
  usernameText = map.resolve(usernameText);
  rankHandler = map.resolve(rankHandler);
  rankBorder = map.resolve(rankBorder);
  rankDifferenceHandler = map.resolve(rankDifferenceHandler);
  cosmeticBuilder = map.resolve(cosmeticBuilder);
  healthIndicator = map.resolve(healthIndicator);
  crown = map.resolve(crown);
  light = map.resolve(light);
  knockoutCupUserDetails = map.resolve(knockoutCupUserDetails);
  // The cached pointers name the source card's components. Dropping them forces a search of the
  // copy's own objects, where an equal version number could otherwise pass the old list as
  // current.
  cardGraphics_.reset();
}

namespace {

// Position and size are set on the new object's own transform, relative to `parent`; the image and
// label helpers both go through here.
GameObject& placed(GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  GameObject& go = GameObject::create(std::move(name), &parent);
  go.transform().setAnchoredPosition(at);
  go.transform().setSize(size);
  return go;
}

ui::Image& image(GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  return placed(parent, std::move(name), at, size).addComponent<ui::Image>();
}

ui::Text& label(GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size, float fontSize) {
  ui::Text& text = placed(parent, std::move(name), at, size).addComponent<ui::Text>();
  text.setFontSize(fontSize);
  text.setAlignment(ui::TextAlignment::Center);
  text.setPersianDigits(true);
  return text;
}

ui::Sprite sprite(std::string name, std::string texture, engine::Color averageColor = engine::Color::white()) {
  ui::Sprite s{std::move(name), std::move(texture), {}, {}, {}};
  s.averageColor = averageColor;
  return s;
}

// The score change's backs: the white number reads on green for a rise and
// on red for a fall.
constexpr engine::Color kRankUpGreen{0.2f, 0.62f, 0.33f, 1};
constexpr engine::Color kRankDownRed{0.78f, 0.22f, 0.2f, 1};

}  // namespace

InfoBuilder& InfoBuilder::Create(GameObject* parent, std::string name) {
  // The batch object lives until the function returns, so adding the components and wiring their
  // fields all happens inside it.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  GameObject& root = GameObject::create(std::move(name), parent);
  root.transform().setSize({300, 420});
  auto& card = root.addComponent<InfoBuilder>();

  // The winner's light shines from behind the avatar.
  GameObject& light = placed(root, "Light", {0, 60}, {300, 300});
  light.addComponent<ui::Image>().setSprite(sprite("Light", "Cards"));
  light.setActive(false);
  card.light = &light;
  // Created after the light because siblings draw in order, first furthest back; swapping the two
  // would put the light over the avatar.
  card.cosmeticBuilder = &CosmeticBuilder::Create(root, {0, 60}, 260);

  GameObject& crown = placed(root, "Crown", {0, 200}, {90, 60});
  crown.addComponent<ui::Image>().setSprite(sprite("Crown", "Cards"));
  crown.setActive(false);
  card.crown = &crown;

  card.usernameText = &label(root, "UserName", {0, -100}, {280, 44}, 30);

  GameObject& rank = placed(root, "Rank", {0, -150}, {200, 44});
  auto& rankHandler = rank.addComponent<RankHandler>();
  rankHandler.rankText = &label(rank, "RankText", {-30, 0}, {120, 44}, 28);
  rankHandler.LeagueCupImage = &image(rank, "LeagueCup", {70, 0}, {44, 44});
  card.rankHandler = &rankHandler;

  GameObject& difference = placed(root, "RankDifference", {125, -150}, {90, 36});
  auto& differenceHandler = difference.addComponent<RankDifferenceHandler>();
  differenceHandler.RankUpGreenBack = sprite("RankUpGreenBack", "Cards", kRankUpGreen);
  differenceHandler.RankDownRedBack = sprite("RankDownRedBack", "Cards", kRankDownRed);
  // The back sits on the badge object itself and the arrows and text are its children, so
  // switching that one object shows or hides the whole badge.
  differenceHandler.RankBack = &difference.addComponent<ui::Image>();
  // Both arrows share one place, as a change is either a rise or a fall.
  differenceHandler.rankUp = &image(difference, "RankUp", {40, 0}, {24, 24});
  differenceHandler.rankDown = &image(difference, "RankDown", {40, 0}, {24, 24});
  differenceHandler.rankUp->setSprite(sprite("RankUp", "Cards"));
  differenceHandler.rankDown->setSprite(sprite("RankDown", "Cards"));
  differenceHandler.differenceRankText = &label(difference, "Text", {-10, 0}, {70, 36}, 24);
  // Dark on the light green and red of the change's back.
  differenceHandler.differenceRankText->setColor({0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1});
  // Hidden until a results build finds a difference other than zero.
  difference.setActive(false);
  card.rankDifferenceHandler = &differenceHandler;

  GameObject& hearts = placed(root, "Hearts", {0, -200}, {180, 50});
  auto& health = hearts.addComponent<HealthIndicator>();
  health.healthyHeartSprite = sprite("Heart", "Hud");
  health.damagedHeartSprite = sprite("HeartBroken", "Hud");
  // The centres come out at -55, 0 and 55. The number of hearts added here is also what MaxHealth
  // returns, so changing the loop changes the card's maximum.
  for (int i = 0; i < 3; ++i) health.hearts.emplace_back(image(hearts, "Heart" + std::to_string(i), {-55.0f + 55.0f * i, 0}, {48, 48}));
  card.healthIndicator = &health;

  // Takes the same place as the score block, which is why the menu builds show at most one of the
  // two.
  GameObject& knockout = placed(root, "KnockoutDetails", {0, -150}, {220, 44});
  auto& details = knockout.addComponent<KnockoutCupUserDetails>();
  details.roundsText = &label(knockout, "Rounds", {55, 0}, {100, 44}, 26);
  // The field called rankText is wired to the win streak label, left of the rounds.
  details.rankText = &label(knockout, "WinStreak", {-55, 0}, {100, 44}, 26);
  knockout.setActive(false);
  card.knockoutCupUserDetails = &details;
  return card;
}
