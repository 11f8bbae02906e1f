/*
 * Draws the knockout loss bar from two sources: the cup settings give the number of boxes, the
 * player's record gives the allowance and the losses. Enabling subscribes to record updates and
 * builds at once from the current record; both ways lead to SetupStats, which throws the old boxes
 * away and clones new ones.
 */
#include "tournaments/KnockoutStatsVisualHandler.h"

#include "engine/core/Log.h"
#include "network/ServerAndData/UserData.h"
#include "tournaments/KnockoutCupSettingsData.h"

using ServerAndData::UserData;

void KnockoutStatsVisualHandler::onEnable() {
  tournamentUpdate_ = UserData::OnUserTournamentDataUpdate += [this](const std::optional<UserTournament>& t) {
    SetupStats(t);
  };
  // The event reports only later changes, so the first build has to be asked for here.
  SetupStats(UserData::GetUserTournament());
}

void KnockoutStatsVisualHandler::onDisable() { tournamentUpdate_.reset(); }

void KnockoutStatsVisualHandler::SetupStats(const std::optional<UserTournament>& userTournament) {
  engine::GameObject* container = Container.get();
  AnimatedCheckBox* prefab = CheckboxPrefab.get();
  if (!container || !prefab) return;
  // Cleared before the data is checked, so no old boxes remain when the bar is hidden.
  container->destroyChildren();
  const auto settings = KnockoutCupSettingsData::KnockoutCupSettingsDataRecord();
  const UserKnockoutCupData* cup =
      userTournament && userTournament->KnockoutTournament ? &*userTournament->KnockoutTournament : nullptr;
  container->setActive(settings && cup);
  if (!settings || !cup) {
    if (!settings) engine::Log::warning("No knockout-cup settings: the loss bar stays hidden");
    return;
  }
  const int boxes = settings->MaxLossTolerance;
  // Working copies that the loop counts up and down. With 5 boxes, allowance 3 and 2 losses, boxes
  // 0 and 1 are locked (allowance rises to 5), box 2 is unchecked, and boxes 3 and 4 are checked
  // as 5 - k meets 2, then 1.
  int allowance = cup->MaxLossTolerance;
  int losses = cup->Losses;
  AnimatedCheckBox* newest = nullptr;
  for (int k = 0; k < boxes; ++k) {
    engine::GameObject& copy = prefab->gameObject().clone(container, true);
    auto* box = copy.getComponent<AnimatedCheckBox>();
    if (!box) continue;
    if (allowance < boxes) {
      box->Lock();
      ++allowance;
    } else if (boxes - k == losses) {
      box->Check();
      if (!newest) newest = box;
      --losses;
    } else {
      box->Uncheck();
    }
  }
  // Raised after the loop, so listeners find the whole row built.
  if (newest) OnLastCheckboxChecked(*newest);
}

void KnockoutStatsVisualHandler::onCloned(const engine::CloneMap& map) {
  CheckboxPrefab = map.resolve(CheckboxPrefab);
  Container = map.resolve(Container);
}
