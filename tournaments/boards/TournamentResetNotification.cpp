/*
 * Decides whether the player should be told that a tournament they had seen is over, by comparing
 * two texts: the list kept in the preferences and the list in the latest record. While the
 * component is enabled, each record update reaches Initialize, which builds the key of the running
 * tournaments, compares it with the stored one and opens the notice if they differ in a way that
 * matters. The new key is stored in either case. backAction_ identifies the Back key action
 * registered for an open notice, and 0 means there is none.
 */
#include "tournaments/boards/TournamentResetNotification.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Enum.h"
#include "menu/FooterButtonsController.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

// Keeps empty pieces: "a:" gives "a" and "", so a trailing separator makes parseSeen reject the
// whole text. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

// "id,MODE" entries as (mode, id); none when an entry is not well formed or
// names a mode twice.
std::optional<std::map<::GameMode, int>> parseSeen(std::string_view text) {
  std::map<::GameMode, int> seen;
  // An empty list of tournaments produces an empty text, so this is a valid result with no
  // entries, not a failure.
  if (text.empty()) return seen;
  for (std::string_view entry : split(text, ':')) {
    const auto fields = split(entry, ',');
    if (fields.size() != 2) return std::nullopt;
    int id = 0;
    const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), id);
    const auto mode = json::enumFromText<::GameMode>(fields[1]);
    // from_chars stops at the first character that is not part of the number, so without the end
    // check "12x" would pass as 12.
    if (error != std::errc() || end != fields[0].data() + fields[0].size() || !mode || seen.count(*mode)) {
      return std::nullopt;
    }
    seen[*mode] = id;
  }
  return seen;
}

}  // namespace

std::string TournamentResetNotification::CreateKeyFromActiveTournaments(const std::vector<UserActiveTournamentData>& list) {
  std::vector<const UserActiveTournamentData*> ordered;
  for (const auto& entry : list) ordered.push_back(&entry);
  // Sorting by id makes the text independent of the order in the record: ids 8 and 3 give the
  // entry of 3 first either way.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* a, const auto* b) { return a->TournamentId < b->TournamentId; });
  std::string key;
  for (const auto* entry : ordered) {
    const auto name = json::enumName(entry->GameMode);
    if (!key.empty()) key += ":";
    key += fmt::format("{},{}", entry->TournamentId,
                       name ? std::string(*name) : std::to_string(static_cast<int>(entry->GameMode)));
  }
  return key;
}

bool TournamentResetNotification::UserHasUnseenPreviousTournament(const std::string& stored, const std::string& current) {
  const auto before = parseSeen(stored);
  const auto now = parseSeen(current);
  if (!before || !now) {
    engine::Log::warning("The seen tournaments \"{}\" or \"{}\" cannot be read; counted as nothing unseen", stored,
                         current);
    return false;
  }
  // Fewer entries mean that a tournament has gone. Otherwise only modes on both sides are
  // compared: for modes A and B, stored "3,A" against "5,A" is unseen, while "3,A:9,B" merely adds
  // a mode and is not.
  if (now->size() < before->size()) return true;
  for (const auto& [mode, id] : *now) {
    const auto it = before->find(mode);
    if (it != before->end() && it->second != id) return true;
  }
  return false;
}

void TournamentResetNotification::start() {
  if (!gotoTournamentsButton) return;
  engine::Ref<TournamentResetNotification> self(this);
  gotoTournamentsButton->onClick += [self] {
    if (self) self->GoToTournaments();
  };
}

void TournamentResetNotification::onEnable() {
  if (container) container->setActive(false);
  engine::Ref<TournamentResetNotification> self(this);
  updates_ = ServerAndData::UserData::OnUserTournamentDataUpdate += [self](const std::optional<::UserTournament>& data) {
    if (self) self->Initialize(data);
  };
}

void TournamentResetNotification::onDisable() { updates_.reset(); }

void TournamentResetNotification::Store(const std::string& seen) {
  PlayerPrefsUtility::SetString(ActiveTournamentSeen, seen);
  PlayerPrefsUtility::Save();
}

void TournamentResetNotification::Initialize(const std::optional<::UserTournament>& data) {
  // Returning before anything is stored means that updates arriving before this tutorial is passed
  // do not count as seen.
  if (!TutorialMasterManager::ThirdTutorialPassed()) return;
  static const std::vector<UserActiveTournamentData> kNone;
  const std::string seen = CreateKeyFromActiveTournaments(data && data->ActiveTournament ? *data->ActiveTournament : kNone);
  // With nothing stored yet, the current list becomes the stored one, so the comparison below
  // finds no difference and the notice does not open.
  if (!PlayerPrefsUtility::HasKey(ActiveTournamentSeen)) Store(seen);
  if (UserHasUnseenPreviousTournament(PlayerPrefsUtility::GetString(ActiveTournamentSeen), seen)) {
    Show(seen);
  } else {
    Store(seen);
  }
}

void TournamentResetNotification::Show(const std::string& seen) {
  // Stored before the check for an open notice, so the next update is compared with the newest
  // list even if nothing changes on screen.
  Store(seen);
  if (container && container->activeSelf()) return;  // already open: one back action
  engine::Ref<TournamentResetNotification> self(this);
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    backAction_ = back->AddBackAction([self] {
      if (!self) return;
      // Cleared so that a later ClosePanel does not try to remove an action that has already run.
      self->backAction_ = 0;  // the Back key has taken it
      if (self->container) self->container->setActive(false);
    });
  }
  if (container) container->setActive(true);
}

void TournamentResetNotification::ClosePanel() {
  if (container) container->setActive(false);
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

void TournamentResetNotification::GoToTournaments() {
  ClosePanel();
  if (FooterButtonsController* bar = FooterButtonsController::Instance()) bar->ChangePage(leaderboardsPageId);
}

void TournamentResetNotification::onCloned(const engine::CloneMap& map) {
  container = map.resolve(container);
  gotoTournamentsButton = map.resolve(gotoTournamentsButton);
}
