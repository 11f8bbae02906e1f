// The results panel's knockout block as an editor would lay it out: the
// lose view (two figures with their changes, three loss boxes, the
// Emergency offer) and the win view (the two figures), over the cup's
// lose and win cards.
#include "core/widgets/AnimatedCheckBox.h"
#include "core/widgets/ButtonLook.h"
#include "core/widgets/ScreenColours.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tournaments/LayoutParts.h"
#include "tournaments/KnockoutCupEndGameResult.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Shared by the block and both views, so the lose and win cards cover the same area; one of them
// is active at a time.
constexpr Vec2 kBlock{800, 400};

using namespace TournamentLayout;

// Pointers to the four texts made by figures(), handed to the view's fields by Build. The texts
// belong to the view's object, not to this struct.
struct Figures {
  ui::Text *crowns, *crownsChange, *games, *gamesChange;
};

// The win streak on the right, the played matches on the left.
Figures figures(GameObject& view) {
  label(view, "WinStreakTitle", {200, 150}, {320, 50}, 32, "برد پیاپی");
  label(view, "PlayedTitle", {-200, 150}, {320, 50}, 32, "بازی‌ها");
  Figures f;
  f.crowns = &label(view, "WinCrowns", {200, 85}, {240, 80}, 60);
  f.crowns->setFontStyle(ui::FontStyle::Bold);
  f.crownsChange = &label(view, "WinProgress", {200, 30}, {240, 44}, 30);
  f.games = &label(view, "TotalGames", {-200, 85}, {240, 80}, 60);
  f.games->setFontStyle(ui::FontStyle::Bold);
  f.gamesChange = &label(view, "TotalGamesProgress", {-200, 30}, {240, 44}, 30);
  return f;
}

// Builds one box from a background, a mark that can be faded through its canvas group, and a lock.
// At y -45 and 64 high it spans -77 to -13, just above the offer, whose top edge lies at -85.
AnimatedCheckBox& lossBox(GameObject& parent, std::string name, float x) {
  GameObject& go = placed(parent, std::move(name), {x, -45}, {64, 64});
  go.addComponent<ui::Image>().setSprite(sprite("KnockoutLossBox"));
  auto& box = go.addComponent<AnimatedCheckBox>();
  box.checkmark = &image(go, "Checkmark", {0, 0}, {50, 50}, "KnockoutLossMark");
  box.checkmarkCanvasGroup = &box.checkmark->gameObject().addComponent<ui::CanvasGroup>();
  box.locked = &image(go, "Locked", {0, 0}, {64, 64}, "KnockoutLossLock");
  // Mark and lock start hidden; the lose view's ShowInfo picks the state of each box.
  box.checkmark->gameObject().setActive(false);
  box.locked->gameObject().setActive(false);
  return box;
}

TicketButtonHandler& emergencyOffer(GameObject& view) {
  // This container must stay the direct parent of the button: the lose view shows and hides the
  // offer through the parent of the handler's object.
  GameObject& offer = placed(view, "EmergencyOffer", {0, -140}, {640, 110});
  ui::Button& button = ui::createButton(offer, "EmergencyTicketButton", "بلیت اضطراری");
  GameObject& go = button.gameObject();
  go.transform().setSize({640, 110});
  widgets::primaryButton(button);
  // The caption is moved to the right half to make room on the left for the loss count, the price
  // and the currency mark.
  if (auto* caption = go.findChild("Text")) {
    caption->transform().setAnchoredPosition({130, 0});
    caption->transform().setSize({340, 90});
    if (auto* text = caption->getComponent<ui::Text>()) text->setFontSize(38);
  }
  auto& handler = go.addComponent<TicketButtonHandler>();
  handler.button = &button;
  handler.lossRewardCountTMP = &label(go, "LossReward", {-60, 0}, {80, 80}, 38, "", widgets::kInk);
  handler.priceTextTMP = &label(go, "Price", {-180, 0}, {120, 80}, 38, "", widgets::kInk);
  // The two icons and the money label share one spot; Setup activates the one that fits the
  // currency and hides the others.
  handler.coinIcon = &image(go, "CoinIcon", {-270, 0}, {56, 56}, "CurrencyCoin");
  handler.keyIcon = &image(go, "KeyIcon", {-270, 0}, {56, 56}, "CurrencyKey");
  handler.priceCurrencyLableTMP = &label(go, "Money", {-270, 0}, {90, 60}, 28, "هزار تومان", widgets::kInk);
  handler.priceCurrencyLableTMP->setWordWrapping(true);
  // Hidden until ShowInfo finds that the offer is due.
  offer.setActive(false);
  return handler;
}

}  // namespace

KnockoutCupEndGameResult& KnockoutCupEndGameResult::Build(GameObject& parent, Vec2 at) {
  // Spans the whole build, in which components are added before their references are set.
  // TicketButtonHandler::awake, for one, subscribes to the click only if `button` is set by then.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  GameObject& go = placed(parent, "KnockoutCupEndGameResult", at, kBlock);
  auto& block = go.addComponent<KnockoutCupEndGameResult>();

  GameObject& lose = placed(go, "LoseStatus", {0, 0}, kBlock);
  lose.addComponent<ui::Image>().setSprite(sprite("KnockoutLose"));
  auto& loseView = lose.addComponent<KnockoutCupEndGameResultLoseStatus>();
  // The same helper lays out both views, so the figures sit in the same places on either card.
  const Figures l = figures(lose);
  loseView.winCrownsCount = l.crowns;
  loseView.winProgressCount = l.crownsChange;
  loseView.totalGamesCount = l.games;
  loseView.totalGamesProgressCount = l.gamesChange;
  // Right to left: the first box on the right.
  loseView.checkbox1 = &lossBox(lose, "LossBox1", 90);
  loseView.checkbox2 = &lossBox(lose, "LossBox2", 0);
  loseView.checkbox3 = &lossBox(lose, "LossBox3", -90);
  loseView.ticketButton = &emergencyOffer(lose);

  GameObject& win = placed(go, "WinStatus", {0, 0}, kBlock);
  win.addComponent<ui::Image>().setSprite(sprite("KnockoutWin"));
  auto& winView = win.addComponent<KnockoutCupEndGameResultWinStatus>();
  const Figures w = figures(win);
  winView.winCrownsCount = w.crowns;
  winView.winProgressCount = w.crownsChange;
  winView.totalGamesCount = w.games;
  winView.totalGamesProgressCount = w.gamesChange;
  // Count gives a figure this colour after its last step, so it replaces the white default to suit
  // the card.
  winView.winCrownOriginalColor = widgets::kCream;
  winView.totalGamesOriginalColor = widgets::kCream;
  // Light enough to read on the cup's dark cards.
  winView.rankIncreaseColor = {0x74 / 255.f, 0xCF / 255.f, 0x7F / 255.f, 1};
  winView.rankDecreaseColor = {0xF5 / 255.f, 0x8A / 255.f, 0x80 / 255.f, 1};

  block.losesStatusHandler = &loseView;
  block.winsStatusHandler = &winView;
  // Switched off last, once everything is wired; Initialize turns the block on.
  go.setActive(false);
  return block;
}
