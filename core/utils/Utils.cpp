/*
 * Implements the random, time and text helpers that are not templates. The random helpers all draw
 * through UniformUnit or RandomIntBetween, which hold the generator's lock for that single draw.
 * The time helpers first round seconds to whole milliseconds, then add or split them as integers.
 */
#include "core/utils/Utils.h"

#include "engine/core/Engine.h"
#include "engine/ui/Utf8.h"

#include <date/tz.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <random>

namespace {

// One generator for every random helper, seeded once from the platform.
std::mt19937_64& generator() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}
std::mutex& generatorLock() {
  static std::mutex lock;
  return lock;
}

// Halves round away from zero: 0.0625 s becomes 63 ms and -0.0625 s becomes -63 ms.
std::chrono::milliseconds roundedMilliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

}  // namespace

Utils& Utils::Instance() {
  static Utils instance;
  return instance;
}

double Utils::UniformUnit() {
  std::lock_guard guard(generatorLock());
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

int Utils::RandomIntBetween(int min, int max) {
  if (min > max) throw std::invalid_argument(fmt::format("RandomIntBetween: min {} is above max {}", min, max));
  std::lock_guard guard(generatorLock());
  return std::uniform_int_distribution<int>(min, max)(generator());
}

float Utils::RandomFloatBetween(float min, float max) {
  return min + (max - min) * static_cast<float>(UniformUnit());
}

bool Utils::RandomProbability(int chanceToGetTrue) {
  if (chanceToGetTrue < 0 || chanceToGetTrue > 100)
    throw std::out_of_range("the chance should be between 1 - 100 both included");
  // The draw runs from 1 to 100, so a chance of 0 never passes, 100 always does, and 30 passes for
  // the values 1 to 30.
  return RandomIntBetween(1, 100) <= chanceToGetTrue;
}

// The parameters are taken by value, so the coroutine frame keeps its own copies across the wait.
engine::Routine Utils::DelayTask(float sec, std::function<void()> action) {
  co_await engine::waitSeconds(sec);
  if (action) action();
}

std::string Utils::GetReadableLocalTime(double elapsedTime, bool needSec) {
  const LocalDateTime_t t = LocalDateTime(elapsedTime);
  // Flooring to the day also works before the origin: -60 s falls on the previous day and reads
  // "23:59", while 3900 s reads "1:5".
  const auto day = date::floor<date::days>(t);
  const date::hh_mm_ss<std::chrono::milliseconds> clock(t - day);
  std::string text = fmt::format("{}:{}", clock.hours().count(), clock.minutes().count());
  if (needSec) text += fmt::format(":{}", clock.seconds().count());
  return text;
}

bool Utils::IsEnglishCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Looks strictly after `startIndex`; the input's size means none is left and serves the caller as
// the exclusive end of a run.
std::size_t Utils::FindNextEnglishCharacter(const std::u32string& input, std::size_t startIndex) {
  for (std::size_t i = startIndex + 1; i < input.size(); ++i) {
    if (IsEnglishCharacter(input[i])) return i;
  }
  return input.size();
}

std::string Utils::ReverseNonEnglishCharacters(std::string_view input) {
  std::u32string chars;
  for (std::size_t pos = 0; pos < input.size();) chars.push_back(engine::ui::utf8::next(input, pos));
  std::u32string out;
  out.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size();) {
    if (IsEnglishCharacter(chars[i])) {
      out.push_back(chars[i++]);
      continue;
    }
    // Copies the run [i, j) backwards, then resumes at j. In "ab-+1" the run is 2 to 4, giving
    // "ab+-1"; spaces and punctuation count as non-English too.
    const std::size_t j = FindNextEnglishCharacter(chars, i);
    for (std::size_t k = j; k > i; --k) out.push_back(chars[k - 1]);
    i = j;
  }
  return CharArrayToString(out);
}

std::string Utils::CharArrayToString(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) engine::ui::utf8::append(out, c);
  return out;
}

Utils::LocalDateTime_t Utils::LocalDateTime(double unixTimeStamp) {
  return LocalDateTime_t(kTimeOrigin) + roundedMilliseconds(unixTimeStamp);
}

Utils::LocalDateTime_t Utils::GetDateFromSeconds(double seconds) {
  date::local_time<std::chrono::system_clock::duration> now;
  if (engine::Engine::exists()) {
    now = engine::Engine::current().clock().localNow();
  } else {
    // Without an engine, the system clock and time zone are used instead.
    now = date::current_zone()->to_local(std::chrono::system_clock::now());
  }
  return date::round<std::chrono::milliseconds>(now) + roundedMilliseconds(seconds);
}

std::array<std::string, 4> Utils::GetReadableTime(double sec) {
  const std::int64_t ms = roundedMilliseconds(sec).count();
  // Days are not wrapped, the other parts are: 90061 s gives 01, 01, 01, 01. Division truncates
  // toward zero, so a negative span only changes the sign of its parts, and -61 s reads 00, 00,
  // 01, 01.
  const std::int64_t parts[4] = {ms / 86'400'000, (ms / 3'600'000) % 24, (ms / 60'000) % 60, (ms / 1000) % 60};
  std::array<std::string, 4> out;
  for (int i = 0; i < 4; ++i) {
    const std::int64_t v = std::llabs(parts[i]);
    out[static_cast<std::size_t>(i)] = v <= 9 ? fmt::format("0{}", v) : fmt::format("{}", v);
  }
  return out;
}

std::string Utils::GenerateRandomNickName(int length) {
  std::string out;
  // A length of zero or less gives an empty name.
  for (int i = 0; i < length; ++i)
    out.push_back(kNickNameAlphabet[static_cast<std::size_t>(RandomIntBetween(0, static_cast<int>(kNickNameAlphabet.size()) - 1))]);
  return out;
}

bool Utils::IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }
