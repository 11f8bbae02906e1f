// The match screen's word rows: six per player, filled from each applied
// status, the newest-word animations, the typed word moving down to the
// player's next empty row, the turn banners and the empty-word flash.
#include <algorithm>
#include "core/audio/PlaySound.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"

namespace Panels {

namespace tw = engine::tween;
using tw::Ease;

namespace {

using Managers::playSound;

// A row's tiles in child order (layout order).
std::vector<CharRepresent*> tilesOf(const VirtualKeyboard& row) {
  // A row with no placeholder gives an empty list, which both word animations take as nothing to
  // animate.
  engine::Transform* holder = row.GetPlaceholderTransform();
  if (!holder) return {};
  return holder->gameObject().getComponentsInChildren<CharRepresent>();
}

engine::Transform* at(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// Rebuilds both boards from their templates after removing the old rows. Each row is named after
// its template plus the list size before it is added, so the first ends in 0 and the next in 1.
void GamePanel::CreateVirtualKeyboards() {
  ClearVirtualKeyboards();
  auto make = [](const engine::Ref<VirtualKeyboard>& rowTemplate, const engine::Ref<engine::Transform>& section,
                 std::vector<engine::Ref<VirtualKeyboard>>& rows) {
    // A missing template or section leaves that player's list empty, so code that indexes the
    // lists checks their size first.
    if (!rowTemplate || !section) return;
    engine::GameObject& row = rowTemplate->gameObject().clone(&section->gameObject());
    row.setName(rowTemplate->gameObject().name() + std::to_string(rows.size()));
    row.setActive(true);
    rows.emplace_back(row.getComponent<VirtualKeyboard>());
  };
  for (int i = 0; i < RowsPerPlayer; ++i) {
    make(virtualKeyboardUserTemplate, userSubmittedWordsSection, UserVirtualKeyboards);
    make(virtualKeyboardOpponentTemplate, opponentSubmittedWordsSection, OpponentVirtualKeyboards);
  }
}

void GamePanel::ClearVirtualKeyboards() {
  // At once, so that rows created right after are the only ones.
  for (auto* section : {userSubmittedWordsSection.get(), opponentSubmittedWordsSection.get()}) {
    if (!section) continue;
    while (!section->gameObject().children().empty()) {
      // The loop ends only because the child leaves the list at once. With a deferred destroy the
      // same last child would be found again and again.
      engine::Engine::current().destroyImmediate(*section->gameObject().children().back());
    }
  }
  UserVirtualKeyboards.clear();
  OpponentVirtualKeyboards.clear();
  // These are plain row addresses. If they stayed, a new row created at an old address would count
  // as already animated.
  animatedRows_.clear();
  _virtualKeyboardCacheForEndgame = {};
}

// False also when there is no turn, the turn has no user or the own player id is still empty, so
// all of these are handled as the opponent's turn.
bool GamePanel::isOwnTurn(const std::optional<CurrentTurn>& currentTurn) const {
  const std::string me = Modules::Network::Common::GameLinks::Get().playerId();
  return currentTurn && currentTurn->user && !me.empty() && currentTurn->user->userId == me;
}

// The status brings the whole word list each time, and only rows not yet filled are typed. With
// two words on the own turn, rows 0 and 1 hold them and the typed word moves to row 2.
void GamePanel::FillUserSubmittedWords(const std::vector<SubmittedWord>& submittedWords,
                                       const std::optional<CurrentTurn>& currentTurn, bool gameDone) {
  const bool ownTurn = isOwnTurn(currentTurn);
  const std::size_t n = submittedWords.size();
  for (std::size_t i = 0; i < n && i < UserVirtualKeyboards.size(); ++i) {
    auto* row = UserVirtualKeyboards[i].get();
    if (!row || row->HasBeenFilled) continue;  // a filled row keeps its word
    row->TypeWord(submittedWords[i], i + 1 == n, ownTurn || gameDone);
  }
  auto row = [this](std::size_t index) -> VirtualKeyboard* {
    return index < UserVirtualKeyboards.size() ? UserVirtualKeyboards[index].get() : nullptr;
  };
  if (ownTurn) {
    // After the end there is no next word to type, so the newest word is animated and the
    // placeholder stays where it is.
    if (gameDone) {
      if (auto* newest = n > 0 ? row(n - 1) : nullptr) animateOnce(*newest, true);
      return;
    }
    // With n words in rows 0 to n - 1, index n is the next empty row. When all rows are used the
    // lookup gives null and nothing moves.
    if (auto* next = row(n)) MoveDownWordPlaceHolder(*next);
  } else if (!gameDone && n > 0) {
    if (auto* newest = row(n - 1)) animateOnce(*newest, true);
  }
}

void GamePanel::FillOpponentSubmittedWords(const std::vector<SubmittedWord>& submittedWords,
                                           const std::optional<CurrentTurn>& currentTurn, bool gameDone) {
  const bool ownTurn = isOwnTurn(currentTurn);
  const std::size_t n = submittedWords.size();
  for (std::size_t i = 0; i < n && i < OpponentVirtualKeyboards.size(); ++i) {
    auto* row = OpponentVirtualKeyboards[i].get();
    if (!row || row->HasBeenFilled) continue;  // a filled row keeps its word
    row->TypeWord(submittedWords[i], i + 1 == n, !ownTurn || gameDone);
  }
  if (n == 0 || n > OpponentVirtualKeyboards.size()) return;
  VirtualKeyboard* newest = OpponentVirtualKeyboards[n - 1].get();
  // The opponent's newest word is animated when the turn has just come to the player, or when the
  // game ended on a turn that is not the player's. The own rows use the opposite cases, so one
  // call pair animates at most one side.
  if (newest && ((ownTurn && !gameDone) || (gameDone && !ownTurn))) animateOnce(*newest, false);
}

// Statuses can repeat the same words, so a row is remembered by address before its animation
// starts and is not played again until the rows are rebuilt.
void GamePanel::animateOnce(VirtualKeyboard& row, bool player) {
  if (std::find(animatedRows_.begin(), animatedRows_.end(), &row) != animatedRows_.end()) return;
  animatedRows_.push_back(&row);
  if (player) {
    PlaySubmitedWordAnimation(row);
  } else {
    PlayEnemySubmitedWordAnimation(row);
  }
}

// Takes the tiles out of the row, flies them from the typing area to the enlarged positions, holds
// them and brings them back over the row. The tiles return to the row as children only in
// finishSubmittedWordAnimation.
void GamePanel::PlaySubmitedWordAnimation(VirtualKeyboard& virtualKeyboard, std::function<void()> onComplete) {
  _virtualKeyboardCacheForEndgame = virtualKeyboard;
  const std::vector<CharRepresent*> tiles = tilesOf(virtualKeyboard);
  if (tiles.empty()) return;
  // The flight reads all three position lists by tile index and dereferences the results, so each
  // list must cover the whole word.
  const bool laidOut = tiles.size() <= wordPlaceholderTransforms.size() &&
                       tiles.size() <= userWordPlaceholderTransforms.size() &&
                       tiles.size() <= wordJuiceScaledPositions.size();
  // The callbacks run seconds later, when the rows may have been cleared, so they hold a Ref and
  // test it.
  engine::Ref<VirtualKeyboard> row(&virtualKeyboard);
  if (!laidOut) {
    // Without the flight's positions the colours show at once.
    virtualKeyboard.PlayKeyColorAnimations();
    finishSubmittedWordAnimation(virtualKeyboard, onComplete);
    return;
  }
  constexpr double kFlight = 0.35;
  constexpr double kHold = 1.5;
  // Tiles leave in the order 0, 3, 1, 2, 0.07 s apart.
  constexpr std::size_t kOrder[] = {0, 3, 1, 2};
  tw::Sequence sequence = tw::sequence();
  // Kept in child order, not flight order, because the tiles are put back by walking this list.
  flyingTiles_.assign(tiles.begin(), tiles.end());
  for (std::size_t step = 0; step < std::size(kOrder); ++step) {
    const std::size_t i = kOrder[step];
    if (i >= tiles.size()) continue;
    CharRepresent& tile = *tiles[i];
    engine::Transform& t = tile.transform();
    // The way home takes its column from the user placeholder and its height from the tile in the
    // row. It has to be read before the tile is moved to its start position below.
    const engine::Vec3 home{at(userWordPlaceholderTransforms, i)->position().x, t.position().y, 0};
    engine::Transform& from = *at(wordPlaceholderTransforms, i);
    t.gameObject().setParent(from.gameObject().parent());
    t.setPosition(from.position());
    const engine::Vec3 scale = t.localScale();
    const double delay = 0.07 * static_cast<double>(step);
    const engine::Vec3 target = at(wordJuiceScaledPositions, i)->position();
    // Tile 2 leaves last, at 0.21 s. It arrives at 0.56 s, starts back at 0.21 + 0.35 + 1.5 = 2.06
    // s and lands at 2.41 s.
    const double back = delay + kFlight + kHold;
    sequence.insert(delay, tw::move(t, target, kFlight).setEase(Ease::OutBack));
    sequence.insert(delay, tw::scale(t, scale * 1.4f, kFlight).setEase(Ease::OutBack));
    sequence.insert(back, tw::move(t, home, kFlight).setEase(Ease::InOutSine));
    tw::Tween shrink = tw::scale(t, scale, kFlight).setEase(Ease::InOutSine);
    if (i == 2) {
      // The last tile out reveals the colours, and its return ends the animation.
      sequence.insertCallback(delay + kFlight, [row] {
        if (row) row->PlayKeyColorAnimations();
      });
      shrink.onComplete([this, row, onComplete] {
        if (row) finishSubmittedWordAnimation(*row, onComplete);
      });
    }
    sequence.insert(back, shrink);
  }
  sequence.insertCallback(0, [this] {
    if (auto* outline = wordOutlineHandler.get()) outline->ChangeColor(OutlineColors::Green, 0.3f);
    playSound("Sfx - Reveal Word");
  });
  sequence.setTarget(this);
}

// Shared end of the animated and the immediate path. The turn flag is set before the waiting
// banners are looked at, and one waiting banner is released per finished word.
void GamePanel::finishSubmittedWordAnimation(VirtualKeyboard& row, const std::function<void()>& onComplete) {
  if (auto* effects = PowerUps()) effects->AfterNewestWord(row);
  if (auto* outline = wordOutlineHandler.get()) outline->HideOutlines(0.1f);
  // Skipped when another row has taken over the cache, since the flying tiles then belong to that
  // row's animation.
  if (_virtualKeyboardCacheForEndgame.get() == &row) DestroyExtraObjectsInWordPlaceHolder();
  playTurnAnimation = true;
  if (onComplete) onComplete();
  if (pendingOpponentTurns_ > 0) {
    --pendingOpponentTurns_;
    runOpponentsTurnAnimation();
  }
}

// Nothing is destroyed here: the flown tiles become children of their row again. Without a row or
// holder they are only forgotten.
void GamePanel::DestroyExtraObjectsInWordPlaceHolder() {
  VirtualKeyboard* row = _virtualKeyboardCacheForEndgame.get();
  engine::Transform* holder = row ? row->GetPlaceholderTransform() : nullptr;
  if (holder) {
    // Back in the child order they had in the row.
    for (auto& tile : flyingTiles_) {
      if (tile) tile->gameObject().setParent(&holder->gameObject());
    }
  }
  flyingTiles_.clear();
}

void GamePanel::PlayEnemySubmitedWordAnimation(VirtualKeyboard& virtualKeyboard) {
  const std::vector<CharRepresent*> tiles = tilesOf(virtualKeyboard);
  if (tiles.empty()) return;
  tw::Sequence sequence = tw::sequence();
  // Tile 3 first, then 2, 1 and 0, 0.1 s apart, each fading in over 0.5 s.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const double delay = 0.1 * static_cast<double>(tiles.size() - 1 - i);
    for (engine::ui::Graphic* graphic : {static_cast<engine::ui::Graphic*>(tiles[i]->BaseImage.get()),
                                         static_cast<engine::ui::Graphic*>(tiles[i]->charText.get())}) {
      if (!graphic) continue;
      // Hidden at once rather than when its fade begins, or a tile with a later delay would show
      // first and then blink out.
      graphic->setAlpha(0);
      sequence.insert(delay, engine::ui::fade(*graphic, 1, 0.5));
    }
  }
  engine::Ref<VirtualKeyboard> row(&virtualKeyboard);
  // Runs after the last fade. With four tiles, tile 0 starts at 0.3 s and is done at 0.8 s, when
  // the colours appear.
  sequence.appendCallback([row] {
    if (row) row->PlayKeyColorAnimations();
  });
  sequence.setTarget(this);
}

void GamePanel::MoveDownWordPlaceHolder(VirtualKeyboard& virtualKeyboard) {
  if (auto* word = wordPlaceholderTransform.get()) word->setPosition(virtualKeyboard.transform().position());
}

void GamePanel::PlayUsersTurnAnimation() {
  // The first banner of a match comes without the submit sound. The flag is shared with the
  // opponent's banner, so whichever is first sets it.
  if (gameStarted) {
    playSound("Sfx - Enemy Submit");
  } else {
    gameStarted = true;
  }
  if (auto* banner = turnJuiceHandler.get()) banner->PlayPlayerTurn(true);
}

void GamePanel::PlayOpponentsTurnAnimation() {
  // It follows the player's newest-word animation: waits for its end.
  if (!playTurnAnimation) {
    ++pendingOpponentTurns_;
    return;
  }
  runOpponentsTurnAnimation();
}

void GamePanel::runOpponentsTurnAnimation() {
  if (gameStarted) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlayMusic("Music - OpponentTurn", 1);
  } else {
    gameStarted = true;
  }
  if (auto* keys = keyboard.get()) keys->SetOpponentState();
  if (auto* banner = turnJuiceHandler.get()) banner->PlayPlayerTurn(false);
  // Cleared after the banner, so the next opponent banner waits until another word of the player
  // has finished its animation.
  playTurnAnimation = false;
}

void GamePanel::ShowWordRedOutlineError(float) {
  // A second call during the flash would read red as the previous colour and leave the outline red
  // for good, so it is ignored.
  if (_isShowingError || !instance) return;
  WordOutlineHandler* outline = instance->wordOutlineHandler.get();
  if (!outline) return;
  _isShowingError = true;
  const OutlineColors previous = outline->GetCurrentOutlineColor();
  outline->ChangeColor(OutlineColors::Red, 0.1f);
  engine::Ref<WordOutlineHandler> ref(outline);
  tw::delayedCall(0.3, [ref, previous] {
    if (ref) ref->ChangeColor(previous, 0.1f);
    // Reset even if the outline is gone, or no later flash could start.
    _isShowingError = false;
  }).setTarget(instance);
}

void GamePanel::colourKeyboard(const CharList& statusHints) {
  PhysicalKeyboard* keys = keyboard.get();
  if (!keys) return;
  // The key colours are rebuilt from the filled rows of both players on each call, so both lists
  // start empty and the status hints are added last.
  keyHints_.clear();
  keyCorrects_.clear();
  for (const auto* rows : {&UserVirtualKeyboards, &OpponentVirtualKeyboards}) {
    for (const auto& row : *rows) {
      if (!row || !row->HasBeenFilled) continue;
      keyHints_.add(row->Hints);
      keyCorrects_.add(row->Corrects);
    }
  }
  keyHints_.add(statusHints);
  keys->SetKeyColors(keyHints_, keyCorrects_);
}

}  // namespace Panels
