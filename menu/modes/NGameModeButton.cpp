/*
 * Animates a carousel card between its highlighted and normal looks and keeps its draw order in
 * step. Highlight stores the new state at once and starts the tweens, while ChangeLayer reads that
 * state later, from the scroll's middle callback. The lock state and mode leave the card as a data
 * object built on request.
 */
#include "menu/modes/NGameModeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace tween = engine::tween;

// The copied references still name the source's objects until onCloned maps them to the clone's
// own.
NGameModeButton::NGameModeButton(const NGameModeButton& other)
    : BISScrollableItemBase(other),
      gameMode(other.gameMode),
      hasDifficulty(other.hasDifficulty),
      canvas(other.canvas),
      selectedOrderIndex(other.selectedOrderIndex),
      unselectedOrderIndex(other.unselectedOrderIndex),
      selectedBorder(other.selectedBorder),
      unselectedBorder(other.unselectedBorder),
      itemImage(other.itemImage),
      startLocalPosition(other.startLocalPosition),
      endLocalPosition(other.endLocalPosition),
      selectedScaleFactor(other.selectedScaleFactor) {}

void NGameModeButton::onCloned(const engine::CloneMap& map) {
  canvas = map.resolve(canvas);
  selectedBorder = map.resolve(selectedBorder);
  unselectedBorder = map.resolve(unselectedBorder);
  itemImage = map.resolve(itemImage);
}

void NGameModeButton::OnScrollStart() { engine::Log::debug("NGameModeButton OnScrollStart"); }
void NGameModeButton::OnScrollDone() { engine::Log::debug("NGameModeButton OnScrollDone"); }

std::unique_ptr<IBISScrollableItemData> NGameModeButton::GetData() const {
  // A snapshot: a later Lock call does not change data already handed out.
  return std::make_unique<GameModeData>(gameMode, locked_, hasDifficulty);
}

void NGameModeButton::Highlight(bool enable, float time) {
  highlighted_ = enable;
  // Old tweens are stopped first, so that two of them never pull the same border, picture or scale
  // in opposite directions.
  for (tween::Tween* running : {&selectedFade_, &unselectedFade_, &pictureMove_, &cardScale_}) running->kill();
  if (auto* border = selectedBorder.get()) selectedFade_ = engine::ui::fade(*border, enable ? 1.f : 0.f, time);
  if (auto* border = unselectedBorder.get()) unselectedFade_ = engine::ui::fade(*border, enable ? 0.f : 1.f, time);
  if (auto* picture = itemImage.get()) {
    const engine::Vec2 to = enable ? endLocalPosition : startLocalPosition;
    pictureMove_ = tween::localMove(picture->transform(), engine::Vec3{to.x, to.y, 0}, time);
  }
  // Unlike the fades and the move, the scale applies to the whole card and eases out.
  cardScale_ = tween::scale(transform(), enable ? selectedScaleFactor : 1.f, time).setEase(tween::Ease::OutSine);
}

void NGameModeButton::ChangeLayer() {
  if (auto* c = canvas.get()) c->setSortingOrder(highlighted_ ? selectedOrderIndex : unselectedOrderIndex);
}
