/*
 * Turns a status 102 response into a delayed popup: the countdown is read and logged at once, and
 * the popup is shown from a scheduled task.
 */
#include "network/Common/ResetCountdown.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "network/Common/Envelope.h"
#include "network/Common/GameLinks.h"

namespace Modules::Network::Common {

void ShowResetCountdownSoon(const char* transport, const std::optional<std::string>& response) {
  const std::optional<std::int32_t> seconds = ReadSecondsUntilReset(response);
  if (seconds) {
    engine::Log::info("{}: tournament reset in {} s", transport, *seconds);
  } else {
    // Still worth telling the player; there is just no countdown to show.
    engine::Log::warning("{}: status 102 without a readable \"totalSecondsUntilFinish\"", transport);
  }
  // The number is captured by value because the response is the caller's and may be gone when the
  // task runs. The links are looked up at that time too, so the ones then installed are used.
  engine::TaskScheduler::current().after(kResetPopupDelaySeconds, false, [seconds] {
    std::optional<std::int64_t> countdown;
    if (seconds) countdown = *seconds;
    GameLinks::Get().showNotification(
        kTournamentResetKey, [](const std::function<void()>&) { GameLinks::Get().quitApp(); }, nullptr, countdown);
  });
}

}  // namespace Modules::Network::Common
