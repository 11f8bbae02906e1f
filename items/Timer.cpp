#include "items/Timer.h"

#include "core/countdown/TimerHelpers.h"
#include "core/localization/LocalizationController.h"
#include "core/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr const char* kDay = "روز";
constexpr const char* kUntilStart = " تا شروع";

bool persianLanguage() {
  auto* localization = Modules::Notification::LocalizationController::Instance();
  return localization && localization->GetCurrentLanguage().find("fa") != std::string::npos;
}

std::string dayWords(long long days, bool showDigits) {
  if (!showDigits) {
    if (auto word = Helpers::Time::Extensions::TimerHelpers::ConvertTimeNumbersToPersianString(static_cast<int>(days))) {
      return *word + " " + kDay;
    }
  }
  return fmt::format("{} {}", days, kDay);
}

}  // namespace

void Timer::awake() {
  if (!timerText) timerText = getComponent<engine::ui::Text>();
}

std::string Timer::Format(double secondsLeft, bool showDay, bool shouldOnlyShowDay, bool showDigits,
                          bool persianOrder, bool comingSoon) {
  const double left = std::max(0.0, secondsLeft);
  const auto parts = Utils::GetReadableTime(left);  // days, hours, minutes, seconds
  const auto days = static_cast<long long>(std::floor(left / 86400));
  if (days >= 1 && shouldOnlyShowDay) return dayWords(days, showDigits) + (comingSoon ? kUntilStart : "");
  std::string hours = parts[1];
  if (!showDay && days >= 1) hours = fmt::format("{:02}", days * 24 + std::stoll(parts[1]));
  const std::string clock =
      persianOrder ? parts[3] + ":" + parts[2] + ":" + hours : hours + ":" + parts[2] + ":" + parts[3];
  if (days >= 1 && showDay) return dayWords(days, showDigits) + " " + clock;
  return clock;
}

void Timer::OnCounterFinished(std::function<void()> action) { finished_.push_back(std::move(action)); }

void Timer::StopCounterAndHide() {
  if (counter_) counter_->Pause();
  gameObject().setActive(false);
}

void Timer::show(float secondsLeft) {
  if (timerText) {
    timerText->setText(Format(secondsLeft, showDay_, shouldOnlyShowDay_, showDigits_, persianLanguage(), comingSoon_));
  }
}

void Timer::InitCounter(engine::UtcTime endDate, bool showDay, std::optional<bool> shouldOnlyShowDay, bool comingSoon,
                        bool showDigits) {
  initialized_ = true;
  gameObject().setActive(true);
  comingSoon_ = comingSoon;
  showDay_ = showDay;
  shouldOnlyShowDay_ = shouldOnlyShowDay.value_or(false);
  showDigits_ = showDigits;
  if (!counter_) {
    counter_ = &gameObject().addComponent<OtherClient::Counter>();
    counter_->OnCounterUpdated += [this](float left) { show(left); };
    counter_->OnCounterStopped += [this] {
      // Copied: an action may add another or destroy the widget.
      const auto actions = finished_;
      for (const auto& action : actions) {
        if (action) action();
      }
    };
  }
  const auto now = engine::Engine::current().clock().utcNow();
  const double seconds = std::chrono::duration<double>(endDate - now).count();
  counter_->Reset();
  counter_->StartCountDown(static_cast<float>(std::max(0.0, seconds)));
  show(static_cast<float>(std::max(0.0, seconds)));
}
