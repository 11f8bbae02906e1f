#pragma once
// A board's remaining-time label: "{d} روز و {h} ساعت تا پایان" (days only
// when there are any, hours only when there are any), hidden once less than
// an hour is left.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

class LeaderboardTimer : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> timerText;

  void SetupRemainderText(engine::UtcTime endDate);
  // The label's text for `seconds` left; none when it is hidden.
  static std::optional<std::string> RemainderText(double seconds);

  void onCloned(const engine::CloneMap& map) override { timerText = map.resolve(timerText); }
};
