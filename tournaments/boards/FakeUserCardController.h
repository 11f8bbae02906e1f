#pragma once
// The two pinned copies of the player's own row: while the own row is
// scrolled out of view above the window the top copy shows it, below the
// window the bottom copy; while it is in view neither does. The copies are
// bound to the own row when the controller is shown, with the signed-in
// player's name, cosmetics and the row's position as its place. A copy
// enters by growing from nothing and leaves by shrinking away, each in
// `AnimationTime`; it is hidden once it has left.

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"

class FakeUserCardController : public engine::Behaviour {
 public:
  engine::Ref<LeaderBoardDetailCardPooledView> topCard, botCard;
  engine::Ref<LeaderBoardDetailPooledDataProvider> DataProvider;
  engine::Ref<engine::ui::RecyclingList> list;
  float AnimationTime = 0.25f;

  // Finds the own row in the provider's rows, rewrites it with the player's
  // own data, binds both copies to it and shows the copy its position calls
  // for. Without an own row both copies stay hidden.
  void SetupFakeCards();
  // The index of the own row in the list, or -1.
  int OwnRowIndex() const { return ownIndex_; }

  void onEnable() override;
  // Follows the own row after each frame's layout too: the list's size and
  // place may change without a scroll (the page's opening, the own card).
  void lateUpdate() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void follow();
  void showCopies(bool top, bool bottom);
  void showCopy(LeaderBoardDetailCardPooledView* copy, engine::tween::Tween& motion, bool& wanted, bool shown);
  void hideAtOnce();

  int ownIndex_ = -1;
  engine::tween::Tween topMotion_, botMotion_;
  bool topShown_ = false, botShown_ = false;
  engine::ScopedConnection scrolled_;
};
