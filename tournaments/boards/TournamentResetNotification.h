#pragma once
// The notice that a tournament the player was in has been replaced by a new
// one (or has gone) since the player last saw the list of running
// tournaments, with a way to the leaderboards tab. It remembers the list
// seen in the preference "PreviousTournamentSeen": "id,MODE" entries by id,
// joined with ":".
//
// It listens to the player's tournament record while it is shown (each
// showing subscribes again), and never disturbs the code that raised the
// update: an unreadable stored text or list counts as no unseen tournament
// and the current list is stored.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "tournaments/UserTournament.h"

class TournamentResetNotification : public engine::Behaviour {
 public:
  static constexpr const char* ActiveTournamentSeen = "PreviousTournamentSeen";

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::ui::Button> gotoTournamentsButton;
  int leaderboardsPageId = 1;

  void Initialize(const std::optional<::UserTournament>& data);
  void ClosePanel();

  // Builds the notice, closed, under `parent` (the app's overlay).
  static TournamentResetNotification& Create(engine::GameObject& parent);

  static std::string CreateKeyFromActiveTournaments(const std::vector<UserActiveTournamentData>& list);
  // Whether `current` drops a stored entry or gives a stored mode another
  // tournament; no for a stored text that is not a well-formed list.
  static bool UserHasUnseenPreviousTournament(const std::string& stored, const std::string& current);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void Store(const std::string& seen);
  void Show(const std::string& seen);
  void GoToTournaments();

  engine::ScopedConnection updates_;
  std::uint64_t backAction_ = 0;
};
